/*
 * Checks the rules behind capacity planning, period closing and the shop-floor terminal directly
 * against the database, without forms. CapacityTest supplies small builders for machines, jobs,
 * operations and reports, and readers for the figures that a planning run writes; tests fill the
 * tables, run one operation and compare exact hours. The snapshot from figures() serves the tests
 * on repeated and failed runs, where everything has to stay as it was. TerminalTest builds on the
 * same fixture with one startable operation and a session for logging in, starting and ending
 * work. Parsing codes and cutting work at midnight are tested without a database.
 */
#include "DefaultLocale.h"
#include "JobsFixture.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "jobs/capacity/CapacityPlanning.h"
#include "jobs/capacity/CapacityValues.h"
#include "jobs/capacity/CombinationFill.h"
#include "jobs/capacity/PeriodClosing.h"
#include "jobs/capacity/PlanningHorizon.h"
#include "jobs/capacity/ShareCheck.h"
#include "jobs/capacity/TerminalCodes.h"
#include "jobs/capacity/TerminalSession.h"
#include "jobs/capacity/WorkSpans.h"

#include <QDateTime>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using jobs::capacity::CapacityPlanning;
using jobs::capacity::PeriodClosing;
using jobs::capacity::PlanningHorizon;

namespace {

// The builders are public because the cases of the closing test call them from plain lambdas,
// through a reference to the fixture.
class CapacityTest : public modulestest::JobsTest
{
public:
    void SetUp() override
    {
        JobsTest::SetUp();
        // A skip in the base class only leaves the base method, so the tables must not be created
        // after it.
        if (IsSkipped())
            return;
        createTables({u"StrDispCas"_s, u"PracDispCas"_s});
    }

    // Days from `from` on; Saturdays and Sundays are non-working.
    void calendar(const QDate &from, int days)
    {
        for (int i = 0; i < days; ++i) {
            const QDate day = from.addDays(i);
            insertRow(u"KalPrac"_s, {{u"Datum"_s, day}, {u"JeNeprac"_s, day.dayOfWeek() > 5}});
        }
    }
    void machine(const QString &number)
    {
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, number}, {u"Nazev"_s, QString(u"Stroj "_s + number)}});
    }
    // Without a share the column is NULL. Planning then counts the machine in full, while the
    // share check adds nothing for it; tests below rely on both.
    void assign(const QString &type, const QString &machine, const QVariant &share = {})
    {
        insertRow(u"OperStroje"_s,
                  {{u"TypOp"_s, type}, {u"IDstroje"_s, machine}, {u"ProcDispCasStrNaOp"_s, share}});
    }
    void available(const QString &machine, const QDate &day, QTime time)
    {
        insertRow(u"StrDispCas"_s,
                  {{u"EvidCisStroje"_s, machine}, {u"VyrDat"_s, day}, {u"DispCas"_s, time}});
    }
    // Makes a job with a fresh PCisZak and returns the CisZak that the database gave it. The due
    // date defaults to 10 June 2024, which lies after the periods closed in these tests.
    int job(const QVariantMap &fields = {})
    {
        QVariantMap row{{u"IDradyZak"_s, 1},
                        {u"PCisZak"_s, u"Z%1"_s.arg(++m_jobs)},
                        {u"NazevZak"_s, u"Rám"_s},
                        {u"PocetKs"_s, 1.0},
                        {u"AktTermin"_s, QDateTime(QDate(2024, 6, 10), QTime(0, 0))}};
        // Inserting a map overwrites keys already present, so the caller's fields win over the
        // defaults.
        row.insert(fields);
        insertRow(u"ZakH"_s, row);
        return scalar(u"SELECT MAX(CisZak) FROM ZakH"_s).toInt();
    }
    // The pieces given here multiply the planned hours of the operations on the same job and
    // drawing.
    void subAssembly(int job, const QString &drawing, double pieces)
    {
        insertRow(
            u"ZakR"_s,
            {{u"CisZak"_s, job}, {u"Por"_s, 1}, {u"CisVykres"_s, drawing}, {u"PocetKs"_s, pieces}});
    }
    // Por is fixed at 1, as is PorOp in report(), so a report meets its operation whenever job and
    // drawing agree. A test can have one such operation per drawing.
    void operation(int job, const QString &drawing, const QString &type, double planned,
                   double real, bool finished = false)
    {
        insertRow(u"ZakOp"_s,
                  {{u"CisZak"_s, job},
                   {u"CisVykres"_s, drawing},
                   {u"Por"_s, 1},
                   {u"TypOp"_s, type},
                   {u"PlanHodin"_s, planned},
                   {u"RealHodin"_s, real},
                   {u"JeKon"_s, finished}});
    }
    // The period is passed separately from the day, so a test can book a report into whichever
    // period it needs.
    void report(int job, const QString &drawing, const QDate &day, double hours,
                const QString &period)
    {
        insertRow(u"ZakVyk"_s,
                  {{u"CisZak"_s, job},
                   {u"CisVykres"_s, drawing},
                   {u"PorOp"_s, 1},
                   {u"OsobniCislo"_s, 11},
                   {u"Datum"_s, QDateTime(day, QTime(0, 0))},
                   {u"Hodin"_s, hours},
                   {u"Uco"_s, period}});
    }
    double day(const QString &field, const QDate &date, const QString &type)
    {
        return stored(u"OperDny"_s, field, u"Datum = ? AND TypOp = ?"_s, {date, type}).toDouble();
    }
    double typeValue(const QString &field, const QString &type)
    {
        return stored(u"TypyOperaci"_s, field, u"Typ = ?"_s, {type}).toDouble();
    }
    // Every figure the planning writes, in a fixed order.
    QStringList figures()
    {
        QStringList rows;
        // Each query has an ORDER BY, because two snapshots are compared line by line and the
        // database promises no order without one.
        for (const QString &sql :
             {u"SELECT Datum, TypOp, MaxPlanHodin, StrDispHodin, RealHodin, PlanHodin, Uco "
              u"FROM OperDny ORDER BY Datum, TypOp"_s,
              u"SELECT Uco, TypOp, MaxPlanHodin, StrDispHodin, RealHodin, PlanHodin, Poznamka "
              u"FROM OperMes ORDER BY Uco, TypOp"_s,
              u"SELECT Typ, DispPlanHodin, PlanHodin FROM TypyOperaci ORDER BY Typ"_s}) {
            const auto result = db().select(sql);
            while (result->next()) {
                QStringList values;
                // The first two queries have seven columns, the one on TypyOperaci three. A change
                // to a column list has to be matched here, or columns would drop out of the
                // comparison.
                for (int i = 0; i < (sql.contains(u"Typ, Disp"_s) ? 3 : 7); ++i)
                    values << result->value(i).toString();
                rows << values.join(u'|');
            }
        }
        return rows;
    }
    // Today is Tuesday 26 March 2024; the open period March 2024.
    QString plan(const QDate &end, bool closing = false)
    {
        // Uses a new planner for each run, so nothing carries over in memory and a second run sees
        // only what the tables hold. A closing run returns the new period.
        CapacityPlanning planning(db());
        return planning.run({.today = today.date(), .horizonEnd = end, .closing = closing});
    }

    int m_jobs = 0;
};

