/*
 * Follows the choice of an order series from the dialog to the open form: which series are
 * offered, which orders are then listed, and whether they can be edited. The dialog's handler is
 * set up first, then the menu opens the dialog and the form, and the checks read the form's
 * dataset, its buttons and the series kept in the shell values. The later tests cover the budget
 * in the caption and user filters, which must stay within the series. The last one checks the
 * filter texts and the partner formula without a form.
 */
#include "OrderFixture.h"

#include "core/app/ShellValues.h"
#include "ui/forms/DatasetGrid.h"

#include <QLocale>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

class OrderSeriesChoiceTest : public purchasingtest::OrderScreenTest
{
protected:
    // Walks the form's own dataset in its current order and filter, and leaves it at the end. A
    // test that needs a certain order afterwards has to locate it again.
    QList<qint64> listed()
    {
        QList<qint64> numbers;
        for (orders().first(); !orders().eof(); orders().next())
            numbers.append(orders()[u"CisObj"_s].asLargeInt());
        return numbers;
    }
    // Reads the right stored on the button as a property, which is separate from whether the
    // button is enabled at the moment. A missing button is reported and counts as not allowed, so
    // the caller gets no null pointer from here.
    static bool allowed(purchasing::TfrmObjednavky &form, const QString &button)
    {
        auto *b = form.findChild<QPushButton *>(button);
        EXPECT_TRUE(b) << button.toStdString();
        return b && b->property("allowed").toBool();
    }
};

TEST_P(OrderSeriesChoiceTest, TheChoiceOffersTheUsersActiveSeriesAndOpensThemWritableOrForReading)
{
    const qint64 mine = addOrder(issuing);
    const qint64 service = addOrder(reading);
    const qint64 none = addOrder(QVariant());
    QList<int> offered;
    // Runs while the menu call below is still waiting for the dialog, so it must be registered
    // before that call. The series the dataset stands on when OK is clicked is the one that opens.
    whenSeriesChoiceShows([&](purchasing::TfrmVyberRadyObj &dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Výběr řady objednávek"_s);
        auto &series = dialog.choice().series();
        for (series.first(); !series.eof(); series.next())
            offered.append(series[u"ID"_s].asInt());
        ASSERT_TRUE(series.locate(u"ID"_s, {reading}));
        dialog.okButton()->click();
    });
    openRegisterFromMenu(u"Objednvky1"_s, [&](QWidget &shown) {
        auto &form = *qobject_cast<purchasing::TfrmObjednavky *>(&shown);
        EXPECT_TRUE(orders().isReadOnly());
        EXPECT_TRUE(rows().isReadOnly());
        // The reading series lists its own order and the one without a series; the order of the
        // issuing series stays out.
        EXPECT_EQ(listed(), (QList<qint64>{service, none}));
        for (const QString &button :
             {u"btnKopie"_s, u"btnSablona"_s, u"btnMail"_s, u"btnPoslatKeSchvaleni"_s}) {
            // Both the right and the visible state are checked, since a button can be disabled for
            // other reasons while its right remains.
            EXPECT_FALSE(allowed(form, button)) << button.toStdString();
            EXPECT_FALSE(form.findChild<QPushButton *>(button)->isEnabled());
        }
    });
    EXPECT_EQ(offered, (QList<int>{issuing, reading})) << "the inactive series is not offered";
    // The choice outlives the form: the chosen series is now the current one.
    EXPECT_EQ(context->shellValues.AktRadaObj, reading);

    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        EXPECT_FALSE(orders().isReadOnly());
        EXPECT_EQ(listed(), (QList<qint64>{mine, none}));
        EXPECT_TRUE(allowed(form, u"btnKopie"_s));
        form.showTab(u"TabSheet2"_s);
        EXPECT_EQ(form.listGrid()->model()->rowCount(), 2) << "the list shows both orders";
        EXPECT_TRUE(allowed(form, u"btnPoslatKeSchvaleni"_s));
    });
    EXPECT_EQ(context->shellValues.AktRadaObj, issuing);
}

TEST_P(OrderSeriesChoiceTest,
       BrowsingAllSeriesIsReadOnlyWithInactiveSeriesAndWithoutOrdersOfNoSeries)
{
    const qint64 mine = addOrder(issuing);
    const qint64 service = addOrder(reading);
    const qint64 old = addOrder(inactive);
    addOrder(QVariant());
    // Set beforehand so that the last check can show that browsing all series does not replace it.
    context->shellValues.AktRadaObj = issuing;
    whenSeriesChoiceShows(
        [](purchasing::TfrmVyberRadyObj &dialog) { dialog.allButton()->click(); });
    openRegisterFromMenu(u"Objednvky1"_s, [&](QWidget &shown) {
        auto &form = *qobject_cast<purchasing::TfrmObjednavky *>(&shown);
        EXPECT_TRUE(orders().isReadOnly());
        // The order without a series is missing here, although a single series would list it,
        // because this filter names series numbers only.
        EXPECT_EQ(listed(), (QList<qint64>{mine, service, old}));
        EXPECT_FALSE(form.findChild<QPushButton *>(u"btnKopie"_s)->isVisible());
    });
    EXPECT_EQ(context->shellValues.AktRadaObj, issuing) << "the current series stays";
}

TEST_P(OrderSeriesChoiceTest, WithoutSeriesOnlyBackWorksAndNoRightsRowLeavesEverything)
{
    // Removes the rows the choice is built from, so the dialog has nothing to offer.
    db().exec(u"DELETE FROM UisRadyObj"_s);
    bool shown = false;
    whenSeriesChoiceShows([&](purchasing::TfrmVyberRadyObj &dialog) {
        shown = true;
        EXPECT_FALSE(dialog.okButton()->isEnabled());
        EXPECT_FALSE(dialog.allButton()->isEnabled());
    });
    window->menuAction(u"Objednvky1"_s)->trigger();
    // Without this check, a menu item that did nothing at all would also pass the next one.
    EXPECT_TRUE(shown);
    EXPECT_FALSE(window->windowHost().openRegister(u"TfrmObjednavky"_s));
}

