/*
 * Opens the purchasing code lists, the supplier catalogue, the exchange rates and the order
 * parameters from their menu items, and the group list also as a picker from an order. The same
 * list dialog behaves differently in the two roles: from the menu a double click leaves it open,
 * as a picker a double click chooses the row and closes it. Modal windows are dealt with by
 * handlers registered before the call that opens them, and values needed later are copied out of
 * the handler, since the dialog is finished when the call returns.
 */
#include "OrderFixture.h"

#include "purchasing/forms/TfrmKatalogy.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ListFilterButtons.h"
#include "ui/forms/TDBFinderEdit.h"

#include <QDialog>

using namespace Qt::StringLiterals;

namespace {

// Adds nothing to the order fixture; the class of its own gives these tests a suite name, which
// the instantiation at the end needs.
class PurchasingListsTest : public purchasingtest::OrderScreenTest
{ };

TEST_P(PurchasingListsTest, TheThreeMenuListsEditAndADoubleClickThereDoesNothing)
{
    // Puts one row into the list of solution states, so at least that list has a row on which the
    // double click can be tried.
    insertRow(u"FazeReseniObj"_s,
              {{u"FazeRes"_s, u"K"_s}, {u"NazevFazeRes"_s, u"Konec"_s}, {u"jeKon"_s, true}});
    struct Case
    {
        QString item;
        QString caption;
    };
    const Case cases[] = {
        {u"selnkzpsobydopravy1"_s, u"Číselník způsoby dopravy"_s},
        {u"selnkfzeeenobjednvky1"_s, u"Číselník - Fáze řešení objednávky"_s},
        {u"selnktyprozhodnutoobjednvce1"_s, u"Číselník typy rozhodnutí o objednávce"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        openFromMenu(c.item, [&](QWidget &shown) {
            auto &list = *qobject_cast<ui::forms::CodeListDialog *>(&shown);
            EXPECT_EQ(list.windowTitle(), c.caption);
            EXPECT_TRUE(list.openedFromMenu());
            // A list without rows has nothing to double click. The return leaves this handler
            // alone and the loop goes on with the next list.
            if (list.dataset().isEmpty())
                return;
            Q_EMIT list.grid()->rowDoubleClicked(list.dataset().recNo());
            EXPECT_TRUE(list.isVisible()) << "a double click from the menu does nothing";
        });
    }
    // The shell's mark for an opening from the menu must be taken back once the lists are closed.
    EXPECT_FALSE(window->shell().state.OtevrenoZMenu);
}

// Two openings in a row on one order: the first finds no group and chooses B, the second must
// start on that B and is left without choosing. Groups A and B are needed so that starting on the
// first row and starting on the stored code give different results.
TEST_P(PurchasingListsTest, ThePriorityAndGroupPickersStartOnTheOrdersCodeOrTheFirstRow)
{
    insertRow(u"CisObjSkupiny"_s, {{u"Skup"_s, u"A"_s}, {u"Nazev"_s, u"Alfa"_s}});
    insertRow(u"CisObjSkupiny"_s, {{u"Skup"_s, u"B"_s}, {u"Nazev"_s, u"Beta"_s}});
    const qint64 order = addOrder(issuing);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        // Filled inside the handler, because the list is gone by the time pickGroup returns.
        QString started;
        whenModalShows([&](QWidget &shown) {
            auto &list = *qobject_cast<ui::forms::CodeListDialog *>(&shown);
            started = list.dataset()[u"Skup"_s].asString();
            EXPECT_FALSE(list.openedFromMenu());
            ASSERT_TRUE(list.dataset().locate(u"Skup"_s, {u"B"_s}));
            // A picker's double click chooses.
            Q_EMIT list.grid()->rowDoubleClicked(list.dataset().recNo());
        });
        form.pickGroup();
        EXPECT_EQ(started, u"A"_s) << "an order without a group starts on the first";
        EXPECT_EQ(db().scalar(u"SELECT Skupina FROM ObjH WHERE CisObj = ?"_s, {order}).toString(),
                  u"B"_s);
        // This handler reads the row and accepts nothing, so the opening counts as cancelled.
        whenModalShows([&](QWidget &shown) {
            started =
                qobject_cast<ui::forms::CodeListDialog *>(&shown)->dataset()[u"Skup"_s].asString();
        });
        form.pickGroup();
        EXPECT_EQ(started, u"B"_s);
        EXPECT_EQ(db().scalar(u"SELECT Skupina FROM ObjH WHERE CisObj = ?"_s, {order}).toString(),
                  u"B"_s)
            << "a cancelled picker changes nothing";
    });
}

