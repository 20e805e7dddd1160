/*
 * Opens the order list form over rows each test has just inserted, then checks what the user would
 * see and what the shared orders() dataset holds. The parameterised tests follow one path: set the
 * installation and add rows first, then let openOrders hand the open form to a callback, where a
 * title click, filter or button changes the list. Orders go into two series, issuing and reading,
 * so several tests plant a row in the second one to show that it never leaks into the first. The
 * column rights are checked apart from this, as plain values with no form or rows.
 */
#include "OrderFixture.h"

#include "purchasing/forms/OrderListTab.h"
#include "purchasing/orders/InvoicingTotals.h"
#include "purchasing/orders/OrderListColours.h"
#include "purchasing/orders/OrderRegisterDeclaration.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/GridFooter.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Colours = purchasing::orders::OrderListColours;

class OrderListTest : public purchasingtest::OrderScreenTest
{
protected:
    // Finds the order by its CisObj in the dataset and uses the same row number in the grid's
    // model, so a test need not know how the list is sorted. An order that is not listed gives an
    // invalid index, which the caller has to check before reading roles from it.
    QModelIndex cell(ui::forms::DatasetGrid &grid, qint64 order, const QString &field)
    {
        core::data::TableDataset &list = orders();
        for (int row = 0; row < list.recordCount(); ++row)
            if (list.valueAt(row, list[u"CisObj"_s].index()).toLongLong() == order)
                return grid.model()->index(row, list[field].index());
        return {};
    }
};

TEST_P(OrderListTest, TheNumberTurnsBetweenItsTwoOrdersAndTheOtherKeysStayAscending)
{
    // The texts are deliberately out of step with the order of adding. By CisObj the first row is
    // B-2 and the last C-3, while by PCisObj the first is A-1, so the first row alone tells which
    // index is at work.
    for (const QString &number : {u"B-2"_s, u"A-1"_s, u"C-3"_s})
        addOrder(issuing, {{u"PCisObj"_s, number}});
    struct Click
    {
        QString field;
        QString index;
        QString first; // PCisObj of the first listed order
    };
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ui::forms::DatasetGrid &grid = *form.listGrid();
        EXPECT_EQ(grid.columns()[grid.columns().indexOfField(u"CisObj"_s)].sortType,
                  ui::grid::SortType::Ascending)
            << "the number is marked at opening";
        // The clicks build on each other: each starts from the index the last one left. The list
        // opens ascending by number, so the first click on CisObj already turns it to byCisObjDes.
        // A second click on PCisObj keeps its index, while one on DatVyst turns it round. The
        // orders set neither DatVyst nor Partner, and B-2, the first added, is expected on top in
        // both directions.
        for (const Click &click : {Click{u"CisObj"_s, u"byCisObjDes"_s, u"C-3"_s},
                                   Click{u"CisObj"_s, u"byDefault"_s, u"B-2"_s},
                                   Click{u"CisObj"_s, u"byCisObjDes"_s, u"C-3"_s},
                                   Click{u"CisObj"_s, u"byDefault"_s, u"B-2"_s},
                                   Click{u"PCisObj"_s, u"byPCisObj"_s, u"A-1"_s},
                                   Click{u"PCisObj"_s, u"byPCisObj"_s, u"A-1"_s},
                                   Click{u"DatVyst"_s, u"byDatVyst"_s, u"B-2"_s},
                                   Click{u"DatVyst"_s, u"byDatVystDes"_s, u"B-2"_s},
                                   Click{u"Partner"_s, u"byPartner"_s, u"B-2"_s}}) {
            SCOPED_TRACE(QString(click.field + u" "_s + click.index).toStdString());
            const int column = grid.columns().indexOfField(click.field);
            ASSERT_GE(column, 0);
            Q_EMIT grid.titleClicked(column);
            EXPECT_EQ(orders().indexName(), click.index);
            // Moves to the top row explicitly, so the check does not depend on where the change of
            // index left the cursor.
            orders().first();
            EXPECT_EQ(orders()[u"PCisObj"_s].asString(), click.first);
        }
    });
}

