/*
 * Checks how maintenance plans are measured against what was done in a period. Pure functions for
 * day differences and chart rows come first; the database tests then share a small plant with two
 * machines and two kinds of maintenance, filled by seed() with records that each stand for one
 * rule. PlanFulfilmentRun reads them as grouped totals, as a printed list and as counts for one
 * machine, and these views have to agree. Critical parts use the same master data but bring their
 * own material lines.
 */
#include "ModuleFixture.h"

#include "statistics/planfulfilment/CriticalParts.h"
#include "statistics/planfulfilment/PlanCharts.h"
#include "statistics/planfulfilment/PlanFulfilmentRun.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace statistics::planfulfilment;

namespace {

// All dates fall in 2024; the hour is there for the rounding cases and the late evening of a last
// day.
QDateTime day(int month, int dayOfMonth, int hour = 0)
{
    return QDateTime(QDate(2024, month, dayOfMonth), QTime(hour, 0));
}

// The difference keeps its sign, so an early action gives a negative number. Halves go to the even
// day: 0.5 becomes 0 and 1.5 becomes 2, while 1 day and 13 hours is past the half and rounds up
// normally.
TEST(PlanFulfilmentDays, WholeDaysRoundHalvesToEven)
{
    EXPECT_EQ(daysBetween(day(3, 4), day(3, 7)), 3);
    EXPECT_EQ(daysBetween(day(3, 10), day(3, 8)), -2);
    EXPECT_EQ(daysBetween(day(3, 4), day(3, 4, 12)), 0) << "half a day rounds to the even 0";
    EXPECT_EQ(daysBetween(day(3, 4), day(3, 5, 12)), 2) << "one and a half rounds to 2";
    EXPECT_EQ(daysBetween(day(3, 4), day(3, 5, 13)), 2);
    // A missing date counts as no difference.
    EXPECT_EQ(daysBetween({}, day(3, 5)), 0);
}

// Both rows exist even without actions, but their percentage stays empty, since there is no total
// to divide by.
TEST(PlanFulfilmentCharts, PercentagesOnlyWithActions)
{
    PlanTotals none;
    const auto empty = PlanCharts::actions(none);
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_FALSE(empty[0].Procento);
    EXPECT_FALSE(empty[1].Procento);
    PlanTotals some;
    // 3 performed and 1 open action make 4, hence 75 and 25 percent.
    some.addPerformed(3, 0, 0, 0);
    some.addPlanItem(1, 4, {}, 0);
    const auto rows = PlanCharts::actions(some);
    EXPECT_DOUBLE_EQ(*rows[0].Procento, 75);
    EXPECT_DOUBLE_EQ(*rows[1].Procento, 25);
    EXPECT_EQ(rows[0].XvalueProc, u"Splněno"_s);
    EXPECT_EQ(rows[1].XvalueProc, u"Nesplněno"_s);
    EXPECT_EQ(rows[0].Color, 65280);
    EXPECT_EQ(PlanCharts::delays(some)[1].Color, 33023);
}

// Today is 26 March 2024. Kind K1 plans 2 hours, K2 3 hours.
class PlanFulfilmentTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip in the base SetUp only returns from there, so the inserts below need their own
        // way out.
        if (IsSkipped())
            return;
        createTables({u"Stroje"_s, u"Udrzby"_s, u"Plan"_s, u"StupneUdrzby"_s, u"BodyOdstavky"_s,
                      u"UdrzbyMat"_s, u"PlanMat"_s, u"Soucasti"_s, u"MatCis"_s});
        for (const QString &number : {u"M1"_s, u"M2"_s})
            insertRow(u"Stroje"_s,
                      {{u"EvidCislo"_s, number},
                       {u"Nazev"_s, QString(u"Stroj "_s + number)},
                       {u"BodOdstavky"_s, u"B1"_s},
                       {u"Utvar"_s, u"U1"_s}});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"K1"_s},
                   {u"ImplHodin"_s, 2.0},
                   {u"Interval"_s, 30},
                   {u"Popis40"_s, u"Mazání"_s},
                   {u"TypUdr"_s, u"Preventivní"_s}});
        // K2 has no description or type of its own; the plan items of this kind carry their type
        // themselves.
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"K2"_s}, {u"ImplHodin"_s, 3.0}, {u"Interval"_s, 30}});
        insertRow(u"BodyOdstavky"_s, {{u"Kod"_s, u"B1"_s}, {u"Nazev"_s, u"Lisovna"_s}});
    }

    // The planned dates are variants so that a test can leave them null. The kind is always K1, so
    // each record adds 2 planned hours whatever was really spent.
    void performed(const QString &machine, QVariant firstPlanned, QVariant planned,
                   const QDateTime &done, double hours, const QString &type = u"Preventivní"_s)
    {
        static int number = 0;
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"NazevStroje"_s, QString(u"Stroj "_s + machine)},
                   {u"Datum"_s, done},
                   {u"DatumPuvPlan"_s, firstPlanned},
                   {u"DatumPlan"_s, planned},
                   {u"DruhUdrzby"_s, u"K1"_s},
                   {u"TypUdr"_s, type},
                   {u"BodOdstavky"_s, u"B1"_s},
                   {u"Trvani"_s, hours},
                   {u"ProfPC"_s, ++number}});
    }

    // toleranceEnd decides whether an item is overdue. The kind is always K2, which adds 3 planned
    // hours per item.
    void planItem(const QString &machine, QVariant firstPlanned, const QDateTime &planned,
                  const QDateTime &toleranceEnd, bool skipped = false,
                  const QString &type = u"Preventivní"_s)
    {
        static int number = 0;
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"Nazev"_s, QString(u"Stroj "_s + machine)},
                   {u"DatumPuv"_s, firstPlanned},
                   {u"DatumP"_s, planned},
                   {u"Datum"_s, planned},
                   {u"DatO"_s, toleranceEnd},
                   {u"DruhUdrzby"_s, u"K2"_s},
                   {u"TypUdr"_s, type},
                   {u"JeVynech"_s, skipped},
                   {u"PC"_s, ++number}});
    }

    // The period is March. A record belongs to it by its first planned day; without one the
    // planned day counts, and without both the day it was done.
    void seed()
    {
        const QVariant none;
        performed(u"M1"_s, day(3, 4), day(3, 5), day(3, 7), 1.5); // three days late
        performed(u"M1"_s, none, day(3, 10), day(3, 8), 1.0);     // two days early
        performed(u"M1"_s, none, none, day(3, 12), 0.5);          // on its own day
        performed(u"M1"_s, day(3, 6), none, day(3, 6), 9.0, u"Oprava"_s);
        performed(u"M1"_s, day(2, 28), none, day(3, 2), 4.0); // planned before the period
        performed(u"M2"_s, day(3, 31), none, day(4, 1), 2.0); // the last day counts
        planItem(u"M1"_s, day(3, 5), day(3, 15), day(3, 25)); // overdue since yesterday
        planItem(u"M1"_s, none, day(3, 28), day(3, 30));      // not due yet
        planItem(u"M1"_s, day(3, 20), day(3, 27), day(4, 1)); // moved by a week
        // The last two values decide here: one item is skipped and the next is a repair, and
        // neither is counted although both dates fit.
        planItem(u"M1"_s, day(3, 8), day(3, 8), day(3, 9), true);
        planItem(u"M1"_s, day(3, 8), day(3, 8), day(3, 9), false, u"Oprava"_s);
        planItem(u"M2"_s, day(4, 1), day(4, 1), day(4, 2)); // after the period
    }

    PlanQuery march() const { return {QDate(2024, 3, 1), QDate(2024, 3, 31), {}, {}, {}}; }
};