// One row of the horizon test. An invalid end goes with a refusal text, and an empty text with a
// valid end.
struct HorizonCase
{
    const char *name;
    QDate today;
    int calendarDays; // from 25 March 2024
    int workingDays;  // Param.PocPracDnuPlanZak
    QString period;   // Param.ZakUco
    QDate end;        // invalid: refused
    const char *refusal;
};

TEST_P(CapacityTest, TheHorizonEndsOnTheNthWorkingDayFromTodayOrRefuses)
{
    // From Tuesday 26 March the five days are 26, 27, 28, 29 March and 1 April. A calendar of 8
    // days from 25 March ends exactly on 1 April; with 7 days it ends on Sunday 31 March and only
    // four working days are left.
    const HorizonCase cases[] = {
        {"from a working day today counts", QDate(2024, 3, 26), 20, 5, u"202403"_s,
         QDate(2024, 4, 1), ""},
        {"from a Saturday the fifth working day after", QDate(2024, 3, 30), 20, 5, u"202403"_s,
         QDate(2024, 4, 5), ""},
        {"exactly N working days left", QDate(2024, 3, 26), 8, 5, u"202403"_s, QDate(2024, 4, 1),
         ""},
        {"four working days only", QDate(2024, 3, 26), 7, 5, u"202403"_s, QDate(),
         "Není vyplněný kalendář na 5 pracovních dnů dopředu!"},
        {"no day from today on", QDate(2024, 5, 1), 20, 5, u"202403"_s, QDate(),
         "Není vyplněný kalendář pracovních dnů!"},
        {"no horizon length", QDate(2024, 3, 26), 20, 0, u"202403"_s, QDate(),
         "Není vyplněný počet pracovních dní pro plánování zakázek v param!"},
        {"no open period", QDate(2024, 3, 26), 20, 5, QString(), QDate(),
         "Není vyplněno ZakUco v param!"},
    };
    for (const HorizonCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The calendar is rebuilt for each case, since its length is one of the things that vary.
        db().exec(u"DELETE FROM KalPrac"_s);
        calendar(QDate(2024, 3, 25), c.calendarDays);
        setParam(u"PocPracDnuPlanZak"_s, c.workingDays);
        setParam(u"ZakUco"_s, c.period);
        const PlanningHorizon::Result horizon = PlanningHorizon::compute(db(), c.today);
        EXPECT_EQ(horizon.end, c.end);
        EXPECT_EQ(horizon.refusal, QString::fromUtf8(c.refusal));
    }
}