// The same title click that gives byPartner elsewhere has to give byPartner2 here. Both orders
// keep the fixture's partner, so the later one, 2, must come before 1.
TEST_P(OrderListTest, InTheAlternateIndexInstallationAPartnersNewestOrderComesFirst)
{
    beInstallation(u"Purchasing/AlternateIndexInstallation"_s);
    for (const QString &number : {u"1"_s, u"2"_s})
        addOrder(issuing, {{u"PCisObj"_s, number}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ui::forms::DatasetGrid &grid = *form.listGrid();
        Q_EMIT grid.titleClicked(grid.columns().indexOfField(u"Partner"_s));
        EXPECT_EQ(orders().indexName(), u"byPartner2"_s);
        orders().first();
        EXPECT_EQ(orders()[u"PCisObj"_s].asString(), u"2"_s);
    });
}

TEST_P(OrderListTest, EachOrderShowsItsStatesColoursCancelledAndOverdueOverAll)
{
    insertRow(u"FazeReseniObj"_s, {{u"FazeRes"_s, u"S"_s}, {u"NazevFazeRes"_s, u"Storno dod."_s}});
    insertRow(u"FazeReseniObj"_s, {{u"FazeRes"_s, u"R"_s}, {u"NazevFazeRes"_s, u"Řešení"_s}});
    const QDateTime passed(QDate(2025, 1, 2), QTime(12, 0)); // the clock stands on 3 January
    struct Case
    {
        const char *name;
        QVariantMap flags;
        QVariant background; // none: the grid's own
        // Both marks default to false, so a case names them just where they are expected. The
        // overdue case has to write out the false for struckOut to reach overdueCell.
        bool struckOut = false;
        bool overdueCell = false;
    };
    const QColor yellow(255, 255, 0), magenta(255, 0, 255), cyan(0, 255, 255), green(0, 255, 0);
    // Cases with two flags settle which state wins: sent over approved gives cyan, finished over
    // sent green, rejected over finished red, and cancelled over approved red. JeFakt leaves the
    // cyan of a sent order as it is. Red alone does not mean struck out, since the rejected order
    // keeps its plain font. A SchvalitDo on the clock's own day does not count as overdue.
    const std::vector<Case> cases{
        {"plain", {}, QVariant()},
        {"in approval", {{u"JeSchvRizeni"_s, true}}, yellow},
        {"approved", {{u"JeSchvaleno"_s, true}}, magenta},
        {"sent", {{u"JeSchvaleno"_s, true}, {u"JeOdeslano"_s, true}}, cyan},
        {"invoiced under a white colour", {{u"JeFakt"_s, true}, {u"JeOdeslano"_s, true}}, cyan},
        {"finished", {{u"JeKon"_s, true}, {u"JeOdeslano"_s, true}}, green},
        {"finished and rejected", {{u"JeKon"_s, true}, {u"JeZamitnuto"_s, true}}, QColor(Qt::red)},
        {"cancelled", {{u"JeSchvaleno"_s, true}, {u"JeStorno"_s, true}}, QColor(Qt::red), true},
        {"phase named storno", {{u"FazeReseniObj"_s, u"S"_s}}, QColor(Qt::red), true},
        {"another phase", {{u"FazeReseniObj"_s, u"R"_s}}, QVariant()},
        {"approval overdue",
         {{u"JeSchvRizeni"_s, true}, {u"SchvalitDo"_s, passed}},
         yellow,
         false,
         true},
        {"approved after its date", {{u"JeSchvaleno"_s, true}, {u"SchvalitDo"_s, passed}}, magenta},
        {"not due yet",
         {{u"JeSchvRizeni"_s, true}, {u"SchvalitDo"_s, QDateTime(QDate(2025, 1, 3), QTime(0, 0))}},
         yellow},
    };
    // Runs parallel to cases: numbers[i] is the CisObj of the order made from cases[i].
    std::vector<qint64> numbers;
    for (const Case &c : cases)
        numbers.push_back(addOrder(issuing, c.flags));
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ui::forms::DatasetGrid &grid = *form.listGrid();
        for (size_t i = 0; i < cases.size(); ++i) {
            const Case &c = cases[i];
            SCOPED_TRACE(c.name);
            const QModelIndex name = cell(grid, numbers[i], u"Nazev"_s);
            ASSERT_TRUE(name.isValid());
            // An empty QVariant is expected where the state has no colour, so the model must
            // return no background at all, not white.
            EXPECT_EQ(name.data(Qt::BackgroundRole), c.background);
            if (c.struckOut)
                EXPECT_EQ(name.data(Qt::ForegroundRole), QVariant(QColor(Qt::black)));
            EXPECT_EQ(name.data(Qt::FontRole).value<QFont>().strikeOut(), c.struckOut);
            const QModelIndex date = cell(grid, numbers[i], u"SchvalitDo"_s);
            // Compares both ways: the date must be red where overdue and must not be red anywhere
            // else. An approved order with a passed date therefore fails if it is still marked.
            EXPECT_EQ(date.data(Qt::ForegroundRole) == QVariant(QColor(Qt::red)), c.overdueCell);
            EXPECT_EQ(date.data(Qt::FontRole).value<QFont>().bold(), c.overdueCell);
        }
    });
}

