/*
 * Follows a daily work report from entry, through linking its rows to plan items, to charging the
 * hours to the plan and withdrawing them again. The fixture stores tools, workers and plan items,
 * and report() writes a header with its rows through the TDMdiag datasets. The returned ReportKey
 * then leads the linking and charging classes to that report. Rows have to be linked before they
 * are charged, and the tests compare the resulting plan, link and report tables by SQL. Charging
 * the same report again must add nothing, which several tests check by repeating the call.
 */
#include "ModuleFixture.h"

#include "core/data/DatasetError.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMdiag.h"
#include "machines/toolshop/ChargedReportRows.h"
#include "machines/toolshop/DailyReportEntry.h"
#include "machines/toolshop/PlanCharging.h"
#include "machines/toolshop/ReportPlanLinks.h"
#include "machines/toolshop/RowLinking.h"

#include <stdexcept>

using namespace core::modules;
using namespace machines::toolshop;
using namespace Qt::StringLiterals;

namespace {

// The report falls on a Monday, eight calendar days before the planned day, so a plan item that
// moves to the report's day can be told from one that stays.
const QDateTime reportDay(QDate(2024, 3, 25), QTime(0, 0));
const QDateTime planDay(QDate(2024, 4, 2), QTime(0, 0));

TEST(DailyReportEntryTest, TheProposedDayIsThePreviousWorkingDay)
{
    struct Case
    {
        QDate today;
        QDate proposed;
    };
    // Saturday, Sunday and Monday all lead back to the same Friday, 22 March; a midweek day goes
    // back by one.
    const Case cases[] = {
        {QDate(2024, 3, 25), QDate(2024, 3, 22)}, // Monday: Friday
        {QDate(2024, 3, 24), QDate(2024, 3, 22)}, // Sunday
        {QDate(2024, 3, 23), QDate(2024, 3, 22)}, // Saturday
        {QDate(2024, 3, 27), QDate(2024, 3, 26)}, // Wednesday: Tuesday
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(DailyReportEntry::proposedDay(c.today), c.proposed);
    }
}

TEST(DailyReportEntryTest, OnlyATotalAboveEightHoursIsOverAShift)
{
    // The limit itself still counts as one shift: 8:00 is not over, 8:01 is. The argument is a
    // QTime, which cannot hold 24 hours or more, so a longer total arrives wrapped round.
    EXPECT_FALSE(DailyReportEntry::overAShift(QTime(8, 0)));
    EXPECT_TRUE(DailyReportEntry::overAShift(QTime(8, 1)));
    // 25 hours are held as 1:00.
    EXPECT_FALSE(DailyReportEntry::overAShift(QTime(1, 0)));
    EXPECT_EQ(DailyReportEntry::shiftName(u"R"_s), u"ranní"_s);
}

class DailyReportChargingTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Stroje"_s, u"DenVykH"_s, u"DenVykR"_s, u"NapojDenVyk"_s, u"Plan"_s,
                      u"PlanProfs"_s, u"PlanPrac"_s, u"Pracovnici"_s, u"DrUdrRights"_s});
        // The explicit std::pair fixes the element type of the list; the second entry, in bare
        // braces, could not be deduced by itself.
        for (const auto &[tool, other] : {std::pair{u"F-1"_s, u"J-1"_s}, {u"F-2"_s, u"J-2"_s}})
            insertRow(u"Stroje"_s,
                      {{u"EvidCislo"_s, tool},
                       {u"Nazev"_s, QString(u"Forma "_s + tool)},
                       {u"JineEvidCislo"_s, other}});
        for (const auto &[worker, profession] : {std::pair{7, u"NAS"_s}, {8, u"NAS"_s}})
            insertRow(u"Pracovnici"_s,
                      {{u"OsobniCislo"_s, worker},
                       {u"Prijmeni"_s, u"Novák"_s},
                       {u"Jmeno"_s, u"Jan"_s},
                       {u"KodProfs"_s, profession}});
        // F-1 has one plan item, F-2 two.
        planItem(u"F-1"_s, u"OPR"_s, 1);
        // Two items for one tool make the choice ambiguous, so rows for F-2 need a link made by
        // hand, while F-1 can be linked automatically.
        planItem(u"F-2"_s, u"OPR"_s, 1);
        planItem(u"F-2"_s, u"REV"_s, 2);
        modules->create<TDMLookUp>();
        modules->create<TDM>();
        diag = &modules->create<TDMdiag>();
    }

    void planItem(const QString &tool, const QString &kind, int number)
    {
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, tool},
                   {u"Nazev"_s, u"Forma"_s},
                   {u"DruhUdrzby"_s, kind},
                   {u"PC"_s, number},
                   {u"DatumP"_s, planDay},
                   {u"JeVynech"_s, false},
                   {u"JeFixObs"_s, false}});
    }

    // Plans a worker on an item, adding the profession row above him when there is none. That row
    // takes the hours of the first worker planned; a later one for the same tool and kind leaves
    // it alone.
    void plannedWorker(const QString &tool, const QString &kind, int number, int worker,
                       double hours)
    {
        const QVariantMap key{{u"IDstroje"_s, tool},
                              {u"IDprof"_s, kind},
                              {u"ProfPC"_s, number},
                              {u"KodProfs"_s, u"NAS"_s}};
        if (scalar(u"SELECT COUNT(*) FROM PlanProfs WHERE IDstroje = ? AND IDprof = ?"_s,
                   {tool, kind})
                .toInt()
            == 0) {
            QVariantMap profession = key;
            profession[u"Hodiny"_s] = hours;
            insertRow(u"PlanProfs"_s, profession);
        }
        QVariantMap row = key;
        row[u"OsobniCislo"_s] = worker;
        row[u"Hodiny"_s] = hours;
        row[u"Datum"_s] = planDay;
        insertRow(u"PlanPrac"_s, row);
    }

    // A report of the worker with rows (tool, start, end) stored.
    ReportKey report(int worker, std::initializer_list<std::tuple<QString, QTime, QTime>> rows)
    {
        // Opened only when needed, since a test may store several reports through the same
        // datasets.
        auto &headers = diag->fftDenVykH;
        if (!headers.isActive())
            headers.open();
        if (!diag->fftDenVykR.isActive())
            diag->fftDenVykR.open();
        // The header is posted before its rows because the rows set no worker, day or shift of
        // their own; they rely on the header that is current. Row numbers and working times are
        // not set here either, yet the tests count on them: the first row is number 1, and 6:00 to
        // 8:00 counts as two hours.
        headers.append();
        headers[u"OsobniCislo"_s] = worker;
        headers[u"Datum"_s] = reportDay;
        headers[u"Smena"_s] = u"R"_s;
        headers.post();
        auto &r = diag->fftDenVykR;
        for (const auto &[tool, start, end] : rows) {
            r.append();
            r[u"EvidCislo"_s] = tool;
            r[u"CasStart"_s] = start;
            r[u"CasKon"_s] = end;
            r.post();
        }
        return ReportKey::of(headers);
    }

    double hours(const QString &tool, const QString &kind, int worker)
    {
        // Tool, kind and worker are enough to find the row, because no two plan items in this
        // fixture share both tool and kind.
        return scalar(u"SELECT Hodiny FROM PlanPrac WHERE IDstroje = ? AND IDprof = ? AND "
                      "OsobniCislo = ?"_s,
                      {tool, kind, worker})
            .toDouble();
    }
    int count(const QString &sql) { return scalar(sql).toInt(); }

    // Points to the module created through modules. It stays null when SetUp returns early for a
    // skipped test.
    TDMdiag *diag = nullptr;
};

