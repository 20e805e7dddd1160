/*
 * Checks the calendar and worker views of the maintenance plan. The plain tests feed rules such as
 * day frames, move dates, paging, row colours and shift choice with literal values. The
 * PlanCalendarDataTest cases run against a database that the fixture fills with machines, a user
 * and a worker; each then adds its plan items and worker rows, calls the code under test and reads
 * the tables back. Plan items are identified by machine, kind and number together, and worker rows
 * refer to them by the same three values, so a test has to write matching keys in both tables.
 */
#include "ModuleFixture.h"

#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "maintenance/planning/PlanMarker.h"
#include "maintenance/planview/MultiDayRecords.h"
#include "maintenance/planview/PersonalPlanRows.h"
#include "maintenance/planview/SchedulerPaging.h"
#include "maintenance/planview/WorkerPlanning.h"
#include "maintenance/planview/WorkerSchedule.h"
#include "maintenance/planview/calendar/CalendarDayFrames.h"
#include "maintenance/planview/calendar/CalendarItems.h"
#include "maintenance/planview/calendar/CalendarMove.h"
#include "maintenance/planview/calendar/CalendarMoveRules.h"
#include "maintenance/planview/calendar/CalendarWorkerHours.h"
#include "maintenance/planview/calendar/CalendarWorkers.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace maintenance::planview;
using namespace maintenance::planview::calendar;

namespace {

QDate may(int day)
{
    return QDate(2025, 5, day);
}

TEST(CalendarDayFramesTest, TheHighestCountReachedChoosesTheFrame)
{
    // Each pair is a count and its colour. The highest count that has been reached wins: 4 items
    // are past 3 but short of 5 and get 12, and 40 items stay with the last one.
    const CalendarDayFrames frames({{{1, 11}, {3, 12}, {5, 13}, {8, 14}, {12, 15}}});
    const struct
    {
        int items;
        std::optional<qint32> colour;
    } cases[] = {{0, std::nullopt}, {1, 11}, {2, 11},  {4, 12},
                 {7, 13},           {8, 14}, {12, 15}, {40, 15}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.items);
        EXPECT_EQ(frames.colour(c.items), c.colour);
    }
    EXPECT_EQ(CalendarDayFrames().colour(50), std::nullopt) << "no settings, no frames";
    EXPECT_EQ(CalendarDayFrames::width(CalendarViewKind::Month), 5);
    EXPECT_EQ(CalendarDayFrames::width(CalendarViewKind::Week), 5);
    EXPECT_EQ(CalendarDayFrames::width(CalendarViewKind::Year), 3);
}

TEST(CalendarDayFramesTest, AMultiDayItemCountsOnEveryDayItCoversInsideTheRange)
{
    // Both ends of a span count, so 03.05. has two items. The span into June is cut at the end of
    // the range and still counts on 30.05. and 31.05. A span without dates adds nothing.
    const QHash<QDate, int> days = CalendarDayFrames::perDay(
        {{may(2), may(5)}, {may(3), may(3)}, {may(30), QDate(2025, 6, 2)}, {{}, {}}}, may(1),
        may(31));
    EXPECT_EQ(days.value(may(1)), 0);
    EXPECT_EQ(days.value(may(2)), 1);
    EXPECT_EQ(days.value(may(3)), 2);
    EXPECT_EQ(days.value(may(5)), 1);
    EXPECT_EQ(days.value(may(6)), 0);
    EXPECT_EQ(days.value(may(31)), 1);
    // Asks for the key itself, because value() would return 0 for a missing day as well.
    EXPECT_FALSE(days.contains(QDate(2025, 6, 1))) << "days past the range are not counted";
}

