/*
 * Checks the figures behind an overview of six charts, first the parts that need no database and
 * then whole calculations against one. The plain tests feed fixed values to period bounds, cost
 * totals, layout codes, presentation steps and jump filters and compare the results literally. The
 * database tests insert rows, build a SourceCondition from the user's rights, hand it to
 * OverviewFigures, call recalculate with bounds and a time, and then read the charts with
 * figure(). What figure() returns depends on the last recalculate, so a change of period needs a
 * new call before reading.
 */
#include "ModuleFixture.h"

#include "core/data/DataModules.h"
#include "statistics/overview/OverviewFigures.h"
#include "statistics/overview/OverviewFilters.h"
#include "statistics/overview/OverviewLayout.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace statistics::overview;

namespace {

// A range is refused when its end is missing or lies before its start, while a range of one day, 5
// to 5 March, is valid.
TEST(OverviewPeriod, RangesThatCannotBeReadFallBackToAsOfToday)
{
    const QDate today(2024, 3, 26);
    struct Case
    {
        Period period;
        QDate from;
        QDate to;
        bool refused;
        QDate boundFrom;
        QDate boundTo;
    } cases[] = {
        {Period::AsOfToday, {}, {}, false, QDate(1899, 12, 31), today},
        {Period::TodayOnly, {}, {}, false, today, today},
        {Period::Range, QDate(2024, 3, 1), QDate(2024, 3, 10), false, QDate(2024, 3, 1),
         QDate(2024, 3, 10)},
        {Period::Range, QDate(2024, 3, 5), QDate(2024, 3, 5), false, QDate(2024, 3, 5),
         QDate(2024, 3, 5)},
        {Period::Range, QDate(2024, 3, 10), QDate(2024, 3, 1), true, QDate(1899, 12, 31), today},
        {Period::Range, QDate(2024, 3, 10), {}, true, QDate(1899, 12, 31), today},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.period));
        const PeriodBounds bounds = PeriodBounds::of({c.period, c.from, c.to}, today);
        EXPECT_EQ(bounds.refused, c.refused);
        EXPECT_EQ(bounds.from, QDateTime(c.boundFrom, QTime(0, 0)));
        // Both bounds are midnights, so bounds.to marks the start of the last day and not its end.
        EXPECT_EQ(bounds.to, QDateTime(c.boundTo, QTime(0, 0)));
        // applied names the period that the bounds really stand for: a refused Range comes back as
        // AsOfToday, with bounds from 31 December 1899 to today.
        EXPECT_EQ(bounds.applied.period, c.refused ? Period::AsOfToday : c.period);
    }
}

// 12345.67 is 123.4567 hundreds, which rounds to 123 and prints as 12,300.00. TodayOnly keeps the
// cents.
TEST(OverviewCosts, AsOfTodayTheTotalIsRoundedToHundreds)
{
    const QLocale c = QLocale::c();
    EXPECT_EQ(OverviewFigures::costTotalLine(12345.67, Period::AsOfToday, u"Kč"_s, c),
              u"Celkem: 12,300.00 Kč"_s);
    EXPECT_EQ(OverviewFigures::costTotalLine(12345.67, Period::TodayOnly, u"Kč"_s, c),
              u"Celkem: 12,345.67 Kč"_s);
    EXPECT_EQ(OverviewFigures::costTotalLine(0, Period::AsOfToday, u"Kč"_s, c),
              u"Celkem: 0.00 Kč"_s);
    // 0.125 is exact in binary, so it is a true tie between 12 and 13 cents. Most decimal
    // fractions that look like ties are stored slightly above or below the half and would not show
    // the rule.
    EXPECT_DOUBLE_EQ(OverviewFigures::cents(0.125), 0.12) << "a half goes to the even cent";
}