TEST_P(DailyReportChargingTest, ASecondReportOfTheWorkerDayAndShiftIsRefused)
{
    report(7, {});
    DailyReportEntry entry(*modules, prompt);
    // Passing Tuesday 26 March as today makes the proposed day Monday the 25th, the day of the
    // report already stored.
    entry.begin(7, reportDay.date().addDays(1));
    EXPECT_FALSE(entry.start());
    EXPECT_EQ(prompt.lastText(), u"Výkaz již existuje!"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM DenVykH"_s), 1);
    // Another shift is a report of its own.
    entry.begin(7, reportDay.date().addDays(1));
    // The shift has to change between begin and start, since start is where the duplicate is
    // looked for and the report stored.
    diag->fftDenVykH[u"Smena"_s] = u"O"_s;
    EXPECT_TRUE(entry.start());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM DenVykH"_s), 2);
}

TEST_P(DailyReportChargingTest, CollectingLinksOnlyToolsWithOnePlanItem)
{
    const ReportKey key =
        report(7, {{u"F-1"_s, QTime(6, 0), QTime(8, 0)}, {u"F-2"_s, QTime(8, 0), QTime(9, 0)}});
    RowLinking linking(*modules, prompt, RowLinking::Mode::Collecting);
    linking.opened(key);
    // Row 1 is linked because F-1 has a single item. Row 2 stays open because F-2 could mean OPR 1
    // or REV 2.
    ASSERT_TRUE(linking.links().linkOf(key, 1));
    EXPECT_EQ(linking.links().linkOf(key, 1)->kind, u"OPR"_s);
    EXPECT_FALSE(linking.links().linkOf(key, 2));
    // Not all linked: No drops every link and closes without OK.
    prompt.queueAnswer(core::Prompt::Answer::No);
    EXPECT_FALSE(linking.confirm(key));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM NapojDenVyk"_s), 0);
    // The user links the second row; another item of the same kind changes nothing.
    linking.opened(key);
    linking.link(key, 2, PlanItemKey{u"F-2"_s, u"REV"_s, 2});
    linking.link(key, 2, PlanItemKey{u"F-2"_s, u"REV"_s, 2});
    EXPECT_EQ(linking.links().linkOf(key, 2)->kind, u"REV"_s);
    // No answer is queued this time: opening again linked row 1 and the user linked row 2, so
    // there is nothing left to ask.
    EXPECT_TRUE(linking.confirm(key));
}

TEST_P(DailyReportChargingTest, FixingAddsTheRowsHoursAndCreatesMissingPlanRows)
{
    // Gives F-1 two hours to add to. F-2's REV gets no profession or worker, so that fixing has to
    // create both.
    plannedWorker(u"F-1"_s, u"OPR"_s, 1, 7, 2.0);
    const ReportKey key = report(
        7, {{u"F-1"_s, QTime(6, 0), QTime(13, 30)}, {u"F-2"_s, QTime(13, 30), QTime(14, 30)}});
    ReportPlanLinks links(*modules);
    links.collect(key);
    // Collecting leaves F-2 out, so row 2 is linked by hand.
    links.make(key, 2, {u"F-2"_s, u"REV"_s, 2});
    DailyReportEntry entry(*modules, prompt);
    // fix() takes no key, so the stored report is made the current header first.
    diag->fftDenVykH.open();
    diag->fftDenVykH.last();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_TRUE(entry.fix());
    EXPECT_EQ(prompt.lastText(), u"Pracovní výkaz úspěšně zafixován."_s);
    // 7:30 onto 2 hours.
    EXPECT_DOUBLE_EQ(hours(u"F-1"_s, u"OPR"_s, 7), 9.5);
    EXPECT_DOUBLE_EQ(
        scalar(u"SELECT SumaClovHod FROM Plan WHERE EvidCisloStroje = 'F-1'"_s).toDouble(), 9.5);
    // A profession not planned yet comes with the row's hours and one worker.
    EXPECT_DOUBLE_EQ(
        scalar(u"SELECT Hodiny FROM PlanProfs WHERE IDstroje = 'F-2' AND IDprof = 'REV'"_s)
            .toDouble(),
        1.0);
    EXPECT_DOUBLE_EQ(hours(u"F-2"_s, u"REV"_s, 7), 1.0);
    EXPECT_TRUE(scalar(u"SELECT JeFixObs FROM Plan WHERE EvidCisloStroje = 'F-2' AND "
                       "DruhUdrzby = 'REV'"_s)
                    .toBool());
    // A charged row carries the key of its plan item and the worker's profession. A filled IDprof
    // is what marks it as charged in these tests.
    EXPECT_EQ(
        count(u"SELECT COUNT(*) FROM DenVykR WHERE IDprof IS NOT NULL AND KodProfs = 'NAS'"_s), 2);
    // A second fixing finds every row charged.
    EXPECT_EQ(entry.charging().chargeReport(key), 0);
    EXPECT_DOUBLE_EQ(hours(u"F-1"_s, u"OPR"_s, 7), 9.5);
}

TEST_P(DailyReportChargingTest, FixingMovesEachItemToTheReportsDayOnceAndAddsEveryRowsHours)
{
    // F-1's item keeps scheduler times, which move by the shift; F-2's OPR
    // takes the whole day; F-2's REV was moved before and stays where it is.
    const QDateTime start(planDay.date(), QTime(8, 0));
    const QDateTime finish(planDay.date(), QTime(10, 0));
    const QDateTime earlier = planDay.addDays(-5);
    // The three days in DniPred come back in the expected notice date: 25 March less three days is
    // 22 March.
    scalar(u"UPDATE Plan SET Options = 2, DniPred = 3, DatumStart = ?, DatumFinish = ? WHERE "
           "EvidCisloStroje = 'F-1'"_s,
           {start, finish});
    // A filled DatumZmena stands for a move already made. REV must therefore keep 2 April as its
    // planned day and 28 March as its former one, although hours are still added to it.
    scalar(u"UPDATE Plan SET DatumZmena = ?, DatumPuv = ? WHERE DruhUdrzby = 'REV'"_s,
           {planDay, earlier});
    plannedWorker(u"F-1"_s, u"OPR"_s, 1, 7, 1.0);
    // The tools alternate so that the hours of one item must add up across rows that are not
    // adjacent. F-1 gets 1:30, 1:15 and 0:10, while F-2's 0:30 and 0:45 go to two different items.
    const ReportKey key = report(7,
                                 {{u"F-1"_s, QTime(6, 0), QTime(7, 30)},
                                  {u"F-2"_s, QTime(7, 30), QTime(8, 0)},
                                  {u"F-1"_s, QTime(8, 0), QTime(9, 15)},
                                  {u"F-2"_s, QTime(9, 15), QTime(10, 0)},
                                  {u"F-1"_s, QTime(10, 0), QTime(10, 10)}});
    ReportPlanLinks links(*modules);
    links.collect(key);
    links.make(key, 2, {u"F-2"_s, u"OPR"_s, 1});
    links.make(key, 4, {u"F-2"_s, u"REV"_s, 2});
    // Only the middle one of F-1's three rows is marked finished. The item must end up finished
    // although its last row is not.
    scalar(u"UPDATE DenVykR SET JeKonVyk = ? WHERE PorVyk = 3"_s, {true});
    EXPECT_EQ(PlanCharging(*modules).chargeReport(key), 5);

    // The values expected in one Plan row after charging. An empty QVariant stands for a date that
    // must be NULL: both convert to an invalid QDateTime, and two invalid ones compare equal.
    struct Case
    {
        const char *item;
        QString kind;
        QVariant changed, planned, former, notice, start, finish;
        bool finished;
        double hours;
    };
    // Negative, as the report's day comes first. Measured between the two midnights, it keeps 8:00
    // at 8:00 even where summer time starts on 31 March and the span is an hour short of eight
    // days.
    const qint64 shift = planDay.msecsTo(reportDay);
    const Case cases[] = {
        {"F-1 OPR", u"OPR"_s, reportDay, reportDay, planDay, reportDay.addDays(-3),
         start.addMSecs(shift), finish.addMSecs(shift), true, 1.0 + 1.5 + 1.25 + 10.0 / 60},
        {"F-2 OPR", u"OPR"_s, reportDay, reportDay, planDay, reportDay, reportDay,
         reportDay.addDays(1), false, 0.5},
        {"F-2 REV", u"REV"_s, planDay, planDay, earlier, QVariant(), QVariant(), QVariant(), false,
         0.75},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        const QString tool = QString::fromLatin1(c.item).left(3);
        const QVariantList item{tool, c.kind};
        // A column name cannot be bound as a parameter, so it is joined into the statement; the
        // tool and kind are bound.
        const auto plan = [&](const QString &field) {
            return scalar(u"SELECT "_s + field
                              + u" FROM Plan WHERE EvidCisloStroje = ? AND DruhUdrzby = ?"_s,
                          item);
        };
        EXPECT_EQ(plan(u"DatumZmena"_s).toDateTime(), c.changed.toDateTime());
        EXPECT_EQ(plan(u"DatumP"_s).toDateTime(), c.planned.toDateTime());
        EXPECT_EQ(plan(u"DatumPuv"_s).toDateTime(), c.former.toDateTime());
        EXPECT_EQ(plan(u"DatumHlasit"_s).toDateTime(), c.notice.toDateTime());
        EXPECT_EQ(plan(u"DatumStart"_s).toDateTime(), c.start.toDateTime());
        EXPECT_EQ(plan(u"DatumFinish"_s).toDateTime(), c.finish.toDateTime());
        EXPECT_EQ(plan(u"JeKonVyk"_s).toBool(), c.finished);
        EXPECT_TRUE(plan(u"JeFixObs"_s).toBool());
        // Ten minutes is a sixth of an hour, which has no exact binary value, so the sums are
        // compared with a tolerance. F-1 ends at 1 + 1.5 + 1.25 + 0.1667, about 3.9167 hours.
        EXPECT_NEAR(hours(tool, c.kind, 7), c.hours, 1e-9);
        EXPECT_NEAR(plan(u"SumaClovHod"_s).toDouble(), c.hours, 1e-9);
        EXPECT_EQ(plan(u"PocPrac"_s).toInt(), 1);
    }
    // Five rows were charged but only three items were involved, each with one worker of one
    // profession. Repeated rows must add to the existing plan rows instead of creating more.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanPrac"_s), 3);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanProfs"_s), 3);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM DenVykR WHERE IDprof IS NULL"_s), 0);
    // Each link keeps the working time that was charged. Joining on the row number alone is enough
    // because only one report is stored.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM DenVykR r JOIN NapojDenVyk l ON l.PorVyk = r.PorVyk "
                    "WHERE l.DobaPrace = r.DobaPrace"_s),
              5);
}