TEST_P(CapacityTest, AvailableHoursFollowTheSharesAndRunningTwiceChangesNothing)
{
    setParam(u"ZakUco"_s, u"202403"_s);
    db().exec(u"UPDATE TypyOperaci SET DenKapacita = 8, Poznamka = 'svary' WHERE Typ = 'SVA'"_s);
    machine(u"M2"_s);
    // M1 is split evenly between the two types, while M2 goes to OBR without a share and counts in
    // full: for OBR that makes 3.75 + 7.5 hours a day.
    assign(u"SVA"_s, u"M1"_s, 50);
    assign(u"OBR"_s, u"M1"_s, 50);
    assign(u"OBR"_s, u"M2"_s);
    const QDate tuesday(2024, 3, 26);
    const QDate friday(2024, 3, 29);
    // Monday lies before today but inside the open period. It therefore counts for the month, but
    // not for what is still available from today on.
    for (const QDate &d : {QDate(2024, 3, 25), tuesday, friday}) {
        available(u"M1"_s, d, QTime(7, 30));
        available(u"M2"_s, d, QTime(7, 30));
    }
    available(u"M1"_s, QDate(2024, 4, 2), QTime(7, 30)); // after the horizon
    // An earlier figure of a day in the range is recomputed, not added to.
    insertRow(u"OperDny"_s,
              {{u"Datum"_s, tuesday},
               {u"TypOp"_s, u"SVA"_s},
               {u"Uco"_s, u"202403"_s},
               {u"StrDispHodin"_s, 99.0},
               {u"PlanHodin"_s, 5.0}});

    plan(friday);
    // Taken after the first run, so that the second run below can be compared with it as a whole.
    const QStringList first = figures();
    EXPECT_DOUBLE_EQ(day(u"StrDispHodin"_s, tuesday, u"SVA"_s), 3.75);
    EXPECT_DOUBLE_EQ(day(u"StrDispHodin"_s, tuesday, u"OBR"_s), 3.75 + 7.5);
    // The old 5.0 is gone as well, not only the 99 hours.
    EXPECT_DOUBLE_EQ(day(u"PlanHodin"_s, tuesday, u"SVA"_s), 0.0);
    EXPECT_DOUBLE_EQ(day(u"MaxPlanHodin"_s, tuesday, u"SVA"_s), 8.0);
    // Machine time on 2 April exists, but no day row is made beyond the horizon.
    EXPECT_EQ(count(u"OperDny"_s, u"Datum > ?"_s, {friday}), 0);
    // From today to the horizon's end: Tuesday and Friday.
    EXPECT_DOUBLE_EQ(typeValue(u"DispPlanHodin"_s, u"SVA"_s), 7.5);
    EXPECT_DOUBLE_EQ(typeValue(u"DispPlanHodin"_s, u"OBR"_s), 22.5);
    // The month: three days of each type, the day maxima summed.
    EXPECT_DOUBLE_EQ(
        stored(u"OperMes"_s, u"StrDispHodin"_s, u"Uco = ? AND TypOp = ?"_s, {u"202403"_s, u"SVA"_s})
            .toDouble(),
        11.25);
    EXPECT_DOUBLE_EQ(
        stored(u"OperMes"_s, u"MaxPlanHodin"_s, u"Uco = ? AND TypOp = ?"_s, {u"202403"_s, u"SVA"_s})
            .toDouble(),
        24.0);
    // The note of the type is carried over into its month row.
    EXPECT_EQ(stored(u"OperMes"_s, u"Poznamka"_s, u"TypOp = ?"_s, {u"SVA"_s}).toString(),
              u"svary"_s);

    plan(friday);
    EXPECT_EQ(figures(), first);
}

TEST_P(CapacityTest, ThePlannedLoadIsWhatUnfinishedOperationsStillNeed)
{
    setParam(u"ZakUco"_s, u"202403"_s);
    const int a = job();
    subAssembly(a, u"V1"_s, 4);
    // An operation's remaining need is planned hours times pieces, less the hours already worked:
    // 10 − 3 = 7.
    operation(a, u"V1"_s, u"SVA"_s, 2.5, 3); // 2.5 × 4 − 3
    const int b = job();
    // Without a sub-assembly the pieces count as none, so only the worked hours remain and the
    // need turns negative. It is summed as it is, not raised to zero.
    operation(b, u"LOST"_s, u"SVA"_s, 2.5, 1.5); // no sub-assembly: −1.5
    const int c = job();
    subAssembly(c, u"V3"_s, 10);
    operation(c, u"V3"_s, u"SVA"_s, 1, 0, true); // finished
    report(a, u"V1"_s, QDate(2024, 3, 26), 3, u"202403"_s);
    report(b, u"GONE"_s, QDate(2024, 3, 26), 4, u"202403"_s); // no operation

    plan(QDate(2024, 3, 29));
    EXPECT_DOUBLE_EQ(typeValue(u"PlanHodin"_s, u"SVA"_s), 7 - 1.5);
    EXPECT_DOUBLE_EQ(typeValue(u"PlanHodin"_s, u"OBR"_s), 0.0);
    EXPECT_DOUBLE_EQ(day(u"RealHodin"_s, QDate(2024, 3, 26), u"SVA"_s), 3.0);
    // The report on GONE finds no operation, hence no type, and makes no day row. Only the three
    // hours on SVA do.
    EXPECT_EQ(count(u"OperDny"_s), 1);
}