// Of the twelve seeded rows 7 count: 4 performed, 1 overdue and 2 others that are still open.
TEST_P(PlanFulfilmentTest, TotalsOfThePeriodWithoutRepairsOrSkippedItems)
{
    seed();
    PlanFulfilmentRun run(db(), clock);
    const std::optional<PlanTotals> totals = run.totals(march());
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->ppCelkemAkci, 7);
    EXPECT_EQ(totals->ppCelkemAkciUdr, 4);
    EXPECT_EQ(totals->ppCelkemAkciPlan, 1);
    EXPECT_EQ(totals->others(), 2);
    // Days between the first planned day and the day done, early ones subtracted: 2 in sum.
    EXPECT_EQ(totals->ppSumaZpozdeni1, 3 - 2 + 0 + 1);
    // The tolerance ended on 25 March and today is the 26th.
    EXPECT_EQ(totals->ppSumaZpozdeni2, 1);
    // The item moved from 20 to 27 March. The overdue item was moved as well, by ten days, but
    // counts only as overdue.
    EXPECT_EQ(totals->ppSumaZpozdeni3, 7);
    EXPECT_EQ(totals->ppCelkemZpozdeni(), 10);
    // Four performed actions at 2 hours and three plan items at 3 hours, against 1.5 + 1.0 + 0.5 +
    // 2.0 hours really worked.
    EXPECT_DOUBLE_EQ(totals->ppSumaTrvaniPlanUdr, 8);
    EXPECT_DOUBLE_EQ(totals->ppSumaTrvaniPlanPlan, 9);
    EXPECT_DOUBLE_EQ(totals->ppSumaTrvaniReal, 5);
    // 4 of 5: the two others are not due yet and stay out of the percentage.
    EXPECT_DOUBLE_EQ(*totals->fulfilledPercent(), 80);

    // Without a valid start there are no totals at all, which is different from totals of zero.
    EXPECT_FALSE(run.totals({QDate(), QDate(2024, 3, 31), {}, {}, {}}));
    const auto sameDay = run.totals({QDate(2024, 3, 4), QDate(2024, 3, 4), {}, {}, {}});
    EXPECT_EQ(sameDay->ppCelkemAkci, 1) << "only the action first planned that day";
}