TEST_P(DailyReportChargingTest, AnInterruptedFixingChargesNothingAndARetryChargesEachRowOnce)
{
    const ReportKey key =
        report(7, {{u"F-1"_s, QTime(6, 0), QTime(8, 0)}, {u"F-1"_s, QTime(8, 0), QTime(9, 0)}});
    ReportPlanLinks(*modules).collect(key);
    PlanCharging charging(*modules);
    // The hook runs after a row has been handled, so the exception comes when row 1 is already
    // done. Finding no charge at all afterwards shows that the rows of a report are charged
    // together or not at all.
    charging.afterRow = [](int row) {
        if (row == 2)
            throw std::runtime_error("connection lost");
    };
    EXPECT_THROW(charging.chargeReport(key), std::runtime_error);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanPrac"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM DenVykR WHERE IDprof IS NOT NULL"_s), 0);
    charging.afterRow = {};
    // The same object is used again, so the failure must not leave state behind that blocks or
    // doubles the retry. Two hours and one hour give 3.0.
    EXPECT_EQ(charging.chargeReport(key), 2);
    EXPECT_DOUBLE_EQ(hours(u"F-1"_s, u"OPR"_s, 7), 3.0);
    EXPECT_EQ(charging.chargeReport(key), 0);
    EXPECT_DOUBLE_EQ(hours(u"F-1"_s, u"OPR"_s, 7), 3.0);
}