TEST(CalendarWorkerHoursTest, OverPlannedDaysAreMarkedInTheUsersLocale)
{
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const struct
    {
        double available, planned;
        // A reference is enough here: both locales are declared before the table and outlive it.
        const QLocale &locale;
        // The marks appear once planned exceeds available, so 8 of 8 stays plain. Hours have at
        // most two decimals, 2.256 becoming 2.26, and no thousands separator.
        QString text;
    } cases[] = {
        {7.5, 9, czech, u"[7,5/9h!!!]"_s}, {7.5, 9, english, u"[7.5/9h!!!]"_s},
        {8, 8, czech, u"[8/8h]"_s},        {8, 2.256, english, u"[8/2.26h]"_s},
        {0, 0, english, u"[0/0h]"_s},      {1234.5, 0, english, u"[1234.5/0h]"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(CalendarWorkerHours::text({c.available, c.planned}, c.locale), c.text);
    }
}

TEST(CalendarMoveRulesTest, DatesOfAMove)
{
    const QTime eight(8, 0);
    const auto at = [eight](QDate day) { return QDateTime(day, eight); };
    // The fields in order are start, finish, planned day, changed day, first planned day and
    // notice day. The last is three days before the planned one, matching the 3 passed to moved()
    // below.
    const ItemDates planned{at(may(10)), QDateTime(may(10), QTime(10, 0)), may(10), {}, {}, may(7)};
    // Serves both as the expected result of the first move and as the starting point of the next
    // two. A second move must keep 10.05. as the first day and not replace it with 14.05.
    const ItemDates changed{
        at(may(14)), QDateTime(may(14), QTime(10, 0)), may(14), may(14), may(10), may(11)};
    const struct
    {
        const char *what;
        ItemDates before;
        QDateTime to;
        ItemDates after;
        // True whenever the day changes, including a move back to the first planned day, which
        // clears the changed and first dates. A move within the day keeps the two-hour length,
        // 13:00 to 15:00, and needs no new planning. The move by a month has the same day number,
        // 10, so it checks that whole dates are compared.
        bool replan;
    } cases[] = {
        {"to another day: changed, first date kept, reported DniPred ahead", planned, at(may(14)),
         changed, true},
        {"back to the first planned date: changed and first dates go",
         changed,
         at(may(10)),
         {at(may(10)), QDateTime(may(10), QTime(10, 0)), may(10), {}, {}, may(7)},
         true},
        {"a changed item moved again keeps its first date",
         changed,
         at(may(20)),
         {at(may(20)), QDateTime(may(20), QTime(10, 0)), may(20), may(20), may(10), may(17)},
         true},
        {"the same day at another time: only the times",
         planned,
         QDateTime(may(10), QTime(13, 0)),
         {QDateTime(may(10), QTime(13, 0)),
          QDateTime(may(10), QTime(15, 0)),
          may(10),
          {},
          {},
          may(7)},
         false},
        {"by exactly a month",
         planned,
         at(QDate(2025, 6, 10)),
         {at(QDate(2025, 6, 10)), QDateTime(QDate(2025, 6, 10), QTime(10, 0)), QDate(2025, 6, 10),
          QDate(2025, 6, 10), may(10), QDate(2025, 6, 7)},
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const CalendarMoveRules::Result result = CalendarMoveRules::moved(c.before, c.to, 3);
        EXPECT_EQ(result.dates, c.after);
        EXPECT_EQ(result.replan, c.replan);
    }
}

// Five workers to a page: a step never runs a page past the last worker nor
// before the first; every worker on one page does not move.
TEST(SchedulerPagingTest, PagesStayWithinTheWorkers)
{
    using Step = SchedulerPaging::Step;
    // With 12 workers and 5 to a page the last possible first worker is 12 - 5 = 7. A page on from
    // 5 would be 10 and stops at 7; a page back from 1 stops at 0. Four workers fit on one page,
    // so it stays at 0. A page size of 0 also gives 0, whatever the position was.
    const struct
    {
        int first, count, perPage;
        Step step;
        int expected;
    } cases[] = {
        {0, 12, 5, Step::Next, 1},         {0, 12, 5, Step::NextPage, 5},
        {5, 12, 5, Step::NextPage, 7},     {7, 12, 5, Step::Next, 7},
        {6, 12, 5, Step::PreviousPage, 1}, {1, 12, 5, Step::PreviousPage, 0},
        {0, 12, 5, Step::Previous, 0},     {0, 4, 5, Step::NextPage, 0},
        {3, 12, 0, Step::Next, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " of " << c.count << " by " << c.perPage
                                        << ", step " << int(c.step));
        EXPECT_EQ(SchedulerPaging::moved(c.first, c.count, c.perPage, c.step), c.expected);
    }
    // Position 9 lies past the end of six workers; the last full page starts at 6 - 5 = 1.
    EXPECT_EQ(SchedulerPaging::clamped(9, 6, 5), 1) << "fewer workers on a new day";
}

TEST(PersonalPlanRowsTest, DueWarnedAndFinishedRows)
{
    const QDate today = may(10);
    PersonalPlanRows::Colours colours;
    // The third day ahead still belongs to the warning: from 10.05. that is 13.05., while 14.05.
    // is plain.
    colours.warningDays = 3;
    colours.due = 1, colours.dueFont = 11, colours.warned = 2, colours.warnedFont = 12;
    using Kind = PersonalPlanRows::Look::Kind;
    const struct
    {
        const char *what;
        QDate planned;
        // Finished work is decided before the date, so a row due today loses its colour and bold
        // font once the work is done.
        bool finished;
        Kind kind;
        qint32 background;
    } cases[] = {
        {"due today", may(10), false, Kind::Due, 1},
        {"overdue", may(2), false, Kind::Due, 1},
        {"within the warning days", may(13), false, Kind::Warned, 2},
        {"later", may(14), false, Kind::Plain, 0},
        {"work finished, whatever the date", may(10), true, Kind::FinishedWork, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PersonalPlanRows::Row row;
        row.planned = c.planned;
        row.finishedWork = c.finished;
        const PersonalPlanRows::Look look = PersonalPlanRows::look(row, colours, today);
        EXPECT_EQ(look.kind, c.kind);
        EXPECT_EQ(look.background, c.background);
        EXPECT_EQ(look.bold, c.kind == Kind::Due || c.kind == Kind::Warned);
    }
}

TEST(WorkerScheduleTest, TheOverviewsShiftIsTheCurrentOneElseTheNextOfToday)
{
    using Row = WorkerSchedule::ShiftRow;
    // The rows are not in order of time, so the choice cannot rest on their position alone.
    const std::vector<Row> rows{{QTime(6, 0), QTime(14, 0), 1, u"A"_s},
                                {QTime(22, 0), QTime(6, 0), 3, u"C"_s},
                                {QTime(14, 0), QTime(22, 0), 2, u"B"_s}};
    const struct
    {
        // At 14:00 the morning shift still counts, as its end belongs to it. At 05:00 the night
        // shift of this day has not begun, since it starts at 22:00, so the next one is the 06:00
        // shift and not the 22:00 row that runs to 06:00.
        QTime now;
        std::optional<QString> team;
        bool crosses;
    } cases[] = {{QTime(23, 30), u"C"_s, true},
                 {QTime(7, 0), u"A"_s, false},
                 {QTime(14, 0), u"A"_s, false},
                 {QTime(5, 0), u"A"_s, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.now.toString().toStdString());
        const auto shift = WorkerSchedule::shiftOf(rows, QDateTime(may(10), c.now));
        // Checked before the dereference in the next line, which needs both values to be there.
        ASSERT_EQ(shift.has_value(), c.team.has_value());
        EXPECT_EQ(shift->team, *c.team);
        EXPECT_EQ(shift->crossesMidnight, c.crosses);
    }
    // At 13:00 with only the 14:00 and 22:00 shifts still to come: 14:00's.
    const auto later =
        WorkerSchedule::shiftOf({rows[1], rows[2]}, QDateTime(may(10), QTime(13, 0)));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->team, u"B"_s);
    // An end at 00:00 means the midnight that closes the day, so it falls at the start of the next
    // one.
    EXPECT_EQ(WorkerSchedule::endOf(may(10), {QTime(22, 0), QTime(0, 0)}), may(11).startOfDay());
}

// Machines M1 and O'Neil-1 with plan items, workers and their available time.
class PlanCalendarDataTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // The base class may skip the test; the rest of the setup must then not touch the
        // database.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Param"_s, u"Plan"_s, u"PlanProfs"_s, u"PlanPrac"_s, u"Stroje"_s,
                      u"StupneUdrzby"_s, u"Pracovnici"_s, u"PracDispCas"_s, u"Hlaseni"_s,
                      u"StrojeProf"_s, u"KalVyj"_s, u"Udrzby"_s, u"UdrzbyPrac"_s});
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 1}, {u"JMENOUIS"_s, u"JANA"_s}, {u"TypUIS"_s, 1}});
        insertRow(u"Param"_s, {{u"FormEditor"_s, false}});
        // Parent of the next machine through ID 1, which the caption with the parent machine
        // needs.
        insertRow(u"Stroje"_s,
                  {{u"ID"_s, 1}, {u"EvidCislo"_s, u"LINKA"_s}, {u"Nazev"_s, u"Linka"_s}});
        insertRow(
            u"Stroje"_s,
            {{u"ID"_s, 2}, {u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"ParentID"_s, 1}});
        insertRow(u"Stroje"_s,
                  {{u"ID"_s, 3}, {u"EvidCislo"_s, u"O'Neil-1"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Revize"_s}, {u"Interval"_s, 30}, {u"DniPred"_s, 3}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 7}, {u"Jmeno"_s, u"Eva"_s}, {u"Prijmeni"_s, u"Malá"_s}});
        dm = &modules->create<core::modules::TDM>();
        // Needs the user row with code 1 inserted above.
        dm->copyLoggedUser(1);
    }

    // Adds a plan item with usable defaults and returns its ID. Entries in the last argument
    // replace defaults of the same name or add columns, so a test names only what differs. The ID
    // is read back as the highest in the table, which holds as long as IDs rise and nobody else
    // inserts.
    qint64 item(const QString &machine, const QString &kind, int pc, QDate day,
                QVariantMap more = {})
    {
        QVariantMap row{{u"EvidCisloStroje"_s, machine},
                        {u"DruhUdrzby"_s, kind},
                        {u"PC"_s, pc},
                        {u"DatumP"_s, day.startOfDay()},
                        {u"TypUdr"_s, u"Stupnovita"_s},
                        {u"JeVynech"_s, false},
                        {u"ImplHodin"_s, 1.5},
                        {u"Caption"_s, machine},
                        {u"Nazev"_s, u"Stroj"_s}};
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            row.insert(it.key(), it.value());
        insertRow(u"Plan"_s, row);
        return scalar(u"SELECT MAX(ID) FROM Plan"_s).toLongLong();
    }

    // Returns the module's plan list as the calendar expects it: open, and filtered so that
    // omitted items do not show. It is opened on the first call only; the filter is set again on
    // each call.
    core::data::TableDataset &list()
    {
        core::data::TableDataset &plan = dm->fftPlan;
        if (!plan.isActive())
            plan.open();
        plan.setFilterText(u"JeVynech = false"_s);
        plan.setFiltered(true);
        return plan;
    }

    // Reduces the items found to machine/number and sorts them, so the checks do not depend on the
    // order of the list.
    QStringList shown(const CalendarItems::Query &query)
    {
        QStringList items;
        for (const CalendarItem &i : CalendarItems::read(list(), query))
            items << i.machine + u'/' + QString::number(i.pc);
        items.sort();
        return items;
    }

    // Points to the module created through modules in SetUp; the fixture does not delete it.
    core::modules::TDM *dm = nullptr;
};

TEST_P(PlanCalendarDataTest, TheDaysItemsFollowTheListAndTheChosenWorker)
{
    item(u"M1"_s, u"Revize"_s, 1, may(10));
    // Start and finish make this item cover 12.05. to 14.05., so a query for 14.05. alone has to
    // find it although its planned day is the 12th.
    item(u"M1"_s, u"Revize"_s, 2, may(12),
         {{u"DatumStart"_s, QDateTime(may(12), QTime(6, 0))},
          {u"DatumFinish"_s, QDateTime(may(14), QTime(14, 0))}});
    item(u"O'Neil-1"_s, u"Revize"_s, 1, may(13));
    // Marked as omitted, so the filter in list() hides it; it must not turn up in any of the
    // results below.
    item(u"O'Neil-1"_s, u"Revize"_s, 2, may(13), {{u"JeVynech"_s, true}});
    item(u"M1"_s, u"Revize"_s, 3, QDate(2025, 6, 2));
    // Eva is planned for O'Neil-1/1 and, under another kind's key, for nothing else.
    for (const auto &[machine, kind, pc, hours, day] :
         {std::tuple{u"O'Neil-1"_s, u"Revize"_s, 1, 9.0, 13}, {u"M1"_s, u"Jina"_s, 2, 1.0, 14}})
        insertRow(u"PlanPrac"_s,
                  {{u"IDstroje"_s, machine},
                   {u"IDprof"_s, kind},
                   {u"ProfPC"_s, pc},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, 7},
                   {u"Hodiny"_s, hours},
                   {u"Datum"_s, may(day).startOfDay()}});
    // 7.5 hours available against 9 planned on 13.05. puts the marks on the day's text further
    // down.
    insertRow(u"PracDispCas"_s,
              {{u"OsobniCislo"_s, 7}, {u"Datum"_s, may(13)}, {u"DispCas"_s, 7.5}});

    EXPECT_EQ(shown({may(1), may(31), {}}), (QStringList{u"M1/1"_s, u"M1/2"_s, u"O'Neil-1/1"_s}));
    EXPECT_EQ(shown({may(14), may(14), {}}), (QStringList{u"M1/2"_s})) << "its last day";
    // The worker's second row has the machine and number of M1/2 but another kind. Matching by
    // machine and number alone would wrongly show that item too.
    EXPECT_EQ(shown({may(1), may(31), 7u}), (QStringList{u"O'Neil-1/1"_s}))
        << "machine, kind and number matched together, an apostrophe bound";
    EXPECT_TRUE(shown({may(1), may(31), 8u}).isEmpty());

    const std::vector<CalendarItem> items =
        CalendarItems::read(list(), {may(12), may(12), {}, CalendarItems::Captions::ParentMachine});
    ASSERT_EQ(items.size(), 1u);
    // The minutes come from the default 1.5 planned hours, and the parent's number stands in
    // brackets in front.
    EXPECT_EQ(items[0].caption, u"(LINKA) M1 (Revize) 90min"_s);
    EXPECT_EQ(items[0].span().first, may(12));
    EXPECT_EQ(items[0].span().last, may(14));

    // Captioned by the item's report: its abbreviation; a report that is gone
    // leaves the caption empty.
    db().exec(u"UPDATE Plan SET PorHlas = 5 WHERE EvidCisloStroje = 'M1' AND PC = 1"_s);
    // No report 6 is inserted, so this item's caption must come out empty, while an item with no
    // report number keeps its plain caption.
    db().exec(u"UPDATE Plan SET PorHlas = 6 WHERE EvidCisloStroje = 'M1' AND PC = 2"_s);
    insertRow(u"Hlaseni"_s,
              {{u"PorHlas"_s, 5}, {u"EvidCislo"_s, u"M1"_s}, {u"ZkratkaHlas"_s, u"Únik oleje"_s}});
    QStringList captions;
    for (const CalendarItem &i :
         CalendarItems::read(list(), {may(1), may(31), {}, CalendarItems::Captions::Report}))
        captions << i.caption;
    // The captions are not sorted, so this also checks the order in which the items are read.
    EXPECT_EQ(captions,
              (QStringList{u"M1 (Revize) Únik oleje"_s, QString(), u"O'Neil-1 (Revize)"_s}));

    const auto days = CalendarWorkerHours::read(db(), 7, may(1), may(31));
    EXPECT_EQ(CalendarWorkerHours::text(days.value(may(13)), QLocale(QLocale::English)),
              u"[7.5/9h!!!]"_s);
    // This row matches no plan item, yet its hour counts: a worker's day adds up his rows without
    // looking for the item.
    EXPECT_DOUBLE_EQ(days.value(may(14)).planned, 1.0);
}