TEST_P(CapacityTest, AFailedRunLeavesEveryTableAsItWas)
{
    // Non-zero figures are set first, so that a run which cleared them before failing would show
    // up in the comparison.
    db().exec(u"UPDATE TypyOperaci SET DispPlanHodin = 12, PlanHodin = 3"_s);
    // A period that is no year and month makes the run throw instead of planning with a wrong
    // range.
    setParam(u"ZakUco"_s, u"2024xx"_s);
    const QStringList before = figures();
    EXPECT_THROW(plan(QDate(2024, 3, 29)), core::data::DatasetError);
    EXPECT_EQ(figures(), before);
}

// A failure at any step of a closing run leaves the figures and the period
// as they were; unhindered, the same run writes them.
TEST_P(CapacityTest, AFailureAtAnyStepLeavesTheFiguresAndThePeriod)
{
    setParam(u"ZakUco"_s, u"202403"_s);
    assign(u"SVA"_s, u"M1"_s, 50);
    available(u"M1"_s, QDate(2024, 3, 26), QTime(7, 30));
    const int j = job();
    subAssembly(j, u"V1"_s, 2);
    // The operation is finished, so its report does not block the closing and the last run can go
    // through.
    operation(j, u"V1"_s, u"SVA"_s, 2.5, 1, true);
    report(j, u"V1"_s, QDate(2024, 3, 26), 1, u"202403"_s);
    db().exec(u"UPDATE TypyOperaci SET DispPlanHodin = 12, PlanHodin = 3"_s);
    const QStringList before = figures();
    // Runs a closing plan that throws when it reaches the given step. An empty optional equals no
    // step, so std::nullopt lets the run pass to its end.
    const auto planFailingAt = [&](std::optional<CapacityPlanning::Step> failing) {
        CapacityPlanning planning(db());
        planning.setStepHook([failing](CapacityPlanning::Step step) {
            if (step == failing)
                throw std::runtime_error("injected");
        });
        return planning.run(
            {.today = today.date(), .horizonEnd = QDate(2024, 3, 29), .closing = true});
    };
    using Step = CapacityPlanning::Step;
    // ClosePeriod and Commit come last, when the figures have already been written inside the run;
    // a throw there shows that these writes are undone too. Since each failed run leaves the data
    // as it was, the next one starts from the same state.
    for (const Step step : {Step::ReadTypes, Step::ReadDays, Step::MachineHours,
                            Step::TypeAvailability, Step::DayRows, Step::TypeRows, Step::ReadMonths,
                            Step::MonthRows, Step::ClosePeriod, Step::Commit}) {
        SCOPED_TRACE(int(step));
        EXPECT_THROW(planFailingAt(step), std::runtime_error);
        EXPECT_EQ(figures(), before);
        EXPECT_EQ(stored(u"Param"_s, u"ZakUco"_s, u"1 = 1"_s, {}).toString(), u"202403"_s);
    }
    // Without this run the checks above would also pass for a planner that never writes anything.
    EXPECT_EQ(planFailingAt(std::nullopt), u"202404"_s);
    EXPECT_DOUBLE_EQ(day(u"StrDispHodin"_s, QDate(2024, 3, 26), u"SVA"_s), 3.75);
    EXPECT_DOUBLE_EQ(day(u"RealHodin"_s, QDate(2024, 3, 26), u"SVA"_s), 1.0);
    EXPECT_DOUBLE_EQ(typeValue(u"DispPlanHodin"_s, u"SVA"_s), 3.75);
}

// One row of the closing test: fill puts the data in place and refusal is the expected message,
// where %1 stands for the number of the job.
struct ClosingCase
{
    const char *name;
    std::function<void(CapacityTest &)> fill;
    const char *refusal; // empty: the period may close
};