TEST_P(DailyReportChargingTest, WithoutTheKindsRightTheWholeFixingIsRefused)
{
    // The right to REV is given to 99 alone, while the test runs as user 1. OPR has no entry, so
    // F-1's row would pass by itself; it must stay uncharged because the other row is refused.
    insertRow(u"DrUdrRights"_s, {{u"IDprof"_s, u"REV"_s}, {u"KODUIS"_s, 99}});
    modules->get<TDM>().kindRights.setUser(1);
    const ReportKey key =
        report(7, {{u"F-1"_s, QTime(6, 0), QTime(8, 0)}, {u"F-2"_s, QTime(8, 0), QTime(9, 0)}});
    ReportPlanLinks links(*modules);
    links.collect(key);
    links.make(key, 2, {u"F-2"_s, u"REV"_s, 2});
    PlanCharging charging(*modules);
    // Caught by hand instead of with EXPECT_THROW because the message is checked too: it has to
    // name the refused item by tool, kind and number.
    try {
        charging.chargeReport(key);
        FAIL() << "charged without the right";
    } catch (const core::data::DatasetError &refusal) {
        EXPECT_TRUE(refusal.text().startsWith(u"Nemáte přiděleno právo na tento druh údržby!"_s));
        EXPECT_TRUE(refusal.text().contains(u"F-2, REV, 2"_s)) << refusal.text().toStdString();
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanPrac"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM DenVykR WHERE IDprof IS NOT NULL"_s), 0);
}