// A code is A for shown or N for hidden, then the column and the row of the cell. Its index in the
// list is the chart, so "A21" at index 0 puts the first chart into the third column of the second
// row.
TEST(OverviewLayoutCodes, DefaultsExchangeHidingAndUnreadableCodes)
{
    OverviewLayout layout = OverviewLayout::defaults();
    EXPECT_EQ(layout.codes(),
              (QStringList{u"A00"_s, u"A10"_s, u"A20"_s, u"A01"_s, u"A11"_s, u"A21"_s}));
    layout.exchange(0, 5);
    EXPECT_EQ(layout.codes()[0], u"A21"_s);
    EXPECT_EQ(layout.codes()[5], u"A00"_s);

    // Chart 2 hidden, chart 3 dropped on its empty cell.
    layout = OverviewLayout::defaults();
    layout.setShown(1, false);
    // chartAt({1, 0}) still finds the hidden chart 1, because hiding leaves a chart in its cell.
    // The exchange therefore moves chart 1 to N20 and brings chart 2 to A10, and each cell keeps
    // exactly one chart.
    layout.exchange(2, layout.chartAt({1, 0}));
    EXPECT_EQ(layout.codes()[1], u"N20"_s);
    EXPECT_EQ(layout.codes()[2], u"A10"_s);
    EXPECT_EQ(layout.hiddenCharts(), std::vector<int>{1});

    // Codes and layout convert into each other without loss, the hidden mark included.
    const auto stored = OverviewLayout::fromCodes(layout.codes());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->codes(), layout.codes());
    EXPECT_FALSE(OverviewLayout::fromCodes({u""_s, u"A10"_s}));
    // Two charts claim cell 00 here: the first keeps it and the second goes to its default, A10.
    // AX1 has no readable column and becomes A21, the default of the sixth chart.
    const auto twice =
        OverviewLayout::fromCodes({u"A00"_s, u"A00"_s, u"N20"_s, u"A01"_s, u"A11"_s, u"AX1"_s});
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->codes(),
              (QStringList{u"A00"_s, u"A10"_s, u"N20"_s, u"A01"_s, u"A11"_s, u"A21"_s}))
        << "cells that cannot be read are the default cells; hidden stays hidden";
}

// Returns steps + 1 captions, since the one from start() comes before those from next(). Chart
// numbers are appended to charts without clearing it, so a caller that reuses the vector has to
// empty it first.
QStringList captionsOf(const OverviewLayout &layout, int steps, std::vector<int> *charts = nullptr)
{
    Presentation presentation;
    Presentation::Step step = presentation.start(layout);
    QStringList captions{step.caption};
    if (charts)
        charts->push_back(step.chart);
    for (int i = 0; i < steps; ++i) {
        step = presentation.next();
        captions << step.caption;
        if (charts)
            charts->push_back(step.chart);
    }
    return captions;
}

TEST(OverviewPresentation, CaptionsWalkTheShownChartsInReadingOrder)
{
    EXPECT_EQ(captionsOf(OverviewLayout::defaults(), 6),
              (QStringList{u"1/6"_s, u"2/6"_s, u"3/6"_s, u"4/6"_s, u"5/6"_s, u"6/6"_s, u"1/6"_s}));

    // Hidden charts drop out of both the position and the total: with chart index 3 hidden the
    // walk is 0, 1, 2, 4, 5 and the captions count to 5.
    OverviewLayout withoutFour = OverviewLayout::defaults();
    withoutFour.setShown(3, false);
    std::vector<int> charts;
    EXPECT_EQ(captionsOf(withoutFour, 4, &charts),
              (QStringList{u"1/5"_s, u"2/5"_s, u"3/5"_s, u"4/5"_s, u"5/5"_s}));
    EXPECT_EQ(charts[3], 4) << "after chart 3 comes chart 5";

    // With chart 0 hidden the walk starts on chart 1, and the first next() stays there before the
    // second moves on to 2.
    OverviewLayout firstHidden = OverviewLayout::defaults();
    firstHidden.setShown(0, false);
    charts.clear();
    captionsOf(firstHidden, 2, &charts);
    EXPECT_EQ(charts, (std::vector<int>{1, 1, 2}))
        << "the first step shows the starting chart again";

    OverviewLayout single = OverviewLayout::defaults();
    for (int chart = 1; chart < 6; ++chart)
        single.setShown(chart, false);
    EXPECT_EQ(captionsOf(single, 2), (QStringList{u"1/1"_s, u"1/1"_s, u"1/1"_s}))
        << "every step shows the one chart again";
}

