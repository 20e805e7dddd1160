/*
 * Covers the rules of the short repair that need no database: which fields of an entry are
 * missing, how long the repair took, and how its time is split over calendar days and summed for a
 * profession. The tests feed plain values to static functions and compare the results, so no state
 * passes between them. The check tests start from one complete entry and change it for each case,
 * which ties the reported gaps to that change.
 */
#include "maintenance/shortrepair/ShortRepairChecks.h"
#include "maintenance/shortrepair/WorkPerDay.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using maintenance::shortrepair::RepairSpan;
using maintenance::shortrepair::ShortRepairChecks;
using maintenance::shortrepair::ShortRepairInput;
using maintenance::shortrepair::WorkerDay;
using maintenance::shortrepair::WorkPerDay;

namespace {

const QDate day1(2026, 3, 9);

// All four repair types are filled and no material line is begun. A field that becomes required
// has to be filled here too, or the cases below would report it as an extra gap.
ShortRepairInput completeEntry()
{
    ShortRepairInput input;
    input.kind = u"Oprava"_s;
    input.start = QDateTime(day1, QTime(8, 0));
    input.end = QDateTime(day1, QTime(10, 0));
    input.repairTypes = {u"M"_s, u"E"_s, u"L"_s, u"X"_s};
    input.description = u"vyměněno ložisko"_s;
    return input;
}

// Required and Optional marks drop out. The sort goes by character code, capitals first, so
// expected lists have to be written that way: DatKonec before Datum.
QStringList missingFields(const ShortRepairChecks::Result &result)
{
    QStringList fields;
    for (auto it = result.marks.begin(); it != result.marks.end(); ++it)
        if (it.value() == ShortRepairChecks::Mark::Missing)
            fields << it.key();
    fields.sort();
    return fields;
}

} // namespace

TEST(ShortRepairChecks, ACompleteEntryHasNoGaps)
{
    const ShortRepairChecks::Result result = ShortRepairChecks::check(completeEntry(), false, true);
    EXPECT_FALSE(result.missing);
    EXPECT_TRUE(missingFields(result).isEmpty());
    EXPECT_EQ(result.marks.value(u"Datum"_s), ShortRepairChecks::Mark::Required);
    // The first material line is empty, so its quantity is not demanded.
    EXPECT_EQ(result.marks.value(u"MnozstviVyb1"_s), ShortRepairChecks::Mark::Optional);
}