// Unlinking takes the row's hours off the worker, and deletes him only if he holds exactly the
// rounded time. 8:00 rounds to 8 and matches 8.0, so he goes. 7:30 also rounds to 8, which differs
// from 7.5, so he stays with 0 hours. 2:00 taken from 5 leaves 3.
TEST_P(DailyReportChargingTest, WithdrawingDeletesAWorkerHoldingTheRoundedHours)
{
    struct Case
    {
        const char *what;
        QTime end;
        double planned;
        int workersLeft;
        double hoursLeft;
    };
    // Rows from 6:00; halves round to the even number.
    const Case cases[] = {
        {"8:00 from 8 hours", QTime(14, 0), 8.0, 0, 0.0},
        {"7:30 from 7.5 hours", QTime(13, 30), 7.5, 1, 0.0},
        {"2:00 from 5 hours", QTime(8, 0), 5.0, 1, 3.0},
    };
    int worker = 7;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString tool = u"F-1"_s;
        // Every case starts without earlier reports, links or planned workers, so the same worker,
        // day and shift can be stored again and the table counts belong to this case alone.
        scalar(u"DELETE FROM PlanPrac"_s);
        scalar(u"DELETE FROM PlanProfs"_s);
        scalar(u"DELETE FROM NapojDenVyk"_s);
        scalar(u"DELETE FROM DenVykR"_s);
        scalar(u"DELETE FROM DenVykH"_s);
        const ReportKey key = report(worker, {{tool, QTime(6, 0), c.end}});
        ReportPlanLinks(*modules).make(key, 1, {tool, u"OPR"_s, 1});
        // The hours are planned directly instead of being charged, which lets each case choose
        // what the worker holds before the withdrawal.
        plannedWorker(tool, u"OPR"_s, 1, worker, c.planned);
        PlanCharging charging(*modules);
        charging.unlink(key, 1);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanPrac"_s), c.workersLeft);
        // With the worker deleted there is no row left to read hours from.
        if (c.workersLeft)
            EXPECT_NEAR(hours(tool, u"OPR"_s, worker), c.hoursLeft, 1e-9);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM NapojDenVyk"_s), 0);
    }
}

