/*
 * Runs the stock code lists from the menu: stores, storage locations, material categories and the
 * default locations of material groups. The cases work on the open dialogs and their datasets, and
 * afterwards check in the database what was really stored or deleted. Dialogs that open from
 * another dialog are served by handlers set just before the call that shows them. Several datasets
 * belong to a shared data module, so some cases also check that they are closed along with the
 * form.
 */
#include "StockRows.h"
#include "PdfQrCodes.h"
#include "PdfText.h"
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMsklad.h"
#include "stock/forms/TfrmCisSklad.h"
#include "stock/forms/TfrmKategorie.h"
#include "stock/forms/TfrmSkupUmist.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/grid/GridColumn.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

using namespace Qt::StringLiterals;
using core::Prompt;

namespace {

using Button = ui::forms::DatasetNavigator::Button;

// The administrator of the screens' database with the stores "01" and "02".
class StockCodeListsTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The base's SetUp() may have skipped the test or failed, and then there may be no
        // database to insert into.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Later cases change the parameters with UPDATE, which needs this row to be there.
        db().exec(u"INSERT INTO Param (Nazev) VALUES ('Závod')"_s);
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}});
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"02"_s}, {u"Nazev"_s, u"Dílna"_s}});
    }

    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values);
    }
};

TEST_P(StockCodeListsTest, AStoreGoesOnlyWithoutStockAndTakesItsZeroRowsAlong)
{
    struct Case
    {
        const char *name;
        // No value means that no row is inserted at all, which is a different case from a row with
        // 0.
        std::optional<double> store;    // SkladStav of the store
        std::optional<double> location; // SkladStavUmist of the store
        std::optional<Prompt::Answer> answer;
        QString text;
        bool deleted;
    };
    const QString zeroQuestion =
        u"Opravdu smazat sklad s nulovými stavy ze systému a vymazat i nulové stavy u všech "
        "náhradních dílů, které v tomto skladu byly?"_s;
    // Any quantity other than 0 forbids the deletion, so -2 counts as stock too, and a single
    // piece at a location is enough even if the store's own row says 0. Zero rows get a question
    // of their own, and a store without rows the ordinary one.
    const Case cases[] = {
        {"positive stock", 3.0, std::nullopt, std::nullopt, u"Nelze!"_s, false},
        {"negative stock", -2.0, std::nullopt, std::nullopt, u"Nelze!"_s, false},
        {"stock at a location only", 0.0, 1.0, std::nullopt, u"Nelze!"_s, false},
        {"zero rows, declined", 0.0, 0.0, Prompt::Answer::No, zeroQuestion, false},
        {"zero rows, confirmed", 0.0, 0.0, Prompt::Answer::Yes, zeroQuestion, true},
        {"no stock rows", std::nullopt, std::nullopt, Prompt::Answer::Yes, u"Smazat záznam?"_s,
         true},
    };
    // Another store's zero row never goes with the store.
    insertRow(u"SkladStav"_s, stocktest::stockRow(u"LOZ"_s, u"02"_s, 0, 12));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Refused and declined cases leave the store and its rows behind, so each case clears them
        // first and inserts its own.
        db().exec(u"DELETE FROM SkladStav WHERE CisSklad = '09'"_s);
        db().exec(u"DELETE FROM SkladStavUmist"_s);
        db().exec(u"DELETE FROM CisSklad WHERE Cislo = '09'"_s);
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"09"_s}, {u"Nazev"_s, u"Zrušený"_s}});
        if (c.store)
            insertRow(u"SkladStav"_s, stocktest::stockRow(u"LOZ"_s, u"09"_s, *c.store, 12));
        if (c.location)
            insertRow(u"SkladStavUmist"_s,
                      {{u"KodMat"_s, u"LOZ"_s},
                       {u"CisSklad"_s, u"09"_s},
                       {u"Umisteni"_s, u"A1"_s},
                       {u"Mnozstvi"_s, *c.location}});
        prompt.clear();
        // The refusals ask nothing, so only the cases with a question get an answer queued.
        if (c.answer)
            prompt.queueAnswer(*c.answer);
        openFromMenu(u"selnkmstnchsklad1"_s, [&](QWidget &shown) {
            auto &list = dynamic_cast<stock::TfrmCisSklad &>(shown);
            // Delete works on the current row, so the list has to stand on store 09 before the
            // click.
            ASSERT_TRUE(list.dataset().locate(u"Cislo"_s, {u"09"_s}));
            list.navigator()->button(Button::Delete)->click();
            EXPECT_EQ(list.dataset().locate(u"Cislo"_s, {u"09"_s}), !c.deleted);
        });
        // The whole list is compared, so exactly one text may appear: the question about zero rows
        // comes instead of the ordinary one, not in addition to it.
        EXPECT_EQ(prompt.texts(), QStringList{c.text});
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM CisSklad WHERE Cislo = '09'"_s).toInt(),
                  c.deleted ? 0 : 1);
        // The location table needs no condition on the store, as it was emptied above and holds
        // this case's row at most.
        const int rows = value(u"SELECT COUNT(*) FROM SkladStav WHERE CisSklad = '09'"_s).toInt()
            + value(u"SELECT COUNT(*) FROM SkladStavUmist"_s).toInt();
        // A declined deletion leaves 1 + 1 = 2 rows, a store with stock but no location row 1 + 0
        // = 1, and a confirmed deletion none.
        EXPECT_EQ(rows, c.deleted ? 0 : int(c.store.has_value()) + int(c.location.has_value()));
    }
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SkladStav WHERE CisSklad = '02'"_s).toInt(), 1);
}