TEST_P(PlanCalendarDataTest, AddingWorkersMakesEmptyOnceAndRemovingTheLastZeroesTheTotals)
{
    // The item is marked JeFixObs, and the profession row created for it has to take the mark
    // over.
    item(u"M1"_s, u"Revize"_s, 1, may(10), {{u"JeFixObs"_s, true}});
    const PlanKey key{u"M1"_s, u"Revize"_s, 1};
    CalendarWorkers workers(db());
    // No profession is given and the item has no profession row yet, so one named Empty is created
    // to hold the worker.
    EXPECT_EQ(workers.add(key, {{7, {}}}), 1);
    EXPECT_EQ(scalar(u"SELECT KodProfs FROM PlanProfs"_s).toString(), u"Empty"_s);
    EXPECT_TRUE(scalar(u"SELECT JeFixObs FROM PlanProfs"_s).toBool());
    EXPECT_EQ(workers.add(key, {{7, {}}}), 0) << "he is there already";
    // ELE adds the second profession row. Worker 9 comes without one and lands on ELE, although
    // Empty was created earlier, so the first row is not the oldest.
    EXPECT_EQ(workers.add(key, {{8, u"ELE"_s}, {9, {}}}), 2);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PlanProfs"_s).toInt(), 2);
    EXPECT_EQ(scalar(u"SELECT KodProfs FROM PlanPrac WHERE OsobniCislo = 9"_s).toString(), u"ELE"_s)
        << "without a profession: the item's first profession row";
    EXPECT_EQ(scalar(u"SELECT PocPrac FROM Plan"_s).toInt(), 3);

    // Written straight to the table, so the item's total still lacks these hours. Only the removal
    // below adds them up again: two workers left at 2.5 make 5.
    db().exec(u"UPDATE PlanPrac SET Hodiny = 2.5"_s);
    std::vector<CalendarWorkers::Row> rows = workers.rows(key);
    // Workers 8 and 9 are not in the table of workers, and their rows are listed all the same.
    ASSERT_EQ(rows.size(), 3u);
    const auto eva =
        std::find_if(rows.begin(), rows.end(), [](const auto &r) { return r.number == 7; });
    ASSERT_NE(eva, rows.end());
    EXPECT_EQ(eva->name, u"Eva Malá"_s);
    workers.remove(key, rows[0].rowId);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT SumaClovHod FROM Plan"_s).toDouble(), 5.0);
    // The loop runs over the list fetched at its start, so deleting rows in the database does not
    // disturb it.
    for (const auto &row : workers.rows(key))
        workers.remove(key, row.rowId);
    EXPECT_EQ(scalar(u"SELECT PocPrac FROM Plan"_s).toInt(), 0);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT SumaClovHod FROM Plan"_s).toDouble(), 0.0);
}

