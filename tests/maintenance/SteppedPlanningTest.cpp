/*
 * Runs the planning classes on small hand-built machines and compares the items they produce with
 * dates, numbers and states worked out by hand. A PlanWork carries the settings in and, after a
 * run, the items, log lines and matched stops out, so a test fills it first, runs the planner on
 * it and only then reads it. NextRowMarking and VinsleyPlan take plain rows instead and return
 * their answer. Days go in as offsets added to a fixed today and come back through offset(), which
 * keeps the expected values small.
 */
#include "core/planitems/DayValue.h"
#include "maintenance/planning/NextRowMarking.h"
#include "maintenance/planning/PreliminaryDiagnostics.h"
#include "maintenance/planning/SteppedLevelLoop.h"
#include "maintenance/planning/VinsleyPlan.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

using namespace maintenance::planning;
using namespace Qt::StringLiterals;

namespace {

// Today is 26 March 2024; offsets are days from it.
const double today = core::planitems::DayValue::fromDate(QDate(2024, 3, 26));

// Passes today in through the settings, so the expected dates hold on whatever day the test runs.
// The flag cip changes the date on which an included occurrence and its includer meet.
PlanWork work(int horizon = 365, bool cip = false)
{
    PlanWork w;
    w.settings.today = today;
    w.settings.horizonDays = horizon;
    w.settings.planByCip = cip;
    w.machine = u"M1"_s;
    w.machineName = u"Lis"_s;
    return w;
}

// The argument last is an offset from today and may be negative; before and after are the days of
// tolerance on either side of a due day.
StepLevel level(const QString &kind, double last, quint32 interval, int before = 0, int after = 0,
                quint32 number = 0)
{
    // Filled by position, and number comes third here though it is the last parameter. Swapping
    // two fields of the same type in StepLevel would still compile and mix up their values.
    return {kind, today + last, number, interval, before, after};
}

std::vector<PlanItem> ofKind(const PlanWork &w, const QString &kind)
{
    std::vector<PlanItem> items;
    for (const PlanItem &i : w.items)
        if (i.kind == kind)
            items.push_back(i);
    // With a last number of 0, index n then holds number n + 1, which the index-based checks below
    // rely on.
    std::sort(items.begin(), items.end(),
              [](const PlanItem &a, const PlanItem &b) { return a.number < b.number; });
    return items;
}

double offset(double day)
{
    return day - today;
}

TEST(SteppedLevelLoopTest, ALowerLevelIsSkippedWhereTheHigherFallsAndNumbersRunOn)
{
    StepSeries s;
    // Both levels start from today, so every third due day of L1, such as 90 or 180, is also a due
    // day of L2.
    s.levels[0] = level(u"L1"_s, 0, 30);
    s.levels[1] = level(u"L2"_s, 0, 90);
    PlanWork w = work();
    SteppedLevelLoop(s, {}, w).run();

    std::vector<double> higher;
    for (const PlanItem &i : ofKind(w, u"L2"_s)) {
        higher.push_back(offset(i.date));
        EXPECT_FALSE(i.skipped);
        EXPECT_EQ(i.kindType, u"Stupnovita"_s);
        EXPECT_EQ(i.control, u"KAL"_s);
    }
    EXPECT_EQ(higher, (std::vector<double>{90, 180, 270, 360}));

    const std::vector<PlanItem> lower = ofKind(w, u"L1"_s);
    // Twelve items fall on days 30 to 360, and one more on day 390.
    ASSERT_EQ(lower.size(), 13u);
    for (size_t n = 0; n < lower.size(); ++n) {
        SCOPED_TRACE(n);
        const PlanItem &i = lower[n];
        // A skipped occurrence uses up its number like a performed one.
        EXPECT_EQ(i.number, n + 1) << "no gaps";
        EXPECT_EQ(offset(i.date), 30.0 * double(n + 1));
        // Item 3 (n = 2) is due on day 90 and gives way to L2 number 3 / 3 = 1; item 12 on day 360
        // gives way to number 4. Item 13 on day 390 meets no L2 item.
        const bool skipped = (n + 1) % 3 == 0 && n < 12;
        EXPECT_EQ(i.skipped, skipped);
        EXPECT_EQ(i.afterKind, skipped ? u"L2"_s : QString());
        EXPECT_EQ(i.afterNumber, skipped ? quint32((n + 1) / 3) : 0u);
    }
    EXPECT_GT(offset(lower.back().date), 365) << "the first level-1 item after the others";
}

TEST(SteppedLevelLoopTest, AnIncludedOccurrenceAndItsIncluderMeetOnOneDate)
{
    struct Case
    {
        const char *what;
        bool cip;
        double lastLower; // level 1 every 30 days, tolerance 2 either side
        double date, earliest, latest;
    };
    // L2 is due on day 90 with the window 85 to 95, and the third L1 item on day lastLower + 90
    // with two days either side. So -2 gives 88 with 86 to 90, and 3 gives 93 with 91 to 95. Only
    // the last two cases differ in the rule alone: without CIP the pair takes day 95, with it day
    // 93.
    const Case cases[] = {
        {"due 88 inside the window 85-95: the middle of 86-90", false, -2, 88, 86, 90},
        {"due 93 after the higher one's date: its latest day", false, 3, 95, 95, 95},
        {"due 93 under CIP: the middle of 91-95", true, 3, 93, 91, 95},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        StepSeries s;
        s.levels[0] = level(u"L1"_s, c.lastLower, 30, 2, 2);
        s.levels[1] = level(u"L2"_s, 0, 90, 5, 5);
        PlanWork w = work(365, c.cip);
        SteppedLevelLoop(s, {}, w).run();
        const PlanItem higher = ofKind(w, u"L2"_s).front();
        const std::vector<PlanItem> lower = ofKind(w, u"L1"_s);
        // Picks the L1 item absorbed by the first L2 item; later pairs depend on where this one
        // landed.
        const auto skipped = std::find_if(lower.begin(), lower.end(), [](const PlanItem &i) {
            return i.skipped && i.afterNumber == 1;
        });
        ASSERT_NE(skipped, lower.end());
        EXPECT_EQ(skipped->number, 3u);
        // The includer moves as well: in the first case L2 leaves its own day 90 for 88, and both
        // items carry the same narrowed window.
        for (const PlanItem *i : {&higher, &*skipped}) {
            EXPECT_EQ(offset(i->date), c.date);
            EXPECT_EQ(offset(i->planned), c.date);
            EXPECT_EQ(offset(i->earliest), c.earliest);
            EXPECT_EQ(offset(i->latest), c.latest);
        }
        // Index 3 is item 4. In the second case it falls on 95 + 30 = 125, not on 93 + 30 = 123.
        EXPECT_EQ(offset(lower[3].date), c.date + 30) << "the level counts on from there";
    }
}

TEST(SteppedLevelLoopTest, AHandMovedItemComesBackUnderItsNumberAndTheLevelCountsFromIt)
{
    StepSeries s;
    s.levels[0] = level(u"L1"_s, 0, 30);
    PlanWork w = work(120);
    PlanStop moved;
    // A stop whose kind equals its byKind stands for the item's own move, not for a dependent's.
    moved.kind = moved.byKind = u"L1"_s;
    moved.date = moved.earliest = moved.latest = moved.changed = today + 65;
    moved.before = today + 60;
    // Number 2 is the occurrence due on day 60, the day given in before.
    moved.byNumber = moved.formerNumber = 2;
    moved.byLevel = 1;
    w.stops.push_back(moved);
    SteppedLevelLoop(s, {}, w).run();
    const std::vector<PlanItem> items = ofKind(w, u"L1"_s);
    ASSERT_GE(items.size(), 3u);
    // The date stays on the computed day 60, while planned and changed show the day chosen by
    // hand.
    EXPECT_EQ(offset(items[1].date), 60);
    EXPECT_EQ(offset(items[1].changed), 65);
    EXPECT_EQ(offset(items[1].before), 60);
    EXPECT_EQ(offset(items[1].planned), 65);
    // Counted from the moved day: 65 + 30, where the unmoved item would give 90.
    EXPECT_EQ(offset(items[2].date), 95);
    EXPECT_EQ(w.stops.front().number, 2u) << "the stop is closed";
}

TEST(SteppedLevelLoopTest, RefusedSeriesLogOneLineAndRandomSettingsAlwaysEnd)
{
    StepSeries zero;
    // An interval of 0 would never advance the due day, so the series must be refused before any
    // item is written.
    zero.levels[0] = level(u"L1"_s, 0, 0);
    PlanWork refused = work();
    SteppedLevelLoop(zero, {}, refused).run();
    EXPECT_TRUE(refused.items.empty());
    ASSERT_EQ(refused.log.size(), 1);
    EXPECT_TRUE(refused.log.front().contains(u"M1"_s) && refused.log.front().contains(u"L1"_s));

    // The fixed seed makes a failing round repeatable; SCOPED_TRACE names the round.
    QRandomGenerator random(78);
    const quint32 intervals[] = {0, 1, 2, 7, 30, 91, 365, 5000};
    const int tolerances[] = {0, 1, 5, 60, 255};
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        StepSeries s;
        for (int n = 0; n < 5; ++n) {
            StepLevel &l = s.levels[size_t(n)];
            // Empty kinds, last dates of 0, zero intervals and tolerances wider than the interval
            // are all mixed in. The upper limit of bounded() is exclusive, so offsets run from
            // -800 to 799.
            l.kind = random.bounded(6) == 0 ? QString() : u"K%1"_s.arg(n + 1);
            l.lastDate = random.bounded(8) == 0 ? 0 : today + random.bounded(-800, 800);
            l.interval = intervals[random.bounded(8)];
            l.toleranceEarlier = tolerances[random.bounded(5)];
            l.toleranceLater = tolerances[random.bounded(5)];
            l.lastNumber = quint32(random.bounded(1000));
        }
        PlanWork w = work(int(random.bounded(1096)), random.bounded(2) == 1);
        for (int k = random.bounded(4); k > 0; --k) {
            PlanStop stop;
            stop.kind = stop.byKind = u"K%1"_s.arg(random.bounded(1, 6));
            stop.date = stop.earliest = stop.latest = stop.changed =
                today + random.bounded(-100, 400);
            stop.formerNumber = stop.byNumber = quint32(random.bounded(1, 1200));
            w.stops.push_back(stop);
        }
        SteppedLevelLoop(s, {}, w).run();
        // Getting here already shows that the loop ended; the cap holds even for a daily interval
        // over three years.
        EXPECT_LE(w.items.size(), size_t(SteppedLevelLoop::maxItems));
        // A dated lowest level without an interval gives exactly one line, whatever the other
        // levels hold. Other rounds make no claim about the log.
        if (s.levels[0].lastDate != 0 && s.levels[0].interval == 0) {
            EXPECT_EQ(w.log.size(), 1);
        }
    }
}