TEST_P(CapacityTest, ThePeriodClosesOnlyWithNothingOfItUnfinished)
{
    // The limit is the end of the period: a job due on 31 May blocks closing 202405, one due on 1
    // June does not. Finished jobs and reports of finished operations do not count.
    const ClosingCase cases[] = {
        {"an open report of the period",
         [](CapacityTest &t) {
             const int j = t.job();
             t.operation(j, u"V"_s, u"SVA"_s, 1, 0);
             t.report(j, u"V"_s, QDate(2024, 5, 20), 1, u"202405"_s);
         },
         "Nelze! Neukončené ZakVyk!"},
        {"an open report of the next period",
         [](CapacityTest &t) {
             const int j = t.job();
             t.operation(j, u"V"_s, u"SVA"_s, 1, 0);
             t.report(j, u"V"_s, QDate(2024, 6, 3), 1, u"202406"_s);
         },
         ""},
        {"a report of a finished operation",
         [](CapacityTest &t) {
             const int j = t.job();
             t.operation(j, u"V"_s, u"SVA"_s, 1, 0, true);
             t.report(j, u"V"_s, QDate(2024, 5, 20), 1, u"202405"_s);
         },
         ""},
        {"an unfinished job due in June",
         [](CapacityTest &t) {
             t.job({{u"AktTermin"_s, QDateTime(QDate(2024, 6, 1), QTime(0, 0))}});
         },
         ""},
        {"an unfinished job due on 31 May",
         [](CapacityTest &t) {
             t.job({{u"AktTermin"_s, QDateTime(QDate(2024, 5, 31), QTime(0, 0))}});
         },
         "Nelze! Neukončená zakázka č.%1 s AktTermin 31.05.2024"},
        {"a finished job due in May",
         [](CapacityTest &t) {
             t.job(
                 {{u"AktTermin"_s, QDateTime(QDate(2024, 5, 2), QTime(0, 0))}, {u"JeKon"_s, true}});
         },
         ""},
    };
    // Under a US English default locale the message still has to show the due date as 31.05.2024.
    const testsupport::DefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const ClosingCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Reports go first, then operations, then jobs, so that no row is left pointing at a
        // deleted job.
        for (const QString &table : {u"ZakVyk"_s, u"ZakOp"_s, u"ZakH"_s})
            db().exec(u"DELETE FROM "_s + table);
        c.fill(*this);
        // The job number is known only after fill() has run, so it is put into the expected text
        // here.
        const QString expected = QString::fromUtf8(c.refusal).contains(u"%1"_s)
            ? QString::fromUtf8(c.refusal).arg(scalar(u"SELECT MAX(CisZak) FROM ZakH"_s).toInt())
            : QString::fromUtf8(c.refusal);
        EXPECT_EQ(PeriodClosing::refusal(db(), u"202405"_s), expected);
    }
}

TEST_P(CapacityTest, TheNextPeriodIsTheFollowingMonth)
{
    // December moves on to January of the next year. 202413 is no valid month and comes back
    // unchanged instead of being carried over.
    const std::pair<QString, QString> cases[] = {{u"202412"_s, u"202501"_s},
                                                 {u"202403"_s, u"202404"_s},
                                                 {u"202409"_s, u"202410"_s},
                                                 {u"202413"_s, u"202413"_s}};
    for (const auto &[period, next] : cases)
        EXPECT_EQ(PeriodClosing::nextPeriod(period), next) << period.toStdString();
}

TEST_P(CapacityTest, AClosingRunMovesThePeriodOnlyWhenItCommits)
{
    setParam(u"ZakUco"_s, u"202403"_s);
    // The tables hold no open report or overdue job yet, so the closing goes through and returns
    // the new period.
    EXPECT_EQ(plan(QDate(2024, 3, 29), true), u"202404"_s);
    EXPECT_EQ(stored(u"Param"_s, u"ZakUco"_s, u"1 = 1"_s, {}).toString(), u"202404"_s);

    // A report reopened after the closing was asked for: the run refuses and
    // neither the figures nor the period change.
    setParam(u"ZakUco"_s, u"202403"_s);
    const int j = job();
    operation(j, u"V"_s, u"SVA"_s, 1, 0);
    report(j, u"V"_s, QDate(2024, 3, 20), 1, u"202403"_s);
    const QStringList before = figures();
    // The run checks for open work itself, so a check made before it started is not relied upon.
    EXPECT_THROW(plan(QDate(2024, 3, 29), true), core::data::DatasetError);
    EXPECT_EQ(figures(), before);
    EXPECT_EQ(stored(u"Param"_s, u"ZakUco"_s, u"1 = 1"_s, {}).toString(), u"202403"_s);
}

TEST_P(CapacityTest, FillingMakesEachWorkerMachinePairOnceAndInvalid)
{
    machine(u"M2"_s);
    machine(u"M3"_s);
    for (const QString &m : {u"M1"_s, u"M2"_s, u"M3"_s})
        assign(u"SVA"_s, m);
    for (int worker : {11, 12})
        insertRow(u"ZakOpPrac"_s, {{u"TypOp"_s, u"SVA"_s}, {u"OsobniCislo"_s, worker}});
    // One of the 3 × 2 = 6 pairs exists already, and it is valid. Filling must neither add it
    // again nor reset it.
    insertRow(u"ZakOpPracStr"_s,
              {{u"TypOp"_s, u"SVA"_s},
               {u"OsobniCislo"_s, 11},
               {u"IDstroje"_s, u"M1"_s},
               {u"JePlatny"_s, true}});

    // fill() returns the number of rows it added: five the first time and none the second.
    EXPECT_EQ(jobs::capacity::CombinationFill::fill(db()), 5);
    EXPECT_EQ(count(u"ZakOpPracStr"_s), 6);
    EXPECT_EQ(count(u"ZakOpPracStr"_s, u"JePlatny = ?"_s, {true}), 1); // the one kept as it was
    EXPECT_EQ(jobs::capacity::CombinationFill::fill(db()), 0);
}