TEST_P(PlanCalendarDataTest, AMoveIsRefusedWhileAnotherSessionRecalculatesThePlan)
{
    const qint64 id = item(u"M1"_s, u"Revize"_s, 1, may(10),
                           {{u"DatumStart"_s, QDateTime(may(10), QTime(8, 0))}});
    // Marks the plan as being recalculated by somebody other than the logged-in user.
    db().exec(u"UPDATE Param SET JeTransPlan = ?, KdoTransPlan = ?"_s, {true, u"Petr"_s});
    CalendarMove move(*modules, [] { return true; });
    const CalendarMove::Outcome refused = move.apply(id, QDateTime(may(14), QTime(8, 0)));
    EXPECT_FALSE(refused.moved);
    EXPECT_EQ(refused.refusal, maintenance::planning::PlanMarker::heldText());
    // A changed date would show that the refused move had written something. An unset column may
    // come back as an invalid or as a null value; both pass.
    EXPECT_FALSE(scalar(u"SELECT DatumZmena FROM Plan"_s).isValid()
                 && !scalar(u"SELECT DatumZmena FROM Plan"_s).isNull());

    // Its mark gone, a move within the day changes only the times.
    db().exec(u"UPDATE Param SET JeTransPlan = ?"_s, {false});
    const CalendarMove::Outcome moved = move.apply(id, QDateTime(may(10), QTime(12, 0)));
    EXPECT_TRUE(moved.moved);
    EXPECT_FALSE(moved.replanned);
    EXPECT_EQ(scalar(u"SELECT DatumStart FROM Plan"_s).toDateTime(),
              QDateTime(may(10), QTime(12, 0)));
    // No item has this ID, which stands for one deleted while the calendar was still showing it.
    EXPECT_EQ(move.apply(id + 100, QDateTime(may(10), QTime(12, 0))).refusal,
              CalendarMove::goneText());
}