// A jump turns a clicked slice or bar into a filter text for the register, joined with the chart's
// own filter when there is one. The brackets around both halves matter because AND binds tighter
// than OR: an OR in the chart's filter would otherwise let rows past the jump's condition.
TEST(OverviewJumps, RegisterFiltersOfSlicesAndBars)
{
    const QDate today(2024, 3, 26);
    EXPECT_EQ(OverviewFilters::reportJump(Period::AsOfToday, 0, today, {}),
              u"Vyrizeno = False AND Odsunuto = False"_s);
    EXPECT_EQ(OverviewFilters::reportJump(Period::Range, 3, today, u"TypHlas='*E*'"_s),
              u"(Prevzato = True) AND (TypHlas='*E*')"_s);
    // For TodayOnly the condition comes from today's date, written without leading zeros.
    EXPECT_EQ(OverviewFilters::reportJump(Period::TodayOnly, 2, today, u"TypHlas='*E*'"_s),
              u"(Kdy >= '26.3.2024') AND (TypHlas='*E*')"_s);
    // An index that has no condition gives an empty optional, so no jump takes place, as with
    // stock index 2 below.
    EXPECT_FALSE(OverviewFilters::reportJump(Period::AsOfToday, -1, today, {}));
    EXPECT_EQ(OverviewFilters::machineJump(1, {}), u"JeSTOP = true"_s);
    EXPECT_EQ(OverviewFilters::machineJump(0, u"Nazev='*lis*'"_s),
              u"(JeMimoProvoz = true) AND (Nazev='*lis*')"_s);
    EXPECT_EQ(OverviewFilters::stockJump(1, {}), u"Mnozstvi < KritLimit"_s);
    EXPECT_FALSE(OverviewFilters::stockJump(2, {}));
}

class OverviewFiguresTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so without this check the
        // tables would be created even though the test is skipped.
        if (IsSkipped())
            return;
        createTables({u"Param"_s, u"Udrzby"_s, u"Plan"_s, u"Hlaseni"_s, u"Stroje"_s, u"MatCis"_s});
        // The cost titles take their currency text from this row.
        insertRow(u"Param"_s, {{u"Currency"_s, u"Kč"_s}});
    }

    // Costs are given in units of a ten-thousandth: 123456700 stands for 12345.67. The entry
    // counts as written at eight o'clock on the day of the work.
    void maintenance(const QString &kind, QDate day, qint64 internalUnits = 0, double hours = 0)
    {
        // Static, so that each record gets a new ProfPC even across the tests of one run.
        static int number = 0;
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"O"_s},
                   {u"ProfPC"_s, ++number},
                   {u"TypUdr"_s, kind},
                   {u"Datum"_s, QDateTime(day, QTime(0, 0))},
                   {u"DatumZapisu"_s, QDateTime(day, QTime(8, 0))},
                   {u"IntNaklady"_s, internalUnits},
                   {u"Trvani"_s, hours}});
    }

    void machine(const QString &number, const QString &name, bool stop)
    {
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, number}, {u"Nazev"_s, name}, {u"JeStop"_s, stop}});
    }

    const QDate today{2024, 3, 26};
};