TEST_P(CapacityTest, TheShareCheckNamesMachinesSummingToNeitherNothingNorAll)
{
    for (const QString &m : {u"M2"_s, u"M3"_s, u"M4"_s})
        machine(m);
    // The sums are 60 + 50 = 110 for M1, 0 for M2, 40 + 60 = 100 for M3 and 30 for M4. Sums of 0
    // and 100 pass, so only M1 and M4 are named.
    assign(u"SVA"_s, u"M1"_s, 60);
    assign(u"OBR"_s, u"M1"_s, 50);
    assign(u"SVA"_s, u"M2"_s, 0);
    assign(u"OBR"_s, u"M2"_s);
    assign(u"SVA"_s, u"M3"_s, 40);
    assign(u"OBR"_s, u"M3"_s, 60);
    assign(u"SVA"_s, u"M4"_s, 30);
    EXPECT_EQ(jobs::capacity::ShareCheck::findings(db()),
              QStringList({u"Evid.č. M1 suma proc.podílů = 110% !!!"_s,
                           u"Evid.č. M4 suma proc.podílů = 30% !!!"_s}));
}

TEST(TerminalCodesTest, OnlyTheSecondAndThirdMarkersCount)
{
    using jobs::capacity::LoginCode;
    // The three characters in front of SVA stand where [1] belongs and are not compared. Blanks
    // and line ends around the code are dropped, but the blank inside the machine number is kept.
    const auto login = LoginCode::parse(u" XY1SVA[2]M 1[3]11\r\n"_s);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->type, u"SVA"_s);
    EXPECT_EQ(login->machine, u"M 1"_s);
    EXPECT_EQ(login->worker, 11);
    // These lack the third marker, have the markers in the wrong order, or name a worker who is
    // not a positive number.
    for (const QString &bad :
         {u"[1]SVA[2]M1"_s, u"[1]SVA[3]11[2]M1"_s, u"[1]SVA[2]M1[3]x"_s, u"[1]SVA[2]M1[3]-4"_s})
        EXPECT_FALSE(LoginCode::parse(bad)) << bad.toStdString();
    const auto traveller = jobs::capacity::TravellerCode::parse(u"[1]42[2]V-1/2"_s);
    ASSERT_TRUE(traveller);
    EXPECT_EQ(traveller->job, 42);
    EXPECT_EQ(traveller->drawing, u"V-1/2"_s);
    // The job has to be a plain number; a leading letter makes the whole code invalid.
    EXPECT_FALSE(jobs::capacity::TravellerCode::parse(u"[1]Z42[2]V"_s));
}