TEST_P(StockCodeListsTest, TheStoreListPicksForTheParametersAndOnlyEditsFromTheMenu)
{
    // The picker is expected to open on this store, so the value has to be stored before the
    // parameters are shown.
    db().exec(u"UPDATE Param SET ImplSkladSAP = '01'"_s);
    openFromMenu(u"selnkmstnchsklad1"_s, [&](QWidget &shown) {
        auto &list = dynamic_cast<stock::TfrmCisSklad &>(shown);
        ASSERT_TRUE(list.dataset().locate(u"Cislo"_s, {u"02"_s}));
        // The signal is emitted directly with the current record number, which does the work of a
        // mouse double click on that row.
        Q_EMIT list.grid()->rowDoubleClicked(list.dataset().recNo());
        EXPECT_TRUE(list.isVisible()) << "a double click does nothing from the menu";
    });
    openFromMenu(u"Parametry2"_s, [&](QWidget &screen) {
        auto *picker = screen.findChild<QPushButton *>(u"ImplSkladSAPPicker"_s);
        ASSERT_TRUE(picker);
        ASSERT_TRUE(picker->isEnabled());
        // Filled inside the handler and compared after the click, when the list has been shown and
        // closed.
        QString shownOn;
        whenModalShows([&](QWidget &shown) {
            auto &list = dynamic_cast<stock::TfrmCisSklad &>(shown);
            shownOn = list.dataset()[u"Cislo"_s].asString();
            ASSERT_TRUE(list.dataset().locate(u"Cislo"_s, {u"02"_s}));
            Q_EMIT list.grid()->rowDoubleClicked(list.dataset().recNo());
            EXPECT_FALSE(list.isVisible()) << "a picker chooses on a double click";
        });
        picker->click();
        EXPECT_EQ(shownOn, u"01"_s);
        // The parameters are left by reject and store 02 is in the table all the same, so the
        // choice does not wait for the screen to be confirmed.
        static_cast<QDialog &>(screen).reject();
    });
    EXPECT_EQ(value(u"SELECT ImplSkladSAP FROM Param"_s).toString(), u"02"_s);
}