TEST_P(OrderListTest, AnEmptyListsExportIsRefusedWithItsMessage)
{
    openOrders(reading, [&](purchasing::TfrmObjednavky &form) {
        form.showTab(purchasing::orders::OrderTabs::List);
        // Drops whatever was recorded while the form opened, so the text read below can come just
        // from the export click.
        prompt.clear();
        form.listTab()->exportButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Žádné objednávky pro export!"_s);
    });
}

TEST_P(OrderListTest, TheInvoicingTotalsSumTheApprovedAmountsOfTheListedSeriesOnly)
{
    beInstallation(u"Purchasing/InvoicingTotalsInstallation"_s);
    const auto money = [](const char *amount) {
        return core::services::Money::fromString(QString::fromUtf8(amount)).toSqlValue();
    };
    // The issuing series gives 1200.50 + 0.25 = 1200.75 invoiced and 300 not invoiced. The footer
    // does not split by JeFakt: KcNab is 1000.10 + 20.05 = 1020.15. The order in the reading
    // series would turn these into 2199.75 and 1025.15 if it were counted.
    addOrder(issuing,
             {{u"JeFakt"_s, true},
              {u"SchvalenoKc"_s, money("1200.50")},
              {u"KcNab"_s, money("1000.10")},
              {u"KcFakt"_s, money("999.99")}});
    addOrder(issuing, {{u"JeFakt"_s, true}, {u"SchvalenoKc"_s, money("0.25")}});
    addOrder(issuing, {{u"SchvalenoKc"_s, money("300")}, {u"KcNab"_s, money("20.05")}});
    addOrder(reading,
             {{u"JeFakt"_s, true},
              {u"SchvalenoKc"_s, money("999")},
              {u"KcNab"_s, money("5")},
              {u"KcFakt"_s, money("5")}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        purchasing::OrderListTab &list = *form.listTab();
        ASSERT_TRUE(list.invoicedSum());
        ui::forms::DatasetGrid &grid = *form.listGrid();
        // The sums follow the list's paint; until then nothing stale shows.
        const auto summed = [&] {
            // Stops as soon as the invoiced sum has text, and after 50 rounds of at most 20 ms in
            // any case. Sums that never arrive thus fail the next expectation instead of hanging
            // the test.
            for (int i = 0; i < 50 && list.invoicedSum()->text().isEmpty(); ++i)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        };
        form.showTab(u"TabSheet2"_s);
        summed();
        EXPECT_EQ(list.invoicedSum()->text(), u"1\u00A0200,75 Kč"_s);
        EXPECT_EQ(list.notInvoicedSum()->text(), u"300,00 Kč"_s);
        // Under the list: the offered and the invoiced amounts of the series' orders.
        ASSERT_TRUE(grid.hasExOption(ui::forms::TSMDBGrid::eoShowFooter));
        for (const auto &[field, shown] : {std::pair{u"KcNab"_s, u"1\u00A0020,15 Kč"_s},
                                           std::pair{u"KcFakt"_s, u"999,99 Kč"_s}}) {
            SCOPED_TRACE(field.toStdString());
            const int column = grid.columnOf(field);
            ASSERT_GE(column, 0);
            EXPECT_EQ(ui::forms::GridFooter::cellText(grid, column), shown);
        }
        // A new reading blanks them until the list has painted again.
        orders().refresh();
        EXPECT_TRUE(list.invoicedSum()->text().isEmpty());
        // The footer keeps its unit while the number is blank, whereas the label above it is
        // wholly empty. Both are read before the repaint below, which starts the summing again.
        EXPECT_EQ(ui::forms::GridFooter::cellText(grid, grid.columnOf(u"KcNab"_s)), u" Kč"_s);
        // repaint() paints at once, unlike update(), which would leave it to the event loop.
        grid.viewport()->repaint();
        summed();
        EXPECT_EQ(list.notInvoicedSum()->text(), u"300,00 Kč"_s);
    });
}

