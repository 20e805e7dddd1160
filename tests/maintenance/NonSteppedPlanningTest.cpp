/*
 * Checks the calendar-driven and reading-driven planning of maintenance items by building machines
 * and kinds in memory, running the planning functions and comparing what they leave behind. The
 * first tests cover stepping from date to date and the search for a free day. The later ones hand
 * a MachineSettings and a PlanWork to the planner, which appends to w.items and writes new
 * counters to kindChanges or machineChanges. Days are doubles whose fraction is the time of day,
 * so 0.25 is six hours. Fixed stops and items of higher levels have to be in the PlanWork before
 * the call, because the result depends on them.
 */
#include "maintenance/planning/CalendarSeries.h"
#include "core/planitems/DayValue.h"
#include "maintenance/planning/DiagnosticSlots.h"
#include "maintenance/planning/NonSteppedPlanning.h"

#include <gtest/gtest.h>

using namespace maintenance::planning;
using namespace Qt::StringLiterals;

namespace {

double at(int y, int m, int d, int hour = 0, int minute = 0)
{
    return core::planitems::DayValue::fromDateTime(QDateTime(QDate(y, m, d), QTime(hour, minute)));
}

// Dates are compared as text to the minute, so a failing check prints a date and not a day count.
QString text(double day)
{
    return core::planitems::DayValue::toDateTime(day).toString(u"dd.MM.yyyy hh:mm"_s);
}

TEST(CalendarSeriesTest, FrequenciesAndIntervalsStepFromTheCursor)
{
    // A case with a frequency leaves the interval at 0; the CIP case has no frequency and counts
    // days by its interval.
    struct Case
    {
        const char *what;
        QString frequency;
        quint32 interval;
        bool cip;
        double start;
        QStringList dates; // the next four
    };
    const Case cases[] = {
        {"monthly from the end of January",
         u"mesicne"_s,
         0,
         false,
         at(2023, 1, 31),
         {u"28.02.2023 00:00"_s, u"31.03.2023 00:00"_s, u"30.04.2023 00:00"_s,
          u"31.05.2023 00:00"_s}},
        {"monthly in a leap year",
         u"mesicne"_s,
         0,
         false,
         at(2024, 1, 31),
         {u"29.02.2024 00:00"_s, u"31.03.2024 00:00"_s, u"30.04.2024 00:00"_s,
          u"31.05.2024 00:00"_s}},
        {"monthly keeps the time of day",
         u"mesicne"_s,
         0,
         false,
         at(2024, 1, 15, 10, 30),
         {u"15.02.2024 10:30"_s, u"15.03.2024 10:30"_s, u"15.04.2024 10:30"_s,
          u"15.05.2024 10:30"_s}},
        {"yearly from 29 February, not anchored",
         u"rocne"_s,
         0,
         false,
         at(2024, 2, 29),
         {u"28.02.2025 00:00"_s, u"28.02.2026 00:00"_s, u"28.02.2027 00:00"_s,
          u"28.02.2028 00:00"_s}},
        {"weekly",
         u"tydne"_s,
         0,
         false,
         at(2024, 3, 1, 7),
         {u"08.03.2024 07:00"_s, u"15.03.2024 07:00"_s, u"22.03.2024 07:00"_s,
          u"29.03.2024 07:00"_s}},
        {"10 days and 6 hours under CIP",
         QString(),
         10,
         true,
         at(2024, 3, 1),
         {u"11.03.2024 06:00"_s, u"21.03.2024 12:00"_s, u"31.03.2024 18:00"_s,
          u"11.04.2024 00:00"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The quarter day is added in the CIP case alone: 10.25 days from 01.03. 00:00 give 11.03.
        // 06:00, and after four steps the quarters make a whole day, 11.04. 00:00. The
        // end-of-month value is taken from the start and not from the cursor, so 31.01. goes to
        // 28.02. and then up again to 31.03. Yearly steps do not follow it, hence 28.02. even in
        // the leap year 2028.
        CalendarSeries::Step step{c.frequency, c.interval, 0.25, c.cip,
                                  CalendarSeries::endOfMonth(c.start)};
        QStringList dates;
        double cursor = c.start;
        // Each date is stepped from the one before it, not from the start, so a wrong step carries
        // on into the dates after it.
        for (int n = 0; n < 4; ++n)
            dates.append(text(cursor = CalendarSeries::next(step, cursor)));
        EXPECT_EQ(dates, c.dates);
    }
}

TEST(CalendarSeriesTest, AnExceptionDayGivesWayToTheNearestFreeDay)
{
    // Two days on either side of 10.03. are blocked. With interval 2 the search ends at 08.03. and
    // 12.03. and returns nothing; with interval 3 it reaches 07.03., which is free.
    const QSet<QDate> blocked = {QDate(2024, 3, 10), QDate(2024, 3, 9), QDate(2024, 3, 11),
                                 QDate(2024, 3, 8), QDate(2024, 3, 12)};
    const auto none = [](double) { return false; };
    const double last = at(2024, 3, 1);
    EXPECT_EQ(text(*CalendarSeries::freeDay(at(2024, 3, 10), 7, last, {QDate(2024, 3, 10)}, none)),
              u"09.03.2024 00:00"_s)
        << "the day before";
    EXPECT_EQ(text(*CalendarSeries::freeDay(at(2024, 3, 10), 7, last,
                                            {QDate(2024, 3, 10), QDate(2024, 3, 9)}, none)),
              u"11.03.2024 00:00"_s)
        << "else the day after";
    EXPECT_FALSE(CalendarSeries::freeDay(at(2024, 3, 10), 2, last, blocked, none))
        << "interval 2 looks two days out";
    EXPECT_EQ(text(*CalendarSeries::freeDay(at(2024, 3, 10), 3, last, blocked, none)),
              u"07.03.2024 00:00"_s);
    // 09.03. is not an exception day here, but it is the last execution itself, and a new date has
    // to lie after that.
    EXPECT_EQ(text(*CalendarSeries::freeDay(at(2024, 3, 10), 7, at(2024, 3, 9),
                                            {QDate(2024, 3, 10)}, none)),
              u"11.03.2024 00:00"_s)
        << "not on or before the last execution";
    // The predicate rules out single days in addition to the blocked set, so 09.03. is passed over
    // although it is no exception day.
    EXPECT_EQ(text(*CalendarSeries::freeDay(at(2024, 3, 10), 7, last, {QDate(2024, 3, 10)},
                                            [](double day) { return day == at(2024, 3, 9); })),
              u"11.03.2024 00:00"_s)
        << "a day the kind has already";
}

// Today and the horizon come from these settings and not from the clock, which keeps the expected
// dates constant. The machine name turns up again in the expected log text.
PlanWork work(double today, int horizon)
{
    PlanWork w;
    w.settings.today = today;
    w.settings.horizonDays = horizon;
    w.machine = u"M1"_s;
    w.machineName = u"Lis"_s;
    return w;
}

// The defaults give a calendar-controlled kind that is not stepped and has no number yet. The
// series counts from the last date; a last date of 0 stands for none and yields no items.
MachineKind kind(const QString &name, double last, int interval, quint32 number = 0,
                 const QString &type = u"Nestupnovita"_s)
{
    MachineKind k;
    k.kind = name;
    k.lastDate = last;
    k.interval = interval;
    k.lastNumber = number;
    k.type = type;
    k.control = u"KAL"_s;
    return k;
}

// Repairs of one kind numbered by one run: two new ones follow each other
// after the archived and performed ones, a planned one below a record rises
// past it.
TEST(NonSteppedPlanningTest, RepairsOfAKindGetConsecutiveNumbersPastEveryRecord)
{
    const double today = at(2024, 3, 1);
    MachineSettings m;
    m.number = u"M1"_s;
    m.kinds = {kind(u"Oprava A"_s, today, 0, 0, u"Oprava"_s),
               kind(u"Oprava A"_s, today + 1, 0, 0, u"Oprava"_s),
               kind(u"Oprava B"_s, today, 0, 2, u"Oprava"_s)};
    // The count marks this repair as planned already. On its own it would keep number 3, one past
    // its last number 2, but the performed 5 is higher and lifts it to 6.
    m.kinds[2].plannedCount = 1;
    NonSteppedPlanning::Calendar calendar;
    // The higher of the two records counts: for the first kind the archived 8 beats the performed
    // 3, so its two rows get 9 and 10.
    calendar.performed = {{u"Oprava A"_s, 3}, {u"Oprava B"_s, 5}};
    calendar.archived = {{u"Oprava A"_s, 8}};
    PlanWork w = work(today, 30);

    NonSteppedPlanning::plan(m, calendar, w);

    std::vector<std::pair<QString, quint32>> numbers;
    for (const PlanItem &i : w.items)
        numbers.emplace_back(i.kind, i.number);
    const std::vector<std::pair<QString, quint32>> expected{
        {u"Oprava A"_s, 9}, {u"Oprava A"_s, 10}, {u"Oprava B"_s, 6}};
    EXPECT_EQ(numbers, expected);
    // PoslPC is the number before the item's own, so 9, 10 and 6 leave 8, 9 and 5. The changes
    // have the same index as the kinds of the machine.
    EXPECT_EQ(w.kindChanges[0].value(u"PoslPC"_s).toInt(), 8);
    EXPECT_EQ(w.kindChanges[1].value(u"PoslPC"_s).toInt(), 9);
    EXPECT_EQ(w.kindChanges[2].value(u"PoslPC"_s).toInt(), 5);
}

TEST(NonSteppedPlanningTest, SeriesNumbersAndFixedDates)
{
    const double today = at(2024, 3, 1);
    MachineSettings m;
    m.number = u"M1"_s;
    // The stored 9 disagrees with the performed 7. A series follows the record, so it starts at 8
    // and PoslPC is set back to 7.
    m.kinds = {kind(u"Čištění"_s, today, 10, 9),
               kind(u"Oprava A"_s, today, 0, 0, u"Oprava"_s),
               kind(u"Oprava A"_s, today, 0, 5, u"Oprava"_s),
               kind(u"Kontrola"_s, today, 7),
               kind(u"Bez data"_s, 0, 7),
               kind(u"Nula"_s, today, 0)};
    m.kinds[2].plannedCount = 1;
    NonSteppedPlanning::Calendar calendar;
    calendar.performed = {{u"Čištění"_s, 7}, {u"Oprava A"_s, 4}};
    PlanWork w = work(today, 30);
    PlanStop fixed;
    // Kind and number tie the user's date to the second item of the series. Counted by the
    // interval that item falls on 15.03., two times 7 days after 01.03.; the stop moves it to
    // 18.03.
    fixed.kind = fixed.byKind = u"Kontrola"_s;
    fixed.formerNumber = fixed.byNumber = 2;
    fixed.date = fixed.earliest = fixed.latest = fixed.changed = at(2024, 3, 18);
    fixed.before = at(2024, 3, 15);
    w.stops.push_back(fixed);

    NonSteppedPlanning::plan(m, calendar, w);

    // Copies one kind's items in their planned order, so an index in the checks below is the
    // position within that kind.
    const auto of = [&w](const QString &name) {
        std::vector<PlanItem> items;
        for (const PlanItem &i : w.items)
            if (i.kind == name)
                items.push_back(i);
        return items;
    };
    const std::vector<PlanItem> cleaning = of(u"Čištění"_s);
    // The horizon is 30 days, and the series still gets the first date beyond it, day 40.
    ASSERT_EQ(cleaning.size(), 4u) << "10, 20, 30 and 40 days ahead";
    EXPECT_EQ(cleaning.front().number, 8u) << "after the performed 7, not PoslPC 9";
    EXPECT_EQ(cleaning.back().date, today + 40);
    EXPECT_EQ(w.kindChanges[0].value(u"PoslPC"_s).toInt(), 7);

    const std::vector<PlanItem> repairs = of(u"Oprava A"_s);
    ASSERT_EQ(repairs.size(), 2u) << "one item each";
    // The new repair comes first in the list but takes the higher number: the planned one keeps 6,
    // its PoslPC 5 plus 1, and the new one follows with 7. The performed 4 is below both.
    EXPECT_EQ(repairs[0].number, 7u) << "after the planned repair with PoslPC 5";
    EXPECT_EQ(repairs[0].kindType, u"Oprava"_s);
    EXPECT_EQ(w.kindChanges[1].value(u"PoslPC"_s).toInt(), 6);
    EXPECT_EQ(w.kindChanges[1].value(u"PocPlan"_s).toInt(), 1);
    EXPECT_EQ(repairs[1].number, 6u) << "a planned repair keeps its number";

    const std::vector<PlanItem> checks = of(u"Kontrola"_s);
    ASSERT_GE(checks.size(), 3u);
    EXPECT_EQ(checks[1].number, 2u);
    EXPECT_EQ(checks[1].planned, at(2024, 3, 18)) << "the user's date";
    // The item keeps its calculated day beside the user's. The next one counts from the user's
    // day: 18.03. plus 7 is 25.03., where the calculated day would have given 22.03.
    EXPECT_EQ(checks[1].date, at(2024, 3, 15));
    EXPECT_EQ(checks[2].date, at(2024, 3, 25)) << "the interval counts from the fixed date";
    EXPECT_EQ(w.stops.front().number, 2u);

    EXPECT_TRUE(of(u"Bez data"_s).empty());
    EXPECT_TRUE(of(u"Nula"_s).empty());
    // The kind without a last date is passed over without a log line.
    ASSERT_EQ(w.log.size(), 1) << "the zero interval, once";
    EXPECT_TRUE(w.log.front().contains(u"Nula"_s) && w.log.front().contains(u"M1"_s));
}

TEST(NonSteppedPlanningTest, AnItemMovesIntoAnOverlappingShutdown)
{
    struct Case
    {
        const char *what;
        double from, to;
        double planned;
        bool startsThere;
    };
    const Case cases[] = {
        {"period 08-09.03: to its start", at(2024, 3, 8), at(2024, 3, 9), at(2024, 3, 8), true},
        {"period 12-20.03: later", at(2024, 3, 12), at(2024, 3, 20), at(2024, 3, 12), true},
        {"period 01-05.03: stays", at(2024, 3, 1), at(2024, 3, 5), at(2024, 3, 10), false},
        {"period 01-31.03: three days earlier", at(2024, 3, 1), at(2024, 3, 31), at(2024, 3, 7),
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PlanWork w = work(at(2024, 3, 1), 30);
        PlanItem item;
        // Two days of notice: each move of the planned day has to move the notice day with it.
        item.copies.insert(u"DniPred"_s, 2);
        w.plan(item, at(2024, 3, 10));
        // The item may move 3 days either way, from 07.03. to 13.03., and takes 90 minutes. A
        // shutdown that starts within this reach draws it to its start. One that began earlier and
        // covers the whole reach draws it to the earliest day, 10 minus 3. One that ended on
        // 05.03. leaves it alone.
        NonSteppedPlanning::alignToShutdowns(item, 3, 90, {{c.from, c.to}}, w);
        EXPECT_EQ(text(item.planned), text(c.planned));
        EXPECT_EQ(text(item.notice), text(c.planned - 2)) << "the notice follows";
        if (c.startsThere) {
            EXPECT_EQ(text(item.start), text(c.from));
            // A day has 1440 minutes, so 90 of them are 0.0625 of a day and the work ends at
            // 01:30.
            EXPECT_EQ(text(item.finish), text(c.from + 90 / 1440.0));
        }
    }
}

TEST(NonSteppedPlanningTest, DiagnosticsRowsFollowTheirReading)
{
    struct Case
    {
        const char *what;
        QString control;
        QString type;
        // With a limit the period is itself the state to reach and is not added to the last state,
        // so the item carries 500 and is dated today. A reading 20 days old is older than the
        // execution 10 days ago and says nothing about the state since.
        bool limit;
        QString direction;
        double reading;
        double readingDay; // days from today, the time of the reading
        QString diagnostic;
        double period;
        std::vector<double> days; // offsets of the items' dates from today
        std::vector<double> states;
        int logLines;
    };
    const QString up;
    // The rows share last state 1000, period 500, tolerance 50 and 50 days per period, which is 10
    // a day. The first item is due at 1500 and planned from 1450 on: 1460 is 40 short, so 4 days
    // ahead. 1960 has also passed 1950, which gives -46 for 1500 and 4 for 2000. Under DGK the
    // earlier of this date and the calendar's wins: -10 plus 30 is 20, and after the item on -46
    // it is -16, ahead of 4.
    const Case cases[] = {
        {"1440 is short of 1450",
         u"DG"_s,
         u"Nestupnovita"_s,
         false,
         up,
         1440,
         0,
         {},
         500,
         {},
         {},
         0},
        {"1460: one item 4 days on at 10 a day",
         u"DG"_s,
         u"Nestupnovita"_s,
         false,
         up,
         1460,
         0,
         {},
         500,
         {4},
         {1500},
         0},
        {"1960: two items",
         u"DG"_s,
         u"Nestupnovita"_s,
         false,
         up,
         1960,
         0,
         {},
         500,
         {-46, 4},
         {1500, 2000},
         0},
        // No daily increase yet: the state expected on the calendar date is the last one.
        {"DGK short of it: one calendar item",
         u"DGK"_s,
         u"Nestupnovita"_s,
         false,
         up,
         1440,
         0,
         {},
         500,
         {20},
         {1000},
         0},
        // The second calendar date counts from the first item's date.
        {"DGK: the calendar date comes first",
         u"DGK"_s,
         u"Nestupnovita"_s,
         false,
         up,
         1960,
         0,
         {},
         500,
         {-46, -16},
         {1500, 2000},
         0},
        {"a limit read before the last execution",
         u"DG"_s,
         u"Nestupnovita"_s,
         true,
         up,
         1460,
         -20,
         {},
         500,
         {},
         {},
         0},
        {"a limit read after it",
         u"DG"_s,
         u"Nestupnovita"_s,
         true,
         up,
         1960,
         0,
         {},
         500,
         {0},
         {500},
         0},
        {"a limit downwards",
         u"DG"_s,
         u"Nestupnovita"_s,
         true,
         u"DOWN"_s,
         900,
         0,
         {},
         500,
         {0},
         {500},
         0},
        {"a repair once", u"DG"_s, u"Oprava"_s, false, up, 1960, 0, {}, 500, {40}, {1500}, 0},
        {"no state row", u"DG"_s, u"Nestupnovita"_s, false, up, 1960, 0, u"TEPL"_s, 500, {}, {}, 1},
        {"no period", u"DG"_s, u"Nestupnovita"_s, false, up, 1960, 0, {}, 0, {}, {}, 1},
    };
    const double today = at(2024, 3, 26);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MachineSettings m;
        m.number = u"M1"_s;
        m.diagnostic = u"MTH"_s;
        m.state = c.reading;
        // The reading is taken at noon, yet the expected offsets are whole days: its time of day
        // must not leak into the planned dates.
        m.readingTime = today + c.readingDay + 0.5;
        MachineKind k = kind(u"Olej"_s, today - 10, 30, 3, c.type);
        k.control = c.control;
        // A kind without a diagnostic of its own uses the machine's and its reading; a kind that
        // names another one finds no state here.
        k.diagnostic = c.diagnostic;
        k.lastState = 1000;
        k.period = c.period;
        k.tolerance = 50;
        k.daysPerPeriod = 50;
        m.kinds = {k};
        PlanWork w = work(today, 365);
        w.kinds.insert(u"Olej"_s, {{u"JeLimit"_s, c.limit}, {u"JakLimit"_s, c.direction}});
        // With no performed or archived records the numbering goes on from the kind's last number
        // 3, so the first item is 4.
        NonSteppedPlanning::plan(m, {}, w);
        std::vector<double> days, states;
        quint32 number = 4;
        for (const PlanItem &i : w.items) {
            days.push_back(i.planned - today);
            states.push_back(i.copies.value(u"PlanStavDg"_s).toDouble());
            EXPECT_EQ(i.number, number++);
            EXPECT_EQ(i.control, c.control);
            EXPECT_EQ(i.earliest, 0.0) << "no window";
        }
        EXPECT_EQ(days, c.days);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(w.log.size(), c.logLines);
        // Two cases log a line; only the missing state row names a diagnostic, and only its text
        // is checked.
        if (c.logLines == 1 && !c.diagnostic.isEmpty())
            EXPECT_EQ(w.log.front(), u"Žádná věta v DGoStavy - M1: Lis [DG=TEPL]"_s);
        EXPECT_EQ(w.kindChanges[0].value(u"PocPlan"_s).toInt(),
                  c.type == u"Oprava"_s ? 1 : int(c.days.size()));
    }
}

TEST(DiagnosticSlotsTest, OneItemPerPassedPeriodDatedByTheDailyAccrual)
{
    struct Case
    {
        const char *what;
        double state;
        double daily;
        bool coveredByLevelThree;
        std::vector<QString> dates;
        std::vector<quint32> numbers;
        int count;
    };
    // Last state 1000 and period 500 make items due at 1500 and 2000. At 1940 and 10 a day, 1500
    // was passed 44 days before 10.03., on 26.01.; 2000 needs at least 1950 and is left out. At
    // 1950 the dates are 45 days back and 5 days ahead.
    const Case cases[] = {
        {"1940: one period", 1940, 10, false, {u"26.01.2024 00:00"_s}, {8}, 1},
        {"1950: two, the second within the tolerance",
         1950,
         10,
         false,
         {u"25.01.2024 00:00"_s, u"15.03.2024 00:00"_s},
         {8, 9},
         2},
        {"no accrual yet: 500 over 50 days",
         1950,
         0,
         false,
         {u"25.01.2024 00:00"_s, u"15.03.2024 00:00"_s},
         {8, 9},
         2},
        {"1500 covered by a level-3 item at 1520: a gap",
         1950,
         10,
         true,
         {u"15.03.2024 00:00"_s},
         {9},
         1},
        {"short of 1450", 1440, 10, false, {}, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MachineSettings m;
        m.number = u"M1"_s;
        m.diagnostic = u"MTH"_s;
        m.state = c.state;
        m.dailyIncrease = c.daily;
        // Index 1 is level 2: the slots count from 0, the levels and the PocPla columns from 1.
        DiagnosticSlot &slot = m.diagnostics[1];
        slot.kind = u"Výměna oleje"_s;
        slot.period = 500;
        slot.tolerance = 50;
        slot.lastState = 1000;
        slot.daysPerPeriod = 50;
        slot.lastNumber = 7;
        PlanWork w = work(at(2024, 3, 10), 30);
        if (c.coveredByLevelThree) {
            PlanItem higher;
            higher.kind = u"Generálka"_s;
            // At 1520 the higher item lies within the tolerance of 50 around 1500, so the lower
            // item is dropped. Its number 8 stays unused and the next item still gets 9.
            higher.copies.insert(u"PlanStavDg"_s, 1520.0);
            w.items.push_back(higher);
            m.diagnostics[2].kind = u"Generálka"_s;
            // A last state and period this high keep the level-3 slot from planning anything
            // itself, so the item put in by hand is the only one of its kind.
            m.diagnostics[2].period = 100000;
            m.diagnostics[2].lastState = 100000;
        }
        DiagnosticSlots::PlanujDiagnostikyNew(m, at(2024, 3, 10), w);
        std::vector<QString> dates;
        std::vector<quint32> numbers;
        for (const PlanItem &i : w.items) {
            // The higher item put in by hand is still in the list and does not belong to the slot
            // under test.
            if (i.kind != slot.kind)
                continue;
            dates.push_back(text(i.planned));
            numbers.push_back(i.number);
            EXPECT_EQ(i.level, 2);
            EXPECT_EQ(i.control, u"DG"_s);
            EXPECT_NE(i.kindType, u"Stupnovita"_s) << "never taken for a stepped row";
        }
        EXPECT_EQ(dates, c.dates);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(w.machineChanges.value(u"PocPla2"_s).toInt(), c.count);
        // Counts what the run planned for the level, so the level-3 item that was there beforehand
        // adds nothing.
        EXPECT_EQ(w.machineChanges.value(u"PocPla3"_s).toInt(), 0);
        // Without a daily increase the run derives one, 500 over 50 days, and hands it back with
        // the machine's changes.
        if (c.daily == 0)
            EXPECT_EQ(w.machineChanges.value(u"PrDenNapoc"_s).toDouble(), 10.0);
    }
}

} // namespace