TEST_P(DailyReportChargingTest, ReconcilingAddsTheChangedTimeAndWithdrawsDeletedRows)
{
    const ReportKey key =
        report(7, {{u"F-1"_s, QTime(6, 0), QTime(10, 0)}, {u"F-1"_s, QTime(10, 0), QTime(11, 0)}});
    ReportPlanLinks(*modules).collect(key);
    PlanCharging charging(*modules);
    ASSERT_EQ(charging.chargeReport(key), 2);
    ASSERT_DOUBLE_EQ(hours(u"F-1"_s, u"OPR"_s, 7), 5.0);
    // The first row now ends at 12:00 (4:00 -> 6:00), the second is deleted.
    auto &rows = diag->fftDenVykR;
    // Charging has just marked these rows in the table, so they are read again before being
    // edited.
    rows.refresh();
    rows.first();
    rows.edit();
    rows[u"CasKon"_s] = QTime(12, 0);
    rows.post();
    rows.last();
    rows.remove();
    // The charged 5 hours gain the difference of 2 for the longer first row and lose the 1 hour of
    // the deleted one, giving 6. The deleted row's link goes as well.
    charging.reconcile(key);
    EXPECT_DOUBLE_EQ(hours(u"F-1"_s, u"OPR"_s, 7), 6.0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM NapojDenVyk"_s), 1);
    // Reconciling again adds nothing more.
    charging.reconcile(key);
    // The first pass has to bring the link's time up to date; otherwise the same 2 hours would be
    // added again here.
    EXPECT_DOUBLE_EQ(hours(u"F-1"_s, u"OPR"_s, 7), 6.0);
}

TEST_P(DailyReportChargingTest, ChargedRowsListEveryWorkerOfTheProfessionOnTheItem)
{
    for (int worker : {7, 8}) {
        const ReportKey key = report(worker, {{u"F-1"_s, QTime(6, 0), QTime(8, 0)}});
        ReportPlanLinks(*modules).collect(key);
        PlanCharging(*modules).chargeReport(key);
    }
    // A row never charged.
    scalar(u"DELETE FROM DenVykH WHERE OsobniCislo = 8"_s);
    report(8, {{u"F-1"_s, QTime(9, 0), QTime(10, 0)}});
    ChargedReportRows charged(*modules);
    charged.show({u"F-1"_s, u"OPR"_s, 1, u"NAS"_s});
    auto &rows = charged.rows();
    QList<int> workers;
    for (rows.first(); !rows.eof(); rows.next()) {
        workers << rows[u"OsobniCislo"_s].asInt();
        // The name is the tool's own from Stroje; the plan item itself is called just Forma.
        EXPECT_EQ(rows[u"NazevLookUp"_s].asString(), u"Forma F-1"_s);
    }
    // Comparing the whole list shows that each worker appears once, which also proves that the
    // uncharged row is left out.
    EXPECT_EQ(workers, (QList<int>{7, 8}));
    charged.show({u"F-1"_s, u"REV"_s, 1, u"NAS"_s});
    EXPECT_TRUE(charged.rows().isEmpty());
}

} // namespace

// The TEST_P cases run only through this instantiation. The two DailyReportEntryTest cases are
// plain TESTs, need no database and run without it.
VELMARIS_INSTANTIATE_BACKENDS(DailyReportChargingTest);