TEST_P(OrderListTest, PuttingTheLampOutReturnsToTheSeriesListOnItsNewestOrder)
{
    // Has to be stored before the form opens, because the lamp is expected to be lit from the
    // start.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"ObjH"_s},
               {u"JeVstupni"_s, true},
               {u"Filter"_s, u"Zkratka = 'A'"_s},
               {u"Popis"_s, u"Áčka"_s}});
    // Under the filter one order is listed, the oldest. Without it there are three, and a fourth
    // would mean that the A of the reading series had slipped in.
    const qint64 oldest = addOrder(issuing, {{u"Zkratka"_s, u"A"_s}});
    addOrder(issuing, {{u"Zkratka"_s, u"B"_s}});
    const qint64 newest = addOrder(issuing, {{u"Zkratka"_s, u"C"_s}});
    addOrder(reading, {{u"Zkratka"_s, u"A"_s}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        auto *lamp = form.findChild<QPushButton *>(u"btnFiltr"_s);
        ASSERT_TRUE(lamp);
        ASSERT_TRUE(lamp->isChecked()) << "the entry filter is on";
        // The first round uses the entry filter as opened. It ends with the lamp out, so the
        // second applies the same text again and then turns the index with one title click. The
        // newest order is the last row under byDefault and the first under byCisObjDes, so neither
        // end of the list would satisfy both rounds.
        for (const QString &index : {u"byDefault"_s, u"byCisObjDes"_s}) {
            SCOPED_TRACE(index.toStdString());
            if (!lamp->isChecked())
                form.filter()->applyText(u"Zkratka = 'A'"_s);
            EXPECT_EQ(orders().recordCount(), 1);
            // Puts the cursor on the oldest order, so staying where it was cannot pass for a move
            // to the newest.
            ASSERT_TRUE(orders().locate(u"CisObj"_s, {oldest}));
            if (orders().indexName() != index) {
                ui::forms::DatasetGrid &grid = *form.listGrid();
                Q_EMIT grid.titleClicked(grid.columns().indexOfField(u"CisObj"_s));
                ASSERT_EQ(orders().indexName(), index);
            }
            lamp->click();
            EXPECT_FALSE(lamp->isChecked());
            EXPECT_EQ(orders().recordCount(), 3) << "the series' orders, no other series'";
            EXPECT_EQ(orders()[u"CisObj"_s].asLargeInt(), newest);
        }
    });
}

TEST_P(OrderListTest, AUsersFilterNeverReachesPastTheSeries)
{
    for (const QString &mark : {u"A"_s, u"B"_s, u"C"_s})
        addOrder(issuing, {{u"Zkratka"_s, mark}});
    addOrder(reading, {{u"Zkratka"_s, u"A"_s}});
    struct Case
    {
        QString filter;
        int listed; // -1: the filter is refused
    };
    // The second filter closes a bracket it never opened; set between brackets, it would fall into
    // two conditions joined by OR and escape the series condition. A bracket inside quotes is
    // text, so the fourth filter is balanced and finds C. The last is refused although its
    // brackets are in order. The first lists 2, and would list 3 if the A of the reading series
    // counted.
    const Case cases[] = {
        {u"Zkratka = 'A' OR Zkratka = 'B'"_s, 2},
        {u"Zkratka = 'A') OR (Zkratka <> 'X'"_s, -1},
        {u"(Zkratka = 'A'"_s, -1},
        {u"Zkratka = ')' OR (Zkratka = 'C')"_s, 1},
        {u"Zkratka = 'A' OR 1 = 1"_s, -1},
    };
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.filter.toStdString());
            bool refused = false;
            try {
                form.filter()->applyText(c.filter);
            } catch (const std::exception &) {
                refused = true;
            }
            EXPECT_EQ(refused, c.listed < 0);
            if (!refused)
                EXPECT_EQ(orders().recordCount(), c.listed);
            // Walks the list after refused filters too, since a refusal must not leave another
            // series' orders showing.
            for (orders().first(); !orders().eof(); orders().next())
                EXPECT_EQ(orders()[u"IDradyObj"_s].asInt(), issuing) << "no other series' order";
        }
    });
}