TEST(PreliminaryDiagnosticsTest, ItemsFallOnTheReadingsThatReachTheNextDueState)
{
    struct Case
    {
        const char *what;
        QString type;
        bool limit;
        bool shutdowns;
        double period;
        std::vector<double> dates; // offsets of the items
        std::vector<double> states;
        int logLines;
    };
    // The base state is 1000, and 200 a day gives 1200, 1400, 1600, 1800 and 2000. The due states
    // 1500 and 2000 are thus reached on days 3 and 5, and each item carries its due state, not the
    // 1600 read on day 3.
    const Case cases[] = {
        {"two periods over five readings",
         u"Nestupnovita"_s,
         false,
         false,
         500,
         {3, 5},
         {1500, 2000},
         0},
        {"a repair gets one item", u"Oprava"_s, false, false, 500, {3}, {1500}, 0},
        {"a limit kind gets none", u"Nestupnovita"_s, true, false, 500, {}, {}, 0},
        {"the shutdown from day 2 takes the item within 1 day",
         u"Oprava"_s,
         false,
         true,
         500,
         {2},
         {1500},
         0},
        {"no period: nothing and one line", u"Nestupnovita"_s, false, false, 0, {}, {}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PreliminaryDiagnostics::Input input;
        PreliminaryDiagnostics::Kind linked;
        linked.kind = u"Mazání"_s;
        linked.control = u"DG"_s;
        PreliminaryDiagnostics::Kind k;
        k.kind = u"Předběžná"_s;
        k.linkedKind = u"Mazání"_s;
        k.control = u"DGP"_s;
        k.diagnostic = u"ZDVIHY"_s;
        k.type = c.type;
        k.lastNumber = 7;
        k.period = c.period;
        k.tolerance = 50;
        k.daysPerPeriod = 50;
        k.toleranceDays = 1;
        k.limit = c.limit;
        k.byShutdowns = c.shutdowns;
        input.kinds = {linked, k};
        // Lies between the reading of day 0 and that of day 1, so only the readings of 200 come
        // after it.
        input.lastReading = today + 0.5;
        // The reading of the last real day is no forecast.
        input.readings[u"ZDVIHY"_s] = {{today, 900}};
        for (int d = 1; d <= 5; ++d)
            input.readings[u"ZDVIHY"_s].push_back({today + d, 200});
        // Day 3 is already inside this shutdown, yet the item with its one day of tolerance is
        // drawn to the first day, 2.
        input.shutdowns = {{today + 2, today + 10}};
        PlanWork w = work();
        w.settings.planShutdowns = true;
        // The linked kind's latest planned item is the base, not its older one.
        for (const auto &[date, state] : {std::pair{-30.0, 500.0}, {-10.0, 1000.0}}) {
            PlanItem planned;
            planned.kind = u"Mazání"_s;
            planned.planned = today + date;
            planned.copies.insert(u"PlanStavDg"_s, state);
            w.items.push_back(planned);
        }
        PreliminaryDiagnostics::PlanujPredbezneDiagnostiky(input, w);
        std::vector<double> dates, states;
        // Numbering goes on from lastNumber 7.
        quint32 number = 8;
        for (const PlanItem &i : ofKind(w, u"Předběžná"_s)) {
            dates.push_back(offset(i.planned));
            states.push_back(i.copies.value(u"PlanStavDg"_s).toDouble());
            EXPECT_EQ(i.number, number++);
            EXPECT_EQ(i.level, 0);
            // Expected for the repair case too, whose input type is Oprava.
            EXPECT_EQ(i.kindType, u"Nestupnovita"_s);
        }
        EXPECT_EQ(dates, c.dates);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(w.log.size(), c.logLines);
        // Index 1 is the place of the preliminary kind in input.kinds. The last date and state are
        // taken over from the linked kind even when no item is planned.
        const QVariantMap changes = w.kindChanges[1];
        EXPECT_EQ(core::planitems::DayValue::fromVariant(changes.value(u"PoslUdrzba"_s)),
                  today - 10);
        EXPECT_EQ(changes.value(u"PoslStavDg"_s).toDouble(), 1000.0);
        if (!c.dates.empty()) {
            EXPECT_EQ(changes.value(u"PocPlan"_s).toInt(), int(c.dates.size()));
            EXPECT_EQ(changes.value(u"PrDenNapoc"_s).toDouble(), 10.0) << "500 over 50 days";
        } else {
            EXPECT_FALSE(changes.contains(u"PocPlan"_s));
        }
    }
}

// The defaults describe a calibration-controlled step row of series 0, so a test spells out only
// what differs.
PlanItem row(const QString &kind, quint32 number, int series = 0,
             const QString &type = u"Stupnovita"_s, const QString &control = u"KAL"_s)
{
    PlanItem i;
    i.kind = kind;
    i.number = number;
    i.series = series;
    i.kindType = type;
    i.control = control;
    return i;
}

TEST(NextRowMarkingTest, TheFirstRowOfEachSeriesAndKindIsMarked)
{
    // In plan order (DatumP, then PC).
    const std::vector<PlanItem> rows = {
        row(u"Slot"_s, 4, 0, u"Stupnovita"_s, u"DG"_s), // a diagnostic slot: never
        row(u"R1"_s, 11, 2),
        row(u"L1"_s, 4),
        row(u"L1"_s, 5),
        row(u"mazání"_s, 3, 0, u"Nestupnovita"_s),
        row(u"R1"_s, 12, 2),
    };
    // The result holds indexes into rows: first series 0, though it is not in the list, then the
    // listed series, then the kinds. Series 2 is listed twice but marked once, series 3 and
    // Čištění have no row and add nothing, and mazání matches without regard to case.
    EXPECT_EQ(NextRowMarking::chosen(rows, {2, 2, 3}, {u"Mazání"_s, u"Čištění"_s}),
              (std::vector<size_t>{2, 1, 4}));
    // Unlike the kind names, the type is compared with case, so this row is not chosen.
    EXPECT_TRUE(NextRowMarking::chosen({row(u"L1"_s, 1, 0, u"stupnovita"_s)}, {}, {}).empty());
}

TEST(VinsleyPlanTest, TheNextLevelThreeAndTwoAreAlwaysThere)
{
    MachineSettings m;
    m.number = u"TZ-1"_s;
    m.own.levels[1] = level(u"L2"_s, 0, 30, 2, 2, 4);
    m.own.levels[2] = level(u"L3"_s, 0, 90, 5, 5, 1);
    struct Case
    {
        const char *what;
        QString machine;
        int levelThreeInterval;
        std::vector<PlanItem> rows;
        std::vector<int> added; // levels
    };
    // The level 2 window is 28 to 32 and the level 3 window 85 to 95, well apart. An interval of
    // 37 moves the latter to 32 to 42; the shared day 32 is enough to leave level 2 out.
    const Case cases[] = {
        {"neither present, windows apart", u"TZ-1"_s, 90, {}, {3, 2}},
        {"lower-case prefix", u"tz-1"_s, 90, {}, {}},
        {"both present", u"TZ-1"_s, 90, {row(u"L3"_s, 2), row(u"L2"_s, 5)}, {}},
        {"level 3 only in a further series", u"TZ-1"_s, 90, {row(u"L3"_s, 2, 1)}, {3, 2}},
        {"windows touch: no level 2", u"TZ-1"_s, 37, {row(u"L3"_s, 2)}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m.number = c.machine;
        m.own.levels[2].interval = quint32(c.levelThreeInterval);
        std::vector<int> levels;
        for (const PlanItem &i : VinsleyPlan::missing(m, c.rows)) {
            levels.push_back(i.level);
            // One past the last numbers set above, 1 for level 3 and 4 for level 2.
            EXPECT_EQ(i.number, i.level == 3 ? 2u : 5u);
        }
        EXPECT_EQ(levels, c.added);
    }
}

} // namespace