// The list is summed row by row and the totals are grouped by the query; a rule changed in one
// place only would show up here.
TEST_P(PlanFulfilmentTest, PrintedListSumsToTheSameTotals)
{
    seed();
    PlanFulfilmentRun run(db(), clock);
    const std::vector<PlanAction> actions = run.actions(march());
    ASSERT_EQ(actions.size(), 7u);
    const PlanTotals printed = PlanFulfilmentRun::totalsOf(actions);
    const PlanTotals grouped = *run.totals(march());
    EXPECT_EQ(printed.ppCelkemAkci, grouped.ppCelkemAkci);
    EXPECT_EQ(printed.ppCelkemAkciUdr, grouped.ppCelkemAkciUdr);
    EXPECT_EQ(printed.ppCelkemAkciPlan, grouped.ppCelkemAkciPlan);
    EXPECT_EQ(printed.ppCelkemZpozdeni(), grouped.ppCelkemZpozdeni());
    EXPECT_DOUBLE_EQ(printed.ppSumaTrvaniPlanPlan, grouped.ppSumaTrvaniPlanPlan);
    EXPECT_DOUBLE_EQ(printed.ppSumaTrvaniReal, grouped.ppSumaTrvaniReal);

    EXPECT_EQ(actions.front().DatumPuv.date(), QDate(2024, 3, 4)) << "by first planned day";
    EXPECT_EQ(actions.front().Zpozdeni1, 3);
    EXPECT_EQ(actions.front().NazevBO, u"Lisovna"_s);
    EXPECT_EQ(actions.front().Popis40, u"Mazání"_s);
    EXPECT_EQ(actions.back().EvidCisloStroje, u"M2"_s);
    // Also holds for the rows seeded without a first planned day, so the list has filled in the
    // day that stands for it.
    for (const PlanAction &action : actions)
        EXPECT_GE(action.DatumPuv, day(3, 1));
    // Only an overdue row has Zpozdeni2; the others leave it empty instead of setting 0. An
    // overdue row in turn has no Zpozdeni3.
    const auto overdue = std::ranges::find_if(
        actions, [](const PlanAction &action) { return action.Zpozdeni2.has_value(); });
    ASSERT_NE(overdue, actions.end());
    EXPECT_EQ(*overdue->Zpozdeni2, 1);
    EXPECT_FALSE(overdue->Zpozdeni3);
}