TEST_P(OrderSeriesChoiceTest, TheCaptionShowsTheBudgetOfThePeriodCoveringTodayCountedByDay)
{
    // Today is 3 January 2025; the period ends today.
    insertRow(u"ObjBudget"_s,
              {{u"IDradyObj"_s, issuing},
               {u"Od"_s, QDate(2024, 12, 1)},
               {u"Do"_s, QDate(2025, 1, 3)},
               {u"Budget"_s, qlonglong(10000000)}}); // 1000.0000
    // The period's end is a plain date. Compared as a moment it would mean midnight and drop this
    // order of 10:00; counted by day, the order belongs to the period. Spent is 123.4567, shown as
    // 123,46, and 1000 less 123.4567 is 876.5433, shown as 876,54.
    addOrder(issuing,
             {{u"KcNab"_s, qlonglong(1234567)}, // 123.4567, issued on the last day at 10:00
              {u"DatVyst"_s, QDateTime(QDate(2025, 1, 3), QTime(10, 0))}});
    // This order and the next one are worth 10.0000 each. If either were counted, the spent amount
    // would read 133,46.
    addOrder(issuing, {{u"KcNab"_s, qlonglong(100000)}, {u"JeZamitnuto"_s, true}});
    addOrder(issuing,
             {{u"KcNab"_s, qlonglong(100000)},
              {u"DatVyst"_s, QDateTime(QDate(2024, 11, 30), QTime(0, 0))}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        // The rejected order and the one issued before the period do not count;
        // the amounts show as money shows everywhere in the program.
        EXPECT_EQ(form.windowTitle(),
                  u"Objednávky řada č."_s + QString::number(issuing)
                      + u" [budget od 01.12.2024 do 03.01.2025 = 1"_s + QLocale().groupSeparator()
                      + u"000,00 Kč čerpáno = 123,46 Kč zbývá = 876,54 Kč]"_s);
    });
}

TEST_P(OrderSeriesChoiceTest, TheEntryFilterAndTheLampStayWithinTheSeries)
{
    // Marked as the entry filter, so it already applies when the form opens, without the user
    // picking it.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"ObjH"_s},
               {u"JeVstupni"_s, true},
               {u"Filter"_s, u"Zkratka = 'A'"_s},
               {u"Popis"_s, u"Áčka"_s}});
    const qint64 mineA = addOrder(issuing, {{u"Zkratka"_s, u"A"_s}});
    const qint64 mineB = addOrder(issuing, {{u"Zkratka"_s, u"B"_s}});
    // Matches the user's filter but belongs to another series. It would appear if the filter's
    // "or" were joined to the series condition without brackets around each part.
    addOrder(reading, {{u"Zkratka"_s, u"A"_s}});
    const qint64 noneA = addOrder(QVariant(), {{u"Zkratka"_s, u"A"_s}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        EXPECT_EQ(listed(), (QList<qint64>{mineA, noneA}));
        // The lamp is a checkable button whose state follows the user's filter and not the series
        // filter, which remains in force when the lamp is out.
        auto *lamp = form.findChild<QPushButton *>(u"btnFiltr"_s);
        ASSERT_TRUE(lamp);
        EXPECT_TRUE(lamp->isChecked());
        // The lamp put out: the series filter again, for an administrator too.
        lamp->click();
        EXPECT_FALSE(lamp->isChecked());
        EXPECT_EQ(listed(), (QList<qint64>{mineA, mineB, noneA}));
        // An "or" of the user's filter stays within the series too.
        form.filter()->applyText(u"Zkratka = 'B' OR Zkratka = 'A'"_s);
        EXPECT_TRUE(lamp->isChecked());
        EXPECT_EQ(listed(), (QList<qint64>{mineA, mineB, noneA}));
    });
}

TEST(OrderSeriesFormulaTest, ADefaultPartnerComesOnlyFromAWholeNumberBeforeTheFirstSlash)
{
    struct Case
    {
        QString formula;
        int partner;
    };
    // The text must begin with "ObjP", and all that stands between it and the first slash must be
    // a number: "ObjP123/RRRR/C" gives 123. Letters, nothing at all, a missing slash or a
    // character in front give 0, which means no default partner.
    const Case cases[] = {
        {u"ObjP123/RRRR/C"_s, 123}, {u"ObjPabc/RRRR"_s, 0}, {u"ObjP/RRRR"_s, 0},
        {u"ObjP12"_s, 0},           {u"Obj/RRRR/C"_s, 0},   {u"XObjP12/C"_s, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.formula.toStdString());
        EXPECT_EQ(purchasing::orders::OrderSeriesChoice::defaultPartner(c.formula), c.partner);
    }
    // One series also takes in the orders without any, while the filter for several series leaves
    // them out. The listings checked above depend on this difference.
    EXPECT_EQ(purchasing::orders::OrderSeriesChoice::seriesFilter(4),
              u"IDradyObj=4 OR IDradyObj IS NULL"_s);
    EXPECT_EQ(purchasing::orders::OrderSeriesChoice::allSeriesFilter({1, 3}),
              u"IDradyObj=1 OR IDradyObj=3"_s);
}

// Covers only the parameterized suite; the formula test is a plain TEST and needs no
// instantiation.
VELMARIS_INSTANTIATE_BACKENDS(OrderSeriesChoiceTest);

} // namespace