TEST_P(OverviewFiguresTest, AnEmptyDatabaseShowsZeros)
{
    SourceCondition conditions(modules->context(), {});
    OverviewFigures figures(db(), conditions);
    figures.locale = QLocale::c();
    // A default selection means AsOfToday, as the "k 26.03.2024" in the title below shows.
    figures.recalculate(PeriodBounds::of({}, today), clock.now());
    for (int chart = 0; chart < chartCount; ++chart) {
        const ChartFigure figure = figures.figure(Chart(chart), {});
        for (const ChartRow &row : figure.rows)
            EXPECT_EQ(row.value, 0) << chart << row.text.toStdString();
    }
    EXPECT_EQ(figures.figure(Chart::Costs, {}).title.value(1), u"Celkem: 0.00 Kč"_s);
    EXPECT_EQ(figures.figure(Chart::Machines, {}).title.value(1), u"Celkem strojů: 0"_s);
    // Rows without any records stay in the figure with the value 0 instead of disappearing.
    EXPECT_EQ(figures.figure(Chart::Reports, {}).rows.size(), 4u);
    EXPECT_EQ(figures.figure(Chart::Actions, {}).title.value(0),
              u"Počet akcí k 26.03.2024 09:00"_s);
}

TEST_P(OverviewFiguresTest, PeriodChartsCountTheirPeriod)
{
    maintenance(u"Oprava"_s, today, 123456700, 1.5);
    maintenance(u"Stupňovitá"_s, today.addDays(-3), 10000, 2.0);
    maintenance(u"oprava"_s, today.addDays(-40));
    maintenance(u"Oprava"_s, today.addDays(1)); // after today: no period counts it
    SourceCondition conditions(modules->context(), {});
    OverviewFigures figures(db(), conditions);
    figures.locale = QLocale::c();

    figures.recalculate(PeriodBounds::of({}, today), clock.now());
    ChartFigure actions = figures.figure(Chart::Actions, {});
    // Only the exact spelling "Oprava" is a repair. "Stupňovitá" and the lower-case "oprava" both
    // land in the preventive row, which makes 2.
    EXPECT_EQ(actions.rows[0].value, 2) << "\"oprava\" is no repair";
    EXPECT_EQ(actions.rows[1].value, 1);
    EXPECT_EQ(actions.rows[5].value, 1) << "written today";
    EXPECT_EQ(actions.rows[0].text, u"Preventivních\r\nprovedeno"_s);
    const ChartFigure costs = figures.figure(Chart::Costs, {});
    // The row holds the exact sum, 12345.67 + 1.00, while the title rounds the same sum to
    // 12,300.00.
    EXPECT_DOUBLE_EQ(costs.rows[0].value, 12346.67);
    EXPECT_EQ(costs.title.value(1), u"Celkem: 12,300.00 Kč"_s);
    EXPECT_DOUBLE_EQ(figures.figure(Chart::Hours, {}).rows[0].value, 3.5);

    figures.recalculate(PeriodBounds::of({Period::TodayOnly, {}, {}}, today), clock.now());
    actions = figures.figure(Chart::Actions, {});
    EXPECT_EQ(actions.rows[0].value, 0);
    EXPECT_EQ(actions.rows[1].value, 1);
    EXPECT_EQ(figures.figure(Chart::Costs, {}).title.value(1), u"Celkem: 12,345.67 Kč"_s);
    EXPECT_EQ(actions.title.value(0), u"Počet akcí dne 26.03.2024 09:00"_s);

    // The range is 21 to 25 March, so only the record of 23 March falls into it. Today's repair
    // lies just outside.
    figures.recalculate(
        PeriodBounds::of({Period::Range, today.addDays(-5), today.addDays(-1)}, today),
        clock.now());
    EXPECT_EQ(figures.figure(Chart::Actions, {}).rows[0].value, 1);
    EXPECT_EQ(figures.figure(Chart::Actions, {}).title.value(0),
              u"Počet akcí (21.03.2024 - 25.03.2024)"_s);
}