TEST(ShortRepairChecks, EveryGapIsMarkedAtOnce)
{
    struct Case
    {
        const char *what;
        std::function<void(ShortRepairInput &)> change;
        bool typesByList;
        QStringList missing;
    };
    // Field names count from 1 and slots from 0, so existing[2] is reported as MnozstviVyb3. A bad
    // start or end marks both date fields, whichever of the two is wrong.
    const std::vector<Case> cases = {
        {"no kind", [](ShortRepairInput &e) { e.kind.clear(); }, false, {u"DruhUdrzby"_s}},
        {"zero start date",
         [](ShortRepairInput &e) { e.start = QDateTime(QDate(1899, 12, 30), QTime(0, 0)); },
         false,
         {u"DatKonec"_s, u"Datum"_s}},
        {"no end", [](ShortRepairInput &e) { e.end = {}; }, false, {u"DatKonec"_s, u"Datum"_s}},
        {"end before start",
         [](ShortRepairInput &e) { e.end = e.start.addSecs(-60); },
         false,
         {u"DatKonec"_s, u"Datum"_s}},
        {"end equal to start",
         [](ShortRepairInput &e) { e.end = e.start; },
         false,
         {u"DatKonec"_s, u"Datum"_s}},
        {"two repair types missing",
         [](ShortRepairInput &e) {
             e.repairTypes[1].clear();
             e.repairTypes[3].clear();
         },
         false,
         {u"TypOpr2"_s, u"TypOpr4"_s}},
        {"repair types left to the required list",
         [](ShortRepairInput &e) { e.repairTypes = {}; },
         true,
         {}},
        {"existing material without quantity",
         [](ShortRepairInput &e) {
             e.existing[2] = {u"LOZ-6204"_s, 0};
         },
         false,
         {u"MnozstviVyb3"_s}},
        {"new material with group and name, quantity 0",
         [](ShortRepairInput &e) {
             e.added[0] = {u"LOZ"_s, u"Ložisko"_s, 0, 120};
         },
         false,
         {u"MnozstviZap1"_s}},
        {"new material with only a group",
         [](ShortRepairInput &e) {
             // A group alone begins the line, and then its name, quantity and price are all
             // demanded.
             e.added[3] = {u"LOZ"_s, {}, 0, 0};
         },
         false,
         {u"CenaMJZap4"_s, u"MnozstviZap4"_s, u"NazevZap4"_s}},
        {"no description", [](ShortRepairInput &e) { e.description.clear(); }, false, {u"Popis"_s}},
        {"everything at once",
         [](ShortRepairInput &e) { e = {}; },
         false,
         {u"DatKonec"_s, u"Datum"_s, u"DruhUdrzby"_s, u"Popis"_s, u"TypOpr1"_s, u"TypOpr2"_s,
          u"TypOpr3"_s, u"TypOpr4"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ShortRepairInput input = completeEntry();
        c.change(input);
        const ShortRepairChecks::Result result =
            ShortRepairChecks::check(input, c.typesByList, true);
        EXPECT_EQ(missingFields(result), c.missing);
        EXPECT_EQ(result.missing, !c.missing.isEmpty());
    }
}

TEST(ShortRepairChecks, AnEmptyRequiredListFieldStopsTheSaveWithoutRedMarks)
{
    // False as the third argument says that the required list is not satisfied. That blocks the
    // save, though no field of the entry itself is marked.
    const ShortRepairChecks::Result result = ShortRepairChecks::check(completeEntry(), true, false);
    EXPECT_TRUE(result.missing);
    EXPECT_TRUE(missingFields(result).isEmpty());
}

TEST(ShortRepairChecks, TheDurationIsRoundedToHundredthsOfAnHour)
{
    const QDateTime start(day1, QTime(8, 0));
    // 20 minutes are 0.333 hours and come out as 0.33. An end before the start gives negative
    // hours, and an invalid end gives 0.
    EXPECT_DOUBLE_EQ(ShortRepairChecks::hours(start, start.addSecs(20 * 60)), 0.33);
    EXPECT_DOUBLE_EQ(ShortRepairChecks::hours(start, start.addSecs(-90 * 60)), -1.5);
    EXPECT_DOUBLE_EQ(ShortRepairChecks::hours(start, {}), 0);
}

TEST(WorkPerDay, TheRepairIsSpreadOverTheDaysItRan)
{
    const QTime midnight(0, 0);
    struct Case
    {
        const char *what;
        RepairSpan span;
        std::vector<WorkerDay> rows;
    };
    // A row that fills its day to the end closes at 00:00, and a repair ending exactly at midnight
    // gets no empty row for the following day. Two midnight times on one day count as no times, so
    // the given duration is kept. Minutes are hours × 60: 0.375 h is 22.5, which rounds to the
    // even 22.
    const std::vector<Case> cases = {
        {"one day",
         {day1, QTime(8, 0), day1, QTime(16, 30), 8.5},
         {{day1, QTime(8, 0), QTime(16, 30), 8.5, 510}}},
        {"no times keep the duration",
         {day1, midnight, day1, midnight, 3.25},
         {{day1, midnight, midnight, 3.25, 195}}},
        {"over midnight",
         {day1, QTime(22, 0), day1.addDays(1), QTime(6, 0), 8},
         {{day1, QTime(22, 0), midnight, 2, 120},
          {day1.addDays(1), midnight, QTime(6, 0), 6, 360}}},
        {"ending at midnight",
         {day1, QTime(10, 0), day1.addDays(1), midnight, 14},
         {{day1, QTime(10, 0), midnight, 14, 840}}},
        {"three days ending at midnight of the fourth",
         {day1, QTime(10, 0), day1.addDays(3), midnight, 62},
         {{day1, QTime(10, 0), midnight, 14, 840},
          {day1.addDays(1), midnight, midnight, 24, 1440},
          {day1.addDays(2), midnight, midnight, 24, 1440}}},
        {"minutes halves to even",
         {day1, QTime(8, 0), day1, QTime(8, 22, 30), 0.375},
         {{day1, QTime(8, 0), QTime(8, 22, 30), 0.375, 22}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WorkPerDay::days(c.span), c.rows);
    }
}

TEST(WorkPerDay, AProfessionCountsEveryWorkerRowFixedOnesIncluded)
{
    // Two day rows of one worker and a fixed row of another.
    const WorkPerDay::Totals totals = WorkPerDay::totals({2, 6, 1.5});
    // The count is of rows, not people: a worker spread over two days counts twice, so three rows
    // give 3.
    EXPECT_DOUBLE_EQ(totals.hours, 9.5);
    EXPECT_EQ(totals.workers, 3);
}