TEST_P(PlanCalendarDataTest, AMultiDayRecordOfAMachineOutsideTheUsersRightsIsNotOpened)
{
    createTables({u"StrojeRights"_s});
    // Only user 2 has a row for this machine. User 3 has none and is let in solely as an
    // administrator or when filters narrow his rights.
    insertRow(u"StrojeRights"_s, {{u"EvidCisloStroje"_s, u"O'Neil-1"_s}, {u"KODUIS"_s, 2}});
    const struct
    {
        const char *what;
        int user;
        bool administrator, rightsByFilters;
        bool allowed;
    } cases[] = {
        {"an administrator", 3, true, false, true},
        {"a user whose rights filters narrow his machines", 3, false, true, true},
        {"the table lets him see it", 2, false, false, true},
        {"the table does not", 3, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MultiDayRecords::machineAllowed(db(), c.user, c.administrator, c.rightsByFilters,
                                                  u"O'Neil-1"_s),
                  c.allowed);
    }
}

TEST_P(PlanCalendarDataTest, TheWorkerScheduleShowsColumnsOfAvailableTimeAndTheirWork)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 8}, {u"Jmeno"_s, u"Jan"_s}, {u"Prijmeni"_s, u"Bílý"_s}});
    // Gives the kind its type in the table of kinds. The plan item itself gets the default type
    // from item(), so the repair caption expected below cannot come from that column.
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"Oprava"_s}, {u"Interval"_s, 1}, {u"TypUdr"_s, u"Oprava"_s}});
    const auto available = [this](int worker, QTime from, QTime to, const QString &restriction) {
        insertRow(u"PracDispCas"_s,
                  {{u"OsobniCislo"_s, worker},
                   {u"Datum"_s, may(10)},
                   {u"CasOd"_s, from},
                   {u"CasDo"_s, to},
                   {u"Omezeni"_s, restriction},
                   {u"Team"_s, u"A"_s}});
    };
    // Eva works the morning and the afternoon with a lunch restriction; Jan
    // has a restriction only.
    available(7, QTime(6, 0), QTime(11, 0), {});
    available(7, QTime(11, 0), QTime(11, 30), u"Oběd"_s);
    // An end at 00:00 is the end of the day, so the afternoon span runs from noon to midnight.
    // Between 11:30 and 12:00 there is neither available time nor a restriction.
    available(7, QTime(12, 0), QTime(0, 0), {});
    available(8, QTime(6, 0), QTime(14, 0), u"Školení"_s);
    item(u"M1"_s, u"Oprava"_s, 1, may(10));
    const auto workerRow = [this](const QString &table, const QString &kind, int pc, QTime from,
                                  QTime to) {
        insertRow(table,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, kind},
                   {u"ProfPC"_s, pc},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, 7},
                   {u"Datum"_s, may(10).startOfDay()},
                   {u"CasOd"_s, from},
                   {u"CasDo"_s, to}});
    };
    workerRow(u"PlanPrac"_s, u"Oprava"_s, 1, QTime(22, 0), QTime(0, 0));
    workerRow(u"PlanPrac"_s, u"Revize"_s, 9, QTime(), QTime()); // not on the time axis
    // Number 2 is finished work and becomes a read-only event; number 3 is unfinished and stays
    // editable.
    for (const auto &[pc, unfinished] : {std::pair{2, false}, {3, true}}) {
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"Revize"_s},
                   {u"ProfPC"_s, pc},
                   {u"JeNP"_s, unfinished},
                   {u"DatumZapisu"_s, may(10).startOfDay()}});
        workerRow(u"UdrzbyPrac"_s, u"Revize"_s, pc, QTime(8, 0), QTime(9, 0));
    }

    const WorkerSchedule::Day day = WorkerSchedule::fill(db(), {may(10), false, {}, {7, 8}});
    ASSERT_EQ(day.resources.size(), 1u) << "Jan has a restriction only";
    const WorkerSchedule::Resource &eva = day.resources[0];
    // The surname comes first here, the other way round than in the list of an item's workers.
    EXPECT_EQ(eva.name, u"Malá Eva"_s);
    EXPECT_EQ(eva.work.from, QTime(6, 0));
    // The first span is the column's work time and the afternoon is the only further one. The
    // lunch restriction is not counted among them; it appears as an event.
    ASSERT_EQ(eva.further.size(), 1u);
    EXPECT_TRUE(WorkerSchedule::isWorkTime(eva, QTime(15, 0)));
    // 11:45 lies after the restriction and before the afternoon span, so it is outside the work
    // time.
    EXPECT_FALSE(WorkerSchedule::isWorkTime(eva, QTime(11, 45)));
    QStringList events;
    for (const auto &e : day.events)
        events << u"%1 %2-%3 %4 %5"_s.arg(
            e.caption.section(u"\r\n"_s, -1), e.start.toString(u"hh:mm"_s),
            e.finish.toString(u"d. hh:mm"_s), QString::number(e.colour),
            e.readOnly ? u"ro"_s : u"rw"_s);
    events.sort();
    EXPECT_EQ(events,
              (QStringList{u"Oběd (11:00 - 11:30) 11:00-10. 11:30 12632256 ro"_s,
                           u"Oprava v plánu 22:00-11. 00:00 255 rw"_s,
                           u"Prevence již provedená 08:00-10. 09:00 65280 ro"_s,
                           u"Prevence nedokončená 08:00-10. 09:00 4227327 rw"_s}));
    EXPECT_TRUE(WorkerSchedule::fill(db(), {may(10), false, {}, {8}}).resources.empty());
}