// A chart's filter text becomes an SQL condition with its values kept apart, so what the user
// types as a value cannot act as SQL. The name of M4 holds quotes to show that such data does no
// harm to the counting either.
TEST_P(OverviewFiguresTest, ChartFiltersRunAsBoundConditions)
{
    machine(u"M1"_s, u"Velký lis"_s, true);
    machine(u"M2"_s, u"lis malý"_s, false);
    machine(u"M3"_s, u"Soustruh"_s, true);
    machine(u"M4"_s, u"x' OR '1'='1"_s, true);
    SourceCondition conditions(modules->context(), {});
    OverviewFilters filters(conditions);
    OverviewFigures figures(db(), conditions);
    figures.locale = QLocale::c();
    figures.recalculate(PeriodBounds::of({}, today), clock.now());

    // apply returns the refusal text, so an empty optional means that the filter was accepted.
    EXPECT_FALSE(filters.apply(1, u"Nazev='*lis*'"_s));
    ChartFigure shown = figures.figure(Chart::Machines, filters.filters());
    EXPECT_EQ(shown.title.value(1), u"Celkem strojů: 2"_s);
    EXPECT_EQ(shown.title.value(2), u"Filtr: Nazev='*lis*'"_s);
    // "Velký lis" and "lis malý" match the pattern, but only the first of them is stopped.
    EXPECT_EQ(shown.rows[1].value, 1) << "STOP among the presses";
    EXPECT_FALSE(filters.filters().conditions[1].sql.contains(u"lis"_s))
        << "the text is a bound value";

    // A refused text also removes the filter that was set before: all 4 machines count again and
    // the title loses its third line.
    const std::optional<QString> refused = filters.apply(1, u"Nazev = 'x' OR (Nazev ="_s);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->startsWith(u"Tento filtr nelze aplikovat!\n"_s)) << refused->toStdString();
    EXPECT_FALSE(filters.isFiltered(1));
    shown = figures.figure(Chart::Machines, filters.filters());
    EXPECT_EQ(shown.title.value(1), u"Celkem strojů: 4"_s);
    EXPECT_EQ(shown.title.size(), 2);
    // The syntax is fine here; the unknown field alone causes the refusal.
    ASSERT_TRUE(filters.apply(1, u"Neznamy = 1"_s)) << "a field the table lacks";
}

// Filtr narrows the machines and FiltrUdr the maintenance records, and both have to reach every
// chart that reads those tables.
TEST_P(OverviewFiguresTest, RightsLimitEveryStatement)
{
    machine(u"M1"_s, u"Lis"_s, true);
    machine(u"M2"_s, u"Lis"_s, true);
    maintenance(u"Oprava"_s, today);
    shell::UserFilterRights rights;
    rights.strojeRights = true;
    rights.Filtr = u"EvidCislo = 'M2'"_s;
    rights.FiltrUdr = u"EvidCisloStroje = 'M2'"_s;
    SourceCondition conditions(modules->context(), rights);
    OverviewFigures figures(db(), conditions);
    figures.locale = QLocale::c();
    figures.recalculate(PeriodBounds::of({}, today), clock.now());
    EXPECT_EQ(figures.figure(Chart::Machines, {}).title.value(1), u"Celkem strojů: 1"_s);
    // The one repair belongs to M1, which the rights leave out.
    EXPECT_EQ(figures.figure(Chart::Actions, {}).rows[1].value, 0);

    // An administrator sees everything although both filter texts are still set: 2 machines and
    // the repair of M1.
    rights.administrator = true;
    SourceCondition all(modules->context(), rights);
    OverviewFigures allFigures(db(), all);
    allFigures.locale = QLocale::c();
    allFigures.recalculate(PeriodBounds::of({}, today), clock.now());
    EXPECT_EQ(allFigures.figure(Chart::Machines, {}).title.value(1), u"Celkem strojů: 2"_s);
    EXPECT_EQ(allFigures.figure(Chart::Actions, {}).rows[1].value, 1);
}

VELMARIS_INSTANTIATE_BACKENDS(OverviewFiguresTest);

} // namespace