TEST_P(StockCodeListsTest, TheStoreCodeIsTypedOnlyIntoANewStoreAndOneLocationFollowsTracking)
{
    for (const bool locations : {false, true}) {
        SCOPED_TRACE(locations);
        // Changed before the list opens, because the list is expected to show the right columns
        // from the start.
        db().exec(u"UPDATE Param SET SledSkladLokace = ?"_s, {locations});
        openFromMenu(u"selnkmstnchsklad1"_s, [&](QWidget &shown) {
            auto &list = dynamic_cast<stock::TfrmCisSklad &>(shown);
            ui::forms::DatasetGrid &grid = *list.grid();
            // The column is in the grid in both rounds; only its visibility follows the setting.
            const int oneLocation = grid.columns().indexOfField(u"JednaLokaceCisSkl"_s);
            ASSERT_GE(oneLocation, 0);
            EXPECT_EQ(grid.columns()[oneLocation].visible, locations);
            ASSERT_TRUE(list.dataset().locate(u"Cislo"_s, {u"01"_s}));
            // The code cell has to be the current one, or the key below would go to some other
            // column and prove nothing.
            grid.setCurrentIndex(
                grid.model()->index(list.dataset().recNo(), grid.columnOf(u"Cislo"_s)));
            QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, u"x"_s);
            // sendEvent() returns only after the grid has handled the key, so the state can be
            // checked at once. A dataset still browsing shows that the key did not start an edit.
            QCoreApplication::sendEvent(&grid, &key);
            EXPECT_EQ(list.dataset().state(), core::data::Dataset::State::Browse);
            EXPECT_EQ(list.dataset()[u"Cislo"_s].asString(), u"01"_s);
        });
    }
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM CisSklad WHERE Cislo = '01'"_s).toInt(), 1);
}

TEST_P(StockCodeListsTest, TheLocationLabelsNameEachPlaceOfTheCurrentStoreWithoutACodeImage)
{
    // Two locations in store 01 and one in store 02, so the print can show both that the current
    // store is complete and that the other is left out.
    for (const auto &[store, code, name] : {std::tuple{u"01"_s, u"R-A1"_s, u"Regál A police 1"_s},
                                            std::tuple{u"01"_s, u"R-A2"_s, u"Regál A police 2"_s},
                                            std::tuple{u"02"_s, u"D-1"_s, u"Dílna skříň"_s}})
        insertRow(u"CisSklUmist"_s, {{u"Sklad"_s, store}, {u"Kod"_s, code}, {u"Nazev"_s, name}});
    openFromMenu(u"selnkumstnnamstnchskladech1"_s, [&](QWidget &shown) {
        // The labels are printed for the store that is current in the shared data module, so store
        // 01 is made current before the action runs.
        ASSERT_TRUE(module<core::modules::TDMsklad>().fftCisSklad.locate(u"Cislo"_s, {u"01"_s}));
        auto *print = shown.findChild<QToolButton *>(u"btnTisk"_s);
        ASSERT_TRUE(print && print->menu());
        // The action is taken from the button's menu and triggered there, without showing the
        // menu.
        QAction *labels = print->menu()->findChild<QAction *>(u"mniEtikety"_s);
        ASSERT_TRUE(labels);
        labels->trigger();
    });
    const QString words = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(words.contains(u"R-A1"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"Regál A police 2"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u"D-1"_s)) << "another store's location";
    // The text alone would not show a code drawn as a picture, so the printed file is searched for
    // QR codes as well.
    EXPECT_TRUE(reportingtest::qrCodesOf(printFile, folder.path()).isEmpty());
}