TEST_P(PurchasingListsTest, TheCatalogueRatesAndParametersOpenFromTheirMenuItems)
{
    // One catalogue row, which gives the expected record count and a row for the double click
    // below.
    insertRow(u"MatDod"_s,
              {{u"KodMat"_s, u"M1"_s}, {u"Partner"_s, supplier}, {u"DodKod"_s, u"X-1"_s}});
    openFromMenu(u"Katalogy1"_s, [&](QWidget &shown) {
        auto &catalogue = *qobject_cast<purchasing::TfrmKatalogy *>(&shown);
        EXPECT_EQ(catalogue.grid()->columns().count(), 15);
        EXPECT_EQ(catalogue.dataset().recordCount(), 1);
        EXPECT_EQ(catalogue.finder()->objectName(), u"DBFinderEdit1"_s);
        // A title click of a stored field takes the locate edit there; a
        // look-up column is ignored.
        EXPECT_TRUE(catalogue.locateBy(catalogue.grid()->columns().indexOfField(u"DodKod"_s)));
        EXPECT_FALSE(
            catalogue.locateBy(catalogue.grid()->columns().indexOfField(u"NazevMatLookUp"_s)));
        // Unlike a picker, the catalogue stays open after a double click.
        Q_EMIT catalogue.grid()->rowDoubleClicked(catalogue.dataset().recNo());
        EXPECT_TRUE(catalogue.isVisible());
    });
    // Two currencies are stored so that "on the last rate" means something: with EUR first and USD
    // second, a list that opened on its first row would show EUR.
    insertRow(u"Kurzy"_s,
              {{u"Mena"_s, u"EUR"_s},
               {u"Od"_s, QDate(2024, 1, 1)},
               {u"Do"_s, QDate(2024, 12, 31)},
               {u"Kurz"_s, 25.0}});
    insertRow(u"Kurzy"_s,
              {{u"Mena"_s, u"USD"_s},
               {u"Od"_s, QDate(2024, 1, 1)},
               {u"Do"_s, QDate(2024, 12, 31)},
               {u"Kurz"_s, 23.0}});
    bool accepted = false;
    whenModalShows([&](QWidget &shown) {
        auto &rates = *qobject_cast<ui::forms::CodeListDialog *>(&shown);
        EXPECT_EQ(rates.windowTitle(), u"Číselník - Kurzy cizích měn"_s);
        EXPECT_EQ(rates.dataset()[u"Mena"_s].asString(), u"USD"_s) << "on the last rate";
        // The dialog's own signal is watched, because merely closing it would look the same from
        // outside; rejecting it does not emit accepted.
        QObject::connect(&rates, &QDialog::accepted, [&] { accepted = true; });
        Q_EMIT rates.grid()->rowDoubleClicked(rates.dataset().recNo());
    });
    // Triggers the action directly and not through openFromMenu, since the handler registered
    // above already takes care of the window and the double click closes it.
    window->menuAction(u"selnkkurzycizchmn1"_s)->trigger();
    EXPECT_TRUE(accepted) << "a double click confirms the rates like OK";

    openFromMenu(u"Parametry1"_s, [&](QWidget &shown) {
        EXPECT_EQ(shown.windowTitle(), u"Parametry objednávky"_s);
        auto &param = obj().fftObjParam;
        // The value goes straight into the module's dataset, which the dialog edits too. It
        // reaches the table through the click on OK, as the query after the dialog shows.
        param[u"PlatebPodm"_s] = u"14 dní"_s;
        shown.findChild<QPushButton *>(u"btnOK"_s)->click();
    });
    EXPECT_EQ(db().scalar(u"SELECT PlatebPodm FROM ObjParam"_s).toString(), u"14 dní"_s);
}

// Runs the suite above on the backends the macro names; a new test in this class needs no line of
// its own here.
VELMARIS_INSTANTIATE_BACKENDS(PurchasingListsTest);

} // namespace