TEST(WorkSpansTest, AWorkedSpanIsCutAtEveryMidnight)
{
    struct Case
    {
        const char *name;
        QDateTime start, end;
        std::vector<std::pair<QDate, double>> spans;
    };
    const QDate monday(2025, 1, 6);
    // The hours are whole or half numbers, which a double holds exactly, so the spans can be
    // compared with == below. Work ending at midnight leaves no empty span on the next day, and
    // equal start and end give none at all.
    const Case cases[] = {
        {"within a day",
         QDateTime(monday, QTime(6, 0)),
         QDateTime(monday, QTime(14, 30)),
         {{monday, 8.5}}},
        {"to midnight",
         QDateTime(monday, QTime(16, 0)),
         QDateTime(monday.addDays(1), QTime(0, 0)),
         {{monday, 8.0}}},
        {"over a night",
         QDateTime(monday, QTime(22, 0)),
         QDateTime(monday.addDays(1), QTime(6, 0)),
         {{monday, 2.0}, {monday.addDays(1), 6.0}}},
        {"over two nights",
         QDateTime(monday, QTime(20, 0)),
         QDateTime(monday.addDays(2), QTime(1, 0)),
         {{monday, 4.0}, {monday.addDays(1), 24.0}, {monday.addDays(2), 1.0}}},
        {"nothing worked", QDateTime(monday, QTime(8, 0)), QDateTime(monday, QTime(8, 0)), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<QDate, double>> got;
        for (const jobs::capacity::WorkSpan &span : jobs::capacity::workSpans(c.start, c.end))
            got.emplace_back(span.date, span.hours);
        EXPECT_EQ(got, c.spans);
    }
}

// Adds one job with an unfinished SVA operation on drawing V1, and worker 11 validly assigned to
// M1. Sessions report the jobs to roll up through a callback, and rolledUp collects them.
class TerminalTest : public CapacityTest
{
public:
    void SetUp() override
    {
        CapacityTest::SetUp();
        if (IsSkipped())
            return;
        m_job = job();
        subAssembly(m_job, u"V1"_s, 4);
        operation(m_job, u"V1"_s, u"SVA"_s, 2, 0);
        combination(11, u"M1"_s, true);
    }
    // Entries in more replace the defaults, which lets a test insert a combination that is already
    // running.
    void combination(int worker, const QString &machine, bool valid, const QVariantMap &more = {})
    {
        QVariantMap row{{u"TypOp"_s, u"SVA"_s},
                        {u"OsobniCislo"_s, worker},
                        {u"IDstroje"_s, machine},
                        {u"JePlatny"_s, valid},
                        {u"JeStart"_s, false}};
        row.insert(more);
        insertRow(u"ZakOpPracStr"_s, row);
    }
    jobs::capacity::TerminalSession session()
    {
        // The callback holds a pointer to the fixture, so a session must not outlive the test that
        // made it.
        return jobs::capacity::TerminalSession(db(), [this](qint64 j) { rolledUp << j; });
    }
    QString travellerCode() const { return u"[1]%1[2]V1"_s.arg(m_job); }

    int m_job = 0;
    QList<qint64> rolledUp;
};

TEST_P(TerminalTest, LoginsAreRefusedUnlessTheCombinationIsValid)
{
    combination(12, u"M1"_s, false);
    auto terminal = session();
    using Step = jobs::capacity::TerminalSession::Step;
    // One session takes all the scans, so the valid login at the start must not help the later
    // ones through. The type with quotes in it is looked up as plain text and simply does not
    // exist.
    const std::tuple<QString, Step, QString> cases[] = {
        {u"[1]SVA[2]M1[3]11"_s, Step::Start, QString()},
        {u"[1]SVA[2]M1[3]12"_s, Step::Login, u"Chyba - přihlášení není platné!"_s},
        {u"[1]SVA[2]M9[3]11"_s, Step::Login, u"Chyba - přihlášení neexistuje!"_s},
        {u"[1]SVA' OR '1'='1[2]M1[3]11"_s, Step::Login, u"Chyba - přihlášení neexistuje!"_s},
    };
    for (const auto &[code, step, error] : cases) {
        SCOPED_TRACE(code.toStdString());
        const auto login = terminal.login(code);
        EXPECT_EQ(login.step, step);
        EXPECT_EQ(login.error, error);
    }
    // On an unknown combination the result also tells which part is known; here only machine M9 is
    // missing.
    const auto unknown = terminal.login(u"[1]SVA[2]M9[3]11"_s);
    EXPECT_TRUE(unknown.typeKnown);
    EXPECT_FALSE(unknown.machineKnown);
    EXPECT_TRUE(unknown.workerKnown);
}

TEST_P(TerminalTest, AnOperationStartedAtFourEndsAtMidnightWithEightHoursOnTheStartDay)
{
    auto terminal = session();
    ASSERT_EQ(terminal.login(u"[1]SVA[2]M1[3]11"_s).step,
              jobs::capacity::TerminalSession::Step::Start);
    EXPECT_TRUE(terminal.traveller(travellerCode()).startable);
    const QDateTime start(QDate(2024, 3, 25), QTime(16, 0));
    // The start lies on 25 March, the day before today, so the report date checked below cannot be
    // mistaken for today's.
    terminal.start(start, start);
    const auto login = terminal.login(u"[1]SVA[2]M1[3]11"_s);
    // The second login finds the combination running and hands back its start, which end() uses to
    // work out the hours.
    ASSERT_EQ(login.step, jobs::capacity::TerminalSession::Step::End);
    EXPECT_EQ(login.running.start, start);

    // An end before the start is refused and writes nothing.
    EXPECT_TRUE(terminal.end(login.running, start.addSecs(-60), 3, 1, false, start)
                    .startsWith(u"Nelze! Datum a čas konce je dřívější než začátek."_s));
    EXPECT_EQ(count(u"ZakVyk"_s), 0);

    // 16:00 to 24:00 is eight hours on 25 March. Nothing falls on the 26th, so there is a single
    // report.
    const QDateTime midnight(QDate(2024, 3, 26), QTime(0, 0));
    EXPECT_EQ(terminal.end(login.running, midnight, 3, 1, true, midnight), QString());
    EXPECT_EQ(count(u"ZakVyk"_s), 1);
    EXPECT_DOUBLE_EQ(stored(u"ZakVyk"_s, u"Hodin"_s, u"CisZak = ?"_s, {m_job}).toDouble(), 8.0);
    EXPECT_EQ(jobs::capacity::dateOf(stored(u"ZakVyk"_s, u"Datum"_s, u"CisZak = ?"_s, {m_job})),
              QDate(2024, 3, 25));
    EXPECT_EQ(stored(u"ZakVyk"_s, u"Uco"_s, u"CisZak = ?"_s, {m_job}).toString(), u"202403"_s);
    EXPECT_DOUBLE_EQ(stored(u"ZakOp"_s, u"RealHodin"_s, u"CisZak = ?"_s, {m_job}).toDouble(), 8.0);
    EXPECT_TRUE(stored(u"ZakOp"_s, u"JeKon"_s, u"CisZak = ?"_s, {m_job}).toBool());
    // The job is rolled up once, for the end that succeeded; the refused attempt did not call
    // back.
    EXPECT_EQ(rolledUp, QList<qint64>{m_job});
    // Ending with the finished flag closes the operation, so its traveller cannot be used for
    // another start.
    EXPECT_EQ(terminal.traveller(travellerCode()).error, u"Chyba - operace je již ukončená!"_s);
}

TEST_P(TerminalTest, TwoTerminalsEndingOneCombinationWriteOneReport)
{
    auto first = session();
    first.login(u"[1]SVA[2]M1[3]11"_s);
    first.traveller(travellerCode());
    const QDateTime start(QDate(2024, 3, 26), QTime(6, 0));
    first.start(start, start);
    const auto running = first.login(u"[1]SVA[2]M1[3]11"_s).running;

    // Declared before the session that uses it, so the connection is destroyed after it.
    std::unique_ptr<core::db::Connection> other = openSecond(5000);
    jobs::capacity::TerminalSession second(*other, {});
    // Read while the operation is still running, so the second terminal holds a copy that is out
    // of date by the time it ends the work.
    const auto seen = second.login(u"[1]SVA[2]M1[3]11"_s).running;

    const QDateTime end(QDate(2024, 3, 26), QTime(14, 0));
    EXPECT_EQ(first.end(running, end, 1, 0, false, end), QString());
    // The refusal must come from the stored state, because the copy in seen still says running.
    // Otherwise the eight hours would be booked twice.
    EXPECT_EQ(second.end(seen, end, 1, 0, false, end), u"Chyba - operace je již ukončená!"_s);
    EXPECT_EQ(count(u"ZakVyk"_s), 1);
}

TEST_P(TerminalTest, ChoosingOneRunningCombinationEndsTheOthersWithTheirReports)
{
    combination(11, u"M2"_s, true,
                {{u"JeStart"_s, true},
                 {u"CisZak"_s, m_job},
                 {u"CisVykres"_s, u"V1"_s},
                 {u"DatCasStart"_s, QDateTime(QDate(2024, 3, 26), QTime(6, 0))}});
    machine(u"M2"_s);
    db().exec(u"UPDATE ZakOpPracStr SET JeStart = ?, CisZak = ?, CisVykres = 'V1', DatCasStart = ? "
              u"WHERE IDstroje = 'M1'"_s,
              {true, m_job, QDateTime(QDate(2024, 3, 26), QTime(7, 0))});
    auto terminal = session();
    const auto login = terminal.login(u"[1]SVA[2]M1[3]11"_s);
    ASSERT_EQ(login.step, jobs::capacity::TerminalSession::Step::Choose);
    ASSERT_EQ(login.choices.size(), 2u);
    const QDateTime now(QDate(2024, 3, 26), QTime(9, 0));
    // The first choice is M1, though M2 started earlier. M2 is the one ended, and its 06:00 to
    // 09:00 give the three hours checked below. An empty result means nothing was refused.
    EXPECT_TRUE(terminal.endOthers(login.choices.front(), now).isEmpty());
    EXPECT_EQ(count(u"ZakOpPracStr"_s, u"JeStart = ?"_s, {true}), 1);
    EXPECT_DOUBLE_EQ(stored(u"ZakVyk"_s, u"Hodin"_s, u"IDstroje = ?"_s, {u"M2"_s}).toDouble(), 3.0);
}

TEST_P(TerminalTest, AShiftIsFoundOnlyAroundTheMomentOfItsDay)
{
    const QDate day(2024, 3, 26);
    insertRow(u"PracDispCas"_s,
              {{u"OsobniCislo"_s, 11},
               {u"Datum"_s, day},
               {u"CasOd"_s, QTime(6, 0)},
               {u"CasDo"_s, QTime(14, 30)}});
    auto terminal = session();
    terminal.login(u"[1]SVA[2]M1[3]11"_s);
    // 9:00 lies between 6:00 and 14:30, so the start of the shift is returned. 15:00 is past its
    // end, and the next day has no shift of its own.
    EXPECT_EQ(terminal.shiftStart(QDateTime(day, QTime(9, 0))), QDateTime(day, QTime(6, 0)));
    EXPECT_FALSE(terminal.shiftStart(QDateTime(day, QTime(15, 0))));
    EXPECT_FALSE(terminal.shiftStart(QDateTime(day.addDays(1), QTime(9, 0))));
    // A copy of the logged combination; changing its start tries out other times without starting
    // anything in the database.
    jobs::capacity::TerminalSession::Combination running = terminal.logged();
    running.start = QDateTime(day, QTime(7, 0));
    // The shift is looked up by the moment the work began, so a start at 7:00 leads to 14:30.
    EXPECT_EQ(terminal.shiftEnd(running), QDateTime(day, QTime(14, 30)));
    running.start = QDateTime(day, QTime(20, 0));
    EXPECT_FALSE(terminal.shiftEnd(running)) << "started outside every shift";
}

VELMARIS_INSTANTIATE_BACKENDS(CapacityTest);
// A derived suite needs its own instantiation; the one for CapacityTest does not cover the tests
// of TerminalTest.
VELMARIS_INSTANTIATE_BACKENDS(TerminalTest);

} // namespace