TEST_P(PlanCalendarDataTest, ASpanFitsOneAvailableSpanWholeAndTouchesNoRestriction)
{
    const auto available = [this](int worker, QTime from, QTime to, const QString &restriction) {
        insertRow(u"PracDispCas"_s,
                  {{u"OsobniCislo"_s, worker},
                   {u"Datum"_s, may(10)},
                   {u"CasOd"_s, from},
                   {u"CasDo"_s, to},
                   {u"Omezeni"_s, restriction}});
    };
    available(1, QTime(6, 0), QTime(14, 0), {});
    available(1, QTime(12, 0), QTime(13, 0), u"Porada"_s);
    available(2, QTime(6, 0), QTime(10, 0), {});
    available(2, QTime(10, 0), QTime(14, 0), {});
    // Ends at midnight, which counts as the end of the same day, so 22:00 to 00:00 fits.
    available(3, QTime(20, 0), QTime(0, 0), {});
    // Ends before it starts, so it reaches into the next day. Nothing fits in such a span, not
    // even 23:00 to 23:30.
    available(4, QTime(22, 0), QTime(6, 0), {});
    const WorkerPlanning planning(db());
    const struct
    {
        const char *what;
        quint32 worker;
        QTime from, to;
        bool fits;
        // The end of the available span that the wanted time runs past, for instance 14:00 for
        // 13:30 to 16:00. It stays empty when a restriction is in the way or the worker has no
        // available time.
        QTime overrun;
    } cases[] = {
        {"inside the shift", 1, QTime(8, 0), QTime(8, 30), true, {}},
        {"past its end", 1, QTime(13, 30), QTime(16, 0), false, QTime(14, 0)},
        {"touching the restriction", 1, QTime(10, 0), QTime(13, 0), false, {}},
        {"two adjacent spans do not join", 2, QTime(9, 0), QTime(11, 0), false, QTime(10, 0)},
        {"to midnight", 3, QTime(22, 0), QTime(0, 0), true, {}},
        {"a span across midnight holds nothing", 4, QTime(23, 0), QTime(23, 30), false,
         QTime(6, 0)},
        {"no available time", 9, QTime(8, 0), QTime(9, 0), false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const WorkerPlanning::Fit fit = planning.fits(c.worker, may(10), c.from, c.to);
        EXPECT_EQ(fit.fits, c.fits);
        if (!c.fits)
            EXPECT_EQ(fit.overrunEnd, c.overrun);
    }
    // Midnight as the end counts as 24:00; a plain difference would be negative.
    EXPECT_DOUBLE_EQ(WorkerPlanning::hours(QTime(22, 0), QTime(0, 0)), 2.0);
    EXPECT_EQ(WorkerPlanning::minutes(2.0), 120);
    EXPECT_EQ(WorkerPlanning::minutes(0.0125), 1) << "0.75 min: the nearest";
    // 2.5 minutes become 2 and not 3, because a half goes to the even number.
    EXPECT_EQ(WorkerPlanning::minutes(2.5 / 60), 2) << "a half to the even neighbour";
}

TEST_P(PlanCalendarDataTest, PlanningWorkersFixesTheProfessionMakesTheFirstResponsibleAndRollsUp)
{
    // Both workers get the same profession, so their hours add up in a single profession row.
    db().exec(u"UPDATE Pracovnici SET KodProfs = 'ZAM'"_s);
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 8},
               {u"Prijmeni"_s, u"Bílý"_s},
               {u"Jmeno"_s, u"Jan"_s},
               {u"KodProfs"_s, u"ZAM"_s}});
    // The default 1.5 hours are replaced by none, which makes plannedEnd fall back to half an
    // hour: 08:00 to 08:30.
    item(u"M1"_s, u"Revize"_s, 1, may(10), {{u"ImplHodin"_s, 0.0}});
    const PlanKey key{u"M1"_s, u"Revize"_s, 1};
    WorkerPlanning planning(db());
    const QDateTime start(may(10), QTime(8, 0));
    EXPECT_EQ(planning.plannedEnd(key, start), QDateTime(may(10), QTime(8, 30)));
    planning.plan(key, 7, may(10), QTime(8, 0), QTime(8, 30));
    planning.plan(key, 8, may(10), QTime(9, 0), QTime(10, 0));
    EXPECT_EQ(scalar(u"SELECT ZodOsoba FROM Plan"_s).toInt(), 7) << "the first one";
    // In the worker's row this column is a yes/no mark, while in the plan item it holds the
    // worker's number.
    EXPECT_TRUE(scalar(u"SELECT ZodOsoba FROM PlanPrac WHERE OsobniCislo = 7"_s).toBool());
    EXPECT_TRUE(scalar(u"SELECT JeFixObs FROM Plan"_s).toBool());
    EXPECT_TRUE(scalar(u"SELECT JeFixObs FROM PlanProfs"_s).toBool());
    // Half an hour and one hour roll up to 1.5 hours, stored a second time as 90 minutes.
    EXPECT_DOUBLE_EQ(scalar(u"SELECT Hodiny FROM PlanProfs"_s).toDouble(), 1.5);
    EXPECT_EQ(scalar(u"SELECT Minuty FROM PlanProfs"_s).toInt(), 90);
    EXPECT_EQ(scalar(u"SELECT PocPrac FROM PlanProfs"_s).toInt(), 2);

    // The row to remove is given by worker, day and times, so they have to be the ones it was
    // planned with.
    planning.remove(key, 7, may(10), QTime(8, 0), QTime(8, 30));
    EXPECT_EQ(scalar(u"SELECT PocPrac FROM PlanProfs"_s).toInt(), 1);
    planning.remove(key, 8, may(10), QTime(9, 0), QTime(10, 0));
    EXPECT_TRUE(scalar(u"SELECT ZodOsoba FROM Plan"_s).isNull()) << "no worker left";
    EXPECT_EQ(scalar(u"SELECT PocPrac FROM PlanProfs"_s).toInt(), 0);

    const PlanKey gone{u"M9"_s, u"Revize"_s, 1};
    EXPECT_THROW(planning.plan(gone, 7, may(10), QTime(8, 0), QTime(9, 0)),
                 core::data::DatasetError);
    // Both earlier workers have been removed, so a count of zero shows that the failed call left
    // no row behind.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PlanPrac"_s).toInt(), 0);
}

} // namespace

// The TEST_P cases above run only through this instantiation, once for each backend it supplies.
VELMARIS_INSTANTIATE_BACKENDS(PlanCalendarDataTest);