TEST(OrderColumnRightsTest, OnlyTheListedColumnsTakeTypingAndSomeOpenAPicker)
{
    using Rights = purchasing::orders::OrderColumnRights;
    struct Case
    {
        QString field;
        bool plain, invoicing, totals; // editable in none, the invoicing, the totals installation
        bool picked;                   // a picker where editable
    };
    const Case cases[] = {
        {u"SeznamICF"_s, true, true, true, false},      {u"JeCastFakt"_s, true, true, true, false},
        {u"JeVzor"_s, true, true, true, false},         {u"JeDohad"_s, true, true, true, false},
        {u"KcDohad"_s, true, true, true, true},         {u"KcFakt"_s, false, true, true, false},
        {u"FazeReseniObj"_s, false, false, true, true}, {u"Skupina"_s, false, false, true, true},
        {u"Priorita"_s, false, false, true, true},      {u"Partner"_s, false, false, false, false},
        {u"KcNab"_s, false, false, false, false},       {u"JeKon"_s, false, false, false, false},
    };
    // The totals installation has both flags set, so it keeps what invoicing alone allows, such as
    // KcFakt, and adds FazeReseniObj, Skupina and Priorita.
    const Rights plain{}, invoicing{.invoicing = true},
        totals{.invoicing = true, .invoicingTotals = true};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        EXPECT_EQ(plain.editable(c.field), c.plain);
        EXPECT_EQ(invoicing.editable(c.field), c.invoicing);
        EXPECT_EQ(totals.editable(c.field), c.totals);
        // A picker needs the column to be editable as well: Skupina has one under totals but none
        // in the plain installation, where it takes no typing.
        EXPECT_EQ(totals.picked(c.field), c.totals && c.picked);
        EXPECT_EQ(plain.picked(c.field), c.plain && c.picked);
    }
}

TEST_P(OrderListTest, TheListsOwnColumnsTakeNoTypingAndTheEstimateDoesWhereShown)
{
    addOrder(issuing);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        // The columns the list shows; those the layout editor may add keep their rights.
        int shown = 0;
        for (const ui::grid::GridColumn &column : form.listGrid()->columns()) {
            SCOPED_TRACE(column.fieldName.toStdString());
            // Checked before hidden columns are skipped, so it holds for KcDohad while it is not
            // shown. Were it visible here, the checks below would contradict this one.
            if (column.fieldName == u"KcDohad"_s)
                EXPECT_TRUE(!column.readOnly && column.ellipsisButton);
            if (!column.visible)
                continue;
            ++shown;
            EXPECT_TRUE(column.readOnly);
            EXPECT_FALSE(column.ellipsisButton);
        }
        // Keeps the test from passing on a list with no visible column, where the loop would have
        // checked nothing.
        EXPECT_GT(shown, 0);
    });
}

TEST_P(OrderListTest, CtrlFInTheListAndBothFindButtonsOpenTheFind)
{
    addOrder(issuing);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        form.showTab(purchasing::orders::OrderTabs::List);
        ui::forms::DatasetGrid &grid = *form.listGrid();
        const std::pair<const char *, std::function<void()>> ways[] = {
            {"Ctrl+F",
             [&] {
                 grid.setFocus();
                 QTest::keyClick(&grid, Qt::Key_F, Qt::ControlModifier);
             }},
            {"the list's button", [&] { form.listTab()->findButton()->click(); }},
            {"the bottom bar's button",
             [&] { form.findChild<QPushButton *>(u"LMDButton3"_s)->click(); }},
        };
        for (const auto &[name, way] : ways) {
            SCOPED_TRACE(name);
            bool shown = false;
            // Must be set before the way is taken, because a modal dialog holds the call until it
            // closes. The handler notes the dialog's type and rejects it, which lets way() return.
            // The slot is called by name since the dialog arrives as a plain QWidget.
            whenModalShows([&](QWidget &dialog) {
                shown = qobject_cast<ui::forms::GridFindDialog *>(&dialog) != nullptr;
                QMetaObject::invokeMethod(&dialog, "reject");
            });
            way();
            EXPECT_TRUE(shown);
        }
    });
}

// Supplies the parameters for the TEST_P bodies above, which would not run without it.
// OrderColumnRightsTest is a plain TEST and does not depend on it.
VELMARIS_INSTANTIATE_BACKENDS(OrderListTest);

} // namespace