TEST_P(StockCodeListsTest, EachCategoryListOpensOnItsTabAndOkStoresItsRows)
{
    openFromMenu(u"selnkkategorimaterilu1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmKategorie &>(shown);
        auto &stock = module<core::modules::TDMsklad>();
        EXPECT_TRUE(stock.nxKategorie1.isActive());
        // The second list opens only when its tab is shown, so a row can be appended to it only
        // after showList(2).
        EXPECT_FALSE(stock.nxKategorie2.isActive()) << "opened when its tab first shows";
        form.showList(2);
        ASSERT_TRUE(stock.nxKategorie2.isActive());
        // The new rows are not posted here. Changing the tab or pressing OK has to do it, also for
        // list 2, which is not the one showing when OK is pressed.
        stock.nxKategorie2.append();
        stock.nxKategorie2[u"Kategorie2"_s] = u"Těsnění"_s;
        form.showList(3);
        stock.nxKategorie3.append();
        stock.nxKategorie3[u"Kategorie3"_s] = u"Hydraulika"_s;
        form.findChild<QPushButton *>(u"btnOK"_s)->click();
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(value(u"SELECT Kategorie2 FROM Kategorie2"_s).toString(), u"Těsnění"_s);
    EXPECT_EQ(value(u"SELECT Kategorie3 FROM Kategorie3"_s).toString(), u"Hydraulika"_s);
    EXPECT_FALSE(module<core::modules::TDMsklad>().nxKategorie2.isActive())
        << "closed with the form";
}

TEST_P(StockCodeListsTest, AGroupsDefaultLocationTakesTheStoreAndCodeOfTheLocationChosen)
{
    insertRow(u"CisSkupMat"_s, {{u"Skupina"_s, u"LOZ"_s}, {u"Nazev"_s, u"Ložiska"_s}});
    insertRow(u"CisSklUmist"_s,
              {{u"Sklad"_s, u"01"_s}, {u"Kod"_s, u"A1"_s}, {u"Nazev"_s, u"Regál A"_s}});
    // The location chosen below is the one in the second store, so neither the first row nor store
    // 01 can pass for the right answer.
    insertRow(u"CisSklUmist"_s,
              {{u"Sklad"_s, u"02"_s}, {u"Kod"_s, u"B2"_s}, {u"Nazev"_s, u"Regál B"_s}});
    openFromMenu(u"selnkskupinaumstn1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmSkupUmist &>(shown);
        EXPECT_EQ(form.windowTitle(), u"Číselník skupina - umístění"_s);
        // A reference to the form's own dataset, so it shows the new values after each choice
        // without being fetched again.
        core::data::Dataset &row = form.dataset();
        whenModalShows([&](QWidget &groups) {
            auto &list = dynamic_cast<ui::forms::CodeListDialog &>(groups);
            ASSERT_TRUE(list.dataset().locate(u"Skupina"_s, {u"LOZ"_s}));
            list.accept();
        });
        // Each choice shows one dialog and uses up the handler set before it, so handler and call
        // go in pairs.
        form.chooseGroup();
        // The store's button replaces the location by the one chosen with it.
        whenModalShows([&](QWidget &locations) {
            auto &list = dynamic_cast<ui::forms::CodeListDialog &>(locations);
            ASSERT_TRUE(list.dataset().locate(u"Kod"_s, {u"B2"_s}));
            list.accept();
        });
        form.chooseLocation(true);
        // The store is not chosen separately: picking B2 brings its store 02 into the row with it.
        EXPECT_EQ(row[u"Sklad"_s].asString(), u"02"_s);
        EXPECT_EQ(row[u"Umisteni"_s].asString(), u"B2"_s);
        // The location's button stands on the row's store and location.
        whenModalShows([&](QWidget &locations) {
            auto &list = dynamic_cast<ui::forms::CodeListDialog &>(locations);
            // The list opens on B2 because the row already holds 02 and B2. It is rejected, so the
            // row keeps both.
            EXPECT_EQ(list.dataset()[u"Kod"_s].asString(), u"B2"_s);
            list.reject();
        });
        form.chooseLocation(false);
        form.okButton()->click();
        EXPECT_FALSE(form.isVisible());
    });
    // Joins the three columns into one text, so a single comparison covers them. In standard SQL a
    // NULL in any of them makes the whole text NULL, and the check fails then too.
    EXPECT_EQ(
        value(u"SELECT ArtGrp || '/' || Sklad || '/' || Umisteni FROM SkupUmist"_s).toString(),
        u"LOZ/02/B2"_s);
    EXPECT_FALSE(module<core::modules::TDMsklad>().nxSkupUmist.isActive())
        << "closed with the form";
}

} // namespace

// Runs the cases above for the backends the macro supplies; without it these TEST_P cases would
// have no parameters to run with.
VELMARIS_INSTANTIATE_BACKENDS(StockCodeListsTest);