TEST_P(PlanFulfilmentTest, FiltersAndTheWeeklyOverviewCountOneMachine)
{
    seed();
    PlanFulfilmentRun run(db(), clock);
    PlanQuery query = march();
    // Records and plan items have a filter each, so both are needed. With the first alone the 3
    // plan items of M1 would stay and the total would be 4.
    query.maintenance = SourceFilter::equal(u"EvidCisloStroje"_s, u"M2"_s);
    query.plan = SourceFilter::equal(u"EvidCisloStroje"_s, u"M2"_s);
    EXPECT_EQ(run.totals(query)->ppCelkemAkci, 1);
    query = march();
    // One filter on the machines limits both sources at once.
    query.machines = {u"EvidCislo = ?"_s, {u"M2"_s}};
    EXPECT_EQ(run.totals(query)->ppCelkemAkci, 1) << "the machine list's filter";

    // M1 has 3 of the 4 performed actions and the overdue item; items that are not due count on
    // neither side.
    const auto counts = run.count(u"M1"_s, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(counts.fulfilled, 3);
    EXPECT_EQ(counts.unfulfilled, 1);
    const auto quote = run.count(u"M1' OR '1'='1"_s, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(quote.fulfilled, 0) << "a machine number is a value, never SQL";
}

// A line counts when machine, material and module together match a part marked as critical, and
// its date lies in the period.
TEST_P(PlanFulfilmentTest, CriticalPartsOnlyWithPerformedAndPlannedLines)
{
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"LOZ"_s}, {u"NazevMat"_s, u"Ložisko"_s}});
    insertRow(u"Soucasti"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"EvidCislo"_s, u"LOZ"_s},
               {u"Nazev"_s, u"Ložisko"_s},
               {u"KodModul"_s, u"MOD"_s},
               {u"JeKriticky"_s, true}});
    insertRow(u"Soucasti"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"EvidCislo"_s, u"SRB"_s},
               {u"Nazev"_s, u"Šroub"_s},
               {u"JeKriticky"_s, false}});
    // Writes a line for M1 and kind K1 into either table; names, department and description in the
    // result come from the master data of these two.
    const auto line = [this](const QString &table, const QString &material, const QString &module,
                             double quantity, const QDateTime &when) {
        static int number = 0;
        insertRow(table,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"K1"_s},
                   {u"ProfPC"_s, ++number},
                   {u"KodMat"_s, material},
                   {u"KodModul"_s, module},
                   {u"Mnozstvi"_s, quantity},
                   {u"Datum"_s, when}});
    };
    line(u"UdrzbyMat"_s, u"LOZ"_s, u"MOD"_s, 2, day(3, 5));
    line(u"UdrzbyMat"_s, u"LOZ"_s, u"JINY"_s, 7, day(3, 6)); // another module: not critical
    line(u"UdrzbyMat"_s, u"SRB"_s, QString(), 5, day(3, 6)); // not critical
    // At ten in the evening of the last day, so the period has to run to the end of 31 March and
    // not to its midnight.
    line(u"PlanMat"_s, u"LOZ"_s, u"MOD"_s, 4, day(3, 31, 22));
    line(u"PlanMat"_s, u"LOZ"_s, u"MOD"_s, 1, day(4, 1)); // after the period

    const auto rows = CriticalParts(db()).rows(QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_EQ(rows.size(), 2u);
    // The performed line comes before the planned one. Each line has its own quantity, so 2 and 4
    // show which of the five came through.
    EXPECT_TRUE(rows[0].JeUdrzba);
    EXPECT_DOUBLE_EQ(rows[0].Mnozstvi, 2);
    EXPECT_EQ(rows[0].NazevMat, u"Ložisko"_s);
    EXPECT_EQ(rows[0].Utvar, u"U1"_s);
    EXPECT_EQ(rows[0].NazevBO, u"Lisovna"_s);
    EXPECT_EQ(rows[0].TypUdr, u"Preventivní"_s);
    EXPECT_FALSE(rows[1].JeUdrzba);
    EXPECT_DOUBLE_EQ(rows[1].Mnozstvi, 4);
    EXPECT_EQ(rows[1].Popis40, u"Mazání"_s);
}

// Registers the database suite for its backends; the plain TEST cases above run once without it.
VELMARIS_INSTANTIATE_BACKENDS(PlanFulfilmentTest);

} // namespace
