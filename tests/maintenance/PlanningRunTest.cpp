/*
 * Checks the planner on small hand-made tables, with dates counted in days from a fixed clock.
 * SetUp stores two kinds and two machines, and helpers add further kinds, machines and plan rows
 * that differ from the defaults in a few columns. Some tests drive a whole PlanningRun and look at
 * its result, messages and rows; others call single passes of PlanPasses, the shutdown plan, the
 * worker roll-up or the error mail alone. Tests of cancelled and failed work compare a text copy
 * of the plan tables from before with one from after, and so depend on no row being lost or added.
 */
#include "PlanningFixture.h"

#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/modules/plan/PlanRollUp.h"
#include "core/schema/tables/SchemaTables.h"
#include "maintenance/planning/PlanPasses.h"
#include "maintenance/planning/PlanningRun.h"
#include "maintenance/planning/ShutdownPlan.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>
#include <stdexcept>

using namespace maintenance::planning;
using namespace Qt::StringLiterals;

namespace {

// The fixture's clock stands on 26 March 2024.
QDateTime at(int days, int hour = 0)
{
    // Negative days lie in the past: at(-4) is 22 March 2024, at(5) is 31 March.
    return QDateTime(QDate(2024, 3, 26).addDays(days), QTime(hour, 0));
}

class PlanningRunTest : public planningtest::PlanningTest
{
protected:
    void SetUp() override
    {
        PlanningTest::SetUp();
        if (IsSkipped())
            return;
        // The resources are split on purpose: L1 has one profession with one worker and no
        // material, L2 has material alone. The tests can therefore tell from the row counts which
        // kind was filled.
        kind(u"L1"_s, 2.0);
        kind(u"L2"_s, 5.0);
        insertRow(u"StupneUdrzbyProfs"_s,
                  {{u"IDprof"_s, u"L1"_s},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"Hodiny"_s, 1.5},
                   {u"PocPrac"_s, 1},
                   {u"ZodProfese"_s, true}});
        insertRow(u"StupneUdrzbyPrac"_s,
                  {{u"IDprof"_s, u"L1"_s},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, 7},
                   {u"Hodiny"_s, 1.5},
                   {u"ZodOsoba"_s, true}});
        insertRow(u"StupneUdrzbyMat"_s,
                  {{u"IDprof"_s, u"L2"_s}, {u"KodMat"_s, u"OLEJ"_s}, {u"Mnozstvi"_s, 2.0}});
        machine(u"M1"_s, u"B1"_s);
        machine(u"M2"_s, u"B1"_s);
    }

    void kind(const QString &name, double downtime, QVariantMap more = {})
    {
        QVariantMap row{{u"Nazev"_s, name},
                        {u"Interval"_s, 30},
                        {u"RidU"_s, u"KAL"_s},
                        {u"DniPred"_s, 2},
                        {u"Prostoj"_s, downtime}};
        // Values in more replace the defaults of the same column, since inserting a map overwrites
        // keys that exist already. The helpers below work the same way.
        row.insert(more);
        insertRow(u"StupneUdrzby"_s, row);
    }

    // The default machine has two levels of 30 and 90 days with the same last date, so every third
    // L1 date, day 90 being the first, is also an L2 date. That gives the runs level-1 items that
    // a level-2 item includes.
    void machine(const QString &number, const QString &point, QVariantMap more = {})
    {
        QVariantMap row{{u"EvidCislo"_s, number},   {u"Nazev"_s, QString(u"Lis "_s + number)},
                        {u"BodOdstavky"_s, point},  {u"NazevUdrzba1"_s, u"L1"_s},
                        {u"DatumUdrzba1"_s, at(0)}, {u"Interval1"_s, 30},
                        {u"PCUdrzba1"_s, 0},        {u"NazevUdrzba2"_s, u"L2"_s},
                        {u"DatumUdrzba2"_s, at(0)}, {u"Interval2"_s, 90},
                        {u"PCUdrzba2"_s, 0}};
        row.insert(more);
        insertRow(u"Stroje"_s, row);
    }

    // The default is a stepped item of level 1 in series 0, not skipped, with Datum and DatumP on
    // the same day. A test that overrides DatumP alone makes the two differ.
    void planRow(const QString &machine, const QString &kind, int pc, int day,
                 QVariantMap more = {})
    {
        QVariantMap row{{u"EvidCisloStroje"_s, machine},
                        {u"Nazev"_s, u"Lis"_s},
                        {u"DruhUdrzby"_s, kind},
                        {u"PC"_s, pc},
                        {u"Datum"_s, at(day)},
                        {u"DatumP"_s, at(day)},
                        {u"Stupen"_s, 1},
                        {u"RadaStup"_s, 0},
                        {u"TypUdr"_s, u"Stupnovita"_s},
                        {u"JeVynech"_s, false}};
        row.insert(more);
        insertRow(u"Plan"_s, row);
    }

    // Every row of a table as text, sorted; the identity and the insertion
    // order aside.
    QStringList table(const QString &name)
    {
        QStringList rows;
        // The columns are read from the database, so a new column is compared without a change
        // here. ID and row_seq are left out because they depend on when a row was inserted, and
        // two equal plans would differ in them.
        const QSqlRecord record = db().database().record(name);
        QStringList columns;
        for (int c = 0; c < record.count(); ++c)
            if (record.fieldName(c).compare(u"ID"_s, Qt::CaseInsensitive) != 0
                && record.fieldName(c) != u"row_seq"_s)
                columns << column(record.fieldName(c));
        auto found = db().select(u"SELECT "_s + columns.join(u", "_s) + u" FROM "_s + name);
        while (found->next()) {
            QStringList values;
            // Values are compared as text, so a null and an empty string look the same in the
            // result.
            for (int c = 0; c < columns.size(); ++c)
                values << found->value(c).toString();
            rows << values.join(u'|');
        }
        rows.sort();
        return rows;
    }

    // The plan tables as one text, a line a row, for a readable difference.
    std::string planTables()
    {
        // These are the tables the tests expect to stay as they were after a cancel or a failure.
        // Param and Stroje are not among them: a finished run stamps DatumPlan there, so they may
        // differ between two equal plans.
        QStringList all;
        for (const QString &name : {u"Plan"_s, u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s,
                                    u"PlanOdstavky"_s, u"Zarazky"_s})
            all << name + u':' << table(name);
        return all.join(u'\n').toStdString();
    }

    int count(const QString &sql, const QVariantList &values = {})
    {
        return scalar(sql, values).toInt();
    }

    // Reads the mark that a total run sets in Param while it works. A run finding it set is
    // refused or clears it, depending on whether its owner is still connected.
    bool marked() { return scalar(u"SELECT JeTransPlan FROM Param"_s).toBool(); }

    // The caller passes the run in, so it can connect to its signals or cancel it before the call.
    // Without ownerConnected the request carries an empty function.
    PlanningRun::Outcome runAll(PlanningRun &run, std::function<bool()> ownerConnected = {})
    {
        PlanningRun::Request request;
        request.mode = PlanningRun::Mode::All;
        request.user = u"Jan Novák"_s;
        request.markOwnerConnected = std::move(ownerConnected);
        return run.run(request);
    }

    PlanningRun::Outcome runOne(const QString &machine)
    {
        PlanningRun run(*modules);
        PlanningRun::Request request;
        request.mode = PlanningRun::Mode::One;
        request.machines = {machine};
        return run.run(request);
    }
};

TEST_P(PlanningRunTest, ATotalRunPlansFillsAndBuildsTheShutdownPlanAndTwiceGivesTheSameTables)
{
    PlanningRun run(*modules);
    const PlanningRun::Outcome first = runAll(run);
    ASSERT_EQ(first.result, PlanningRun::Result::Done) << first.error.toStdString();
    EXPECT_FALSE(marked());
    EXPECT_EQ(first.machines, 2);
    EXPECT_GT(count(u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = ?"_s, {u"M2"_s}), 0);
    // Every level-1 item not included in a level-2 one has its profession
    // and worker, every level-2 item its material.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanProfs"_s),
              count(u"SELECT COUNT(*) FROM Plan WHERE DruhUdrzby = ? AND JeVynech = ?"_s,
                    {u"L1"_s, false}));
    // Equal counts are right here because L1, the one kind with professions, has exactly one
    // profession and one worker for it. A second worker in SetUp would break this check and not
    // the planner.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanPrac"_s),
              count(u"SELECT COUNT(*) FROM PlanProfs"_s));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanMat"_s),
              count(u"SELECT COUNT(*) FROM Plan WHERE DruhUdrzby = ? AND JeVynech = ?"_s,
                    {u"L2"_s, false}));
    // The figures follow from SetUp: one worker with 1.5 hours, and 7 is his number, taken over as
    // the responsible person.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Plan WHERE DruhUdrzby = ? AND JeVynech = ?"
                    " AND (SumaClovHod <> ? OR PocPrac <> ? OR ZodOsoba <> ?)"_s,
                    {u"L1"_s, false, 1.5, 1, 7}),
              0);
    // Both machines stand at B1: one shutdown row a date, the longer downtime.
    EXPECT_GT(count(u"SELECT COUNT(*) FROM PlanOdstavky"_s), 0);
    // Counts the groups of date and point that have more than one row. The derived table needs its
    // alias t, which some databases demand.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM (SELECT Datum FROM PlanOdstavky GROUP BY Datum,"
                    " BodOdstavky HAVING COUNT(*) > 1) t"_s),
              0);
    EXPECT_FALSE(scalar(u"SELECT DatumPlan FROM Param"_s).isNull());

    // The second run starts from a filled plan. Equal tables show that it replaces the rows, where
    // appending or renumbering them would leave a difference.
    const auto before = planTables();
    const PlanningRun::Outcome second = runAll(run);
    ASSERT_EQ(second.result, PlanningRun::Result::Done) << second.error.toStdString();
    EXPECT_EQ(planTables(), before);
}

TEST_P(PlanningRunTest, ACancelDuringTheMachineLoopLeavesEveryPlanTableAndClearsTheMark)
{
    // Old rows of a kind and a shutdown point that the run itself would not plan. If the run
    // deleted or replaced anything before the cancel took effect, they would be missing
    // afterwards.
    planRow(u"M1"_s, u"Staré"_s, 1, 3);
    insertRow(u"PlanProfs"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"Staré"_s},
               {u"ProfPC"_s, 1},
               {u"KodProfs"_s, u"ZAM"_s}});
    insertRow(u"PlanOdstavky"_s,
              {{u"Datum"_s, at(3)}, {u"BodOdstavky"_s, u"B9"_s}, {u"Prostoj"_s, 1.0}});
    const auto before = planTables();
    PlanningRun run(*modules);
    bool markSeen = false;
    QObject::connect(&run, &PlanningRun::machineChanged, &run,
                     [&](const QString &number, const QString &) {
                         // The signal also comes with an empty number, when no machine is being
                         // planned; cancelling is left until a real one arrives.
                         if (number.isEmpty())
                             return;
                         // The mark is read inside the slot, which runs during the machine loop.
                         // After runAll() returns it is cleared already and could not be seen.
                         markSeen = marked();
                         run.cancel();
                     });
    const PlanningRun::Outcome outcome = runAll(run);
    EXPECT_EQ(outcome.result, PlanningRun::Result::Cancelled);
    EXPECT_TRUE(markSeen) << "the mark stands while the machines are planned";
    EXPECT_FALSE(marked());
    EXPECT_EQ(planTables(), before);
}

TEST_P(PlanningRunTest, AFailureRollsTheRunBackAndClearsTheMark)
{
    planRow(u"M1"_s, u"Staré"_s, 1, 3);
    // Just Plan is copied here, since planTables() would also read PlanOdstavky, which the next
    // statement drops. The drop lets the run get through its earlier work and fail late, with
    // plenty to roll back.
    const QStringList before = table(u"Plan"_s);
    // The shutdown plan comes after the machines and the passes.
    db().exec(u"DROP TABLE PlanOdstavky"_s);
    PlanningRun run(*modules);
    const PlanningRun::Outcome outcome = runAll(run);
    EXPECT_EQ(outcome.result, PlanningRun::Result::Failed);
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_FALSE(marked());
    EXPECT_EQ(table(u"Plan"_s).join(u'\n').toStdString(), before.join(u'\n').toStdString());
    // PlanProfs was empty before, so a row left in it would be one the fill added and the rollback
    // missed.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanProfs"_s), 0);
}

TEST_P(PlanningRunTest, AMarkOfALiveSessionRefusesEveryRunAndADeadOnesIsCleared)
{
    // Sets the mark as another session would have left it, with its user's name. The function
    // given to each run then answers whether that session is still connected.
    db().exec(u"UPDATE Param SET JeTransPlan = ?, KdoTransPlan = ?"_s, {true, u"Eva"_s});
    planRow(u"M1"_s, u"Staré"_s, 1, 3);
    const QStringList before = table(u"Plan"_s);
    PlanningRun run(*modules);
    const PlanningRun::Outcome refused = runAll(run, [] { return true; });
    EXPECT_EQ(refused.result, PlanningRun::Result::Refused);
    EXPECT_EQ(refused.error, u"Transakce je již jednou spuštěna! Zkuste znovu."_s);
    EXPECT_EQ(table(u"Plan"_s).join(u'\n').toStdString(), before.join(u'\n').toStdString());
    // A refused run must leave the mark standing, because it belongs to the other session, which
    // is still planning.
    EXPECT_TRUE(marked());

    // A run for a single machine obeys the mark as well, although it would touch just one
    // machine's rows.
    PlanningRun::Request one;
    one.mode = PlanningRun::Mode::One;
    one.machines = {u"M1"_s};
    one.markOwnerConnected = [] { return true; };
    EXPECT_EQ(run.run(one).result, PlanningRun::Result::Refused);
    EXPECT_EQ(table(u"Plan"_s).join(u'\n').toStdString(), before.join(u'\n').toStdString());

    // Now the owner counts as gone: the run takes the mark off, plans in full and leaves no mark
    // behind. The old item disappears, as M1 has no such kind.
    const PlanningRun::Outcome cleared = runAll(run, [] { return false; });
    EXPECT_EQ(cleared.result, PlanningRun::Result::Done) << cleared.error.toStdString();
    EXPECT_FALSE(marked());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Plan WHERE DruhUdrzby = ?"_s, {u"Staré"_s}), 0);
}

TEST_P(PlanningRunTest, AMachineFailingItsCheckIsNeverPlannedAndOneWithoutMaintenanceLosesItsItems)
{
    // Level 2's last date after level 1's.
    db().exec(u"UPDATE Stroje SET DatumUdrzba2 = ? WHERE EvidCislo = ?"_s, {at(5), u"M1"_s});
    // Number 7 serves as a label: finding it again after the runs shows that this very row
    // survived, not a newly planned one.
    planRow(u"M1"_s, u"L1"_s, 7, 3);
    const PlanningRun::Outcome one = runOne(u"M1"_s);
    EXPECT_EQ(one.result, PlanningRun::Result::CheckFailed);
    ASSERT_FALSE(one.messages.isEmpty());
    EXPECT_TRUE(one.messages.constFirst().contains(u"M1"_s));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = ?"_s, {u"M1"_s}), 1);

    PlanningRun run(*modules);
    const PlanningRun::Outcome all = runAll(run);
    // In a total run a rejected machine does not fail the whole: the run ends as Done, reports the
    // machine in its messages and plans the others.
    ASSERT_EQ(all.result, PlanningRun::Result::Done);
    EXPECT_EQ(
        count(u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = ? AND PC = ?"_s, {u"M1"_s, 7}), 1)
        << "the refused machine's plan stays as it was";
    EXPECT_FALSE(all.messages.isEmpty());

    // M3 has neither levels nor other kinds. Planned alone, it ends as Done with one machine
    // counted as without maintenance, its leftover item is deleted and its DatumPlan is still set.
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M3"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
    planRow(u"M3"_s, u"L1"_s, 1, 4);
    const PlanningRun::Outcome empty = runOne(u"M3"_s);
    EXPECT_EQ(empty.result, PlanningRun::Result::Done);
    EXPECT_EQ(empty.withoutMaintenance, 1);
    EXPECT_FALSE(empty.information.isEmpty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = ?"_s, {u"M3"_s}), 0);
    EXPECT_FALSE(scalar(u"SELECT DatumPlan FROM Stroje WHERE EvidCislo = ?"_s, {u"M3"_s}).isNull());

    EXPECT_EQ(runOne(u"M9"_s).result, PlanningRun::Result::NotFound);
}

TEST_P(PlanningRunTest, AFilteredRunPlansItsMachinesAndSkipsThoseWithoutMaintenance)
{
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M3"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
    planRow(u"M3"_s, u"L1"_s, 1, 4);
    PlanningRun run(*modules);
    PlanningRun::Request request;
    request.mode = PlanningRun::Mode::Filtered;
    // M1 is left out of the list and must get no plan. M3 has no maintenance, and here its old
    // item stays, whereas a run for M3 alone deletes it.
    request.machines = {u"M2"_s, u"M3"_s};
    const PlanningRun::Outcome outcome = run.run(request);
    EXPECT_EQ(outcome.result, PlanningRun::Result::Done);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = ?"_s, {u"M1"_s}), 0);
    EXPECT_GT(count(u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = ?"_s, {u"M2"_s}), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = ?"_s, {u"M3"_s}), 1);
    const QStringList listing = outcome.listing(PlanningRun::Mode::Filtered);
    EXPECT_TRUE(listing.contains(u"Celkem strojů bez údržby : 1"_s))
        << listing.join(u'\n').toStdString();
    // One of the two listed machines has no maintenance, hence 50.00 %.
    EXPECT_TRUE(listing.contains(u"Procento strojů bez údržby : 50.00 %"_s));
}

// The worker roll-up mends every plan row whose figures differ from its
// workers', empty figures included; it writes only those rows.
TEST_P(PlanningRunTest, TheWorkerRollUpMendsEveryRowWhoseFiguresDiffer)
{
    // A row's stored figures and the number of workers it really has. An empty QVariant is stored
    // as null, and each worker brings 1.5 hours, so two workers make 3.0.
    struct Case
    {
        int pc;
        QVariant hours, workers;
        int workerRows;
    };
    const Case cases[] = {
        {1, QVariant(), QVariant(), 0}, // empty figures, no workers
        {2, 9.0, 9, 2},                 // both figures stale
        {3, 3.0, 2, 2},                 // right already
        {4, 3.0, 1, 2},                 // the count alone differs
        {5, 1.5, 0, 0},                 // the hours alone differ
    };
    for (const Case &c : cases) {
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, u"R1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"L1"_s},
                   {u"PC"_s, c.pc},
                   {u"SumaClovHod"_s, c.hours},
                   {u"PocPrac"_s, c.workers}});
        for (int w = 1; w <= c.workerRows; ++w)
            insertRow(u"PlanPrac"_s,
                      {{u"IDstroje"_s, u"R1"_s},
                       {u"IDprof"_s, u"L1"_s},
                       {u"ProfPC"_s, c.pc},
                       {u"KodProfs"_s, u"ZAM"_s},
                       {u"OsobniCislo"_s, w},
                       {u"Hodiny"_s, 1.5}});
    }
    using namespace core::modules::plan;
    const QSqlQuery written =
        db().exec(workerRollUpSql(db().dialect(), *core::schema::findTable(u"PlanPrac"_s),
                                  RollUpScope::OneMachine),
                  {u"R1"_s});
    // Four of the five rows are wrong; number 3 already has 3.0 hours and 2 workers and must not
    // be written. This count also proves that number 1 was mended, since the reads below turn a
    // null into 0 and could not tell.
    EXPECT_EQ(written.numRowsAffected(), 4);
    for (const Case &c : cases) {
        const auto row = db().select(
            u"SELECT SumaClovHod, PocPrac FROM Plan WHERE EvidCisloStroje = ? AND PC = ?"_s,
            {u"R1"_s, c.pc});
        ASSERT_TRUE(row->next()) << c.pc;
        // Compares with the real workers and not with the stored figures: number 2 goes from 9
        // hours and 9 workers to 3.0 and 2, number 5 from 1.5 hours to 0.
        EXPECT_DOUBLE_EQ(row->value(0).toDouble(), 1.5 * c.workerRows) << c.pc;
        EXPECT_EQ(row->value(1).toInt(), c.workerRows) << c.pc;
    }
}

TEST_P(PlanningRunTest, TheDeletionPassTakesUnfixedWorkersAndKeepsWhatAFixedItemHolds)
{
    // Two items of the same machine and kind that differ in their number alone. A pass that
    // matched workers by machine and kind without the number would delete both or neither.
    const QVariantList loose{u"M1"_s, u"L1"_s, 1};
    const QVariantList kept{u"M1"_s, u"L1"_s, 2};
    // The fixed mark, JeFixObs, stands on the profession row of number 2; the worker rows carry
    // none. The pass has to find out through the profession whether a worker may go.
    for (const QVariantList &key : {loose, kept}) {
        insertRow(u"PlanProfs"_s,
                  {{u"IDstroje"_s, key[0]},
                   {u"IDprof"_s, key[1]},
                   {u"ProfPC"_s, key[2]},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"JeFixObs"_s, key == kept}});
        insertRow(u"PlanPrac"_s,
                  {{u"IDstroje"_s, key[0]},
                   {u"IDprof"_s, key[1]},
                   {u"ProfPC"_s, key[2]},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, 3}});
    }
    PlanPasses passes(db(), {QDate(2024, 3, 26), 365, false});
    passes.SmazNefixObsazeni();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanPrac WHERE ProfPC = ?"_s, {1}), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanProfs WHERE ProfPC = ?"_s, {1}), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanPrac WHERE ProfPC = ?"_s, {2}), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanProfs WHERE ProfPC = ?"_s, {2}), 1);
}

// A failure at any step of the resource fill leaves every plan table as it
// was: the kinds' resources are not added, the fixed ones keep their date.
TEST_P(PlanningRunTest, AFailureAtAnyStepOfTheResourceFillLeavesThePlanTables)
{
    // One item with a worker, one with material and one with a fixed profession, so that the fill
    // has something to do for each sort of resource. The fixed row is dated day 1 while its item
    // stands on day 7.
    planRow(u"M1"_s, u"L1"_s, 1, 3);
    planRow(u"M1"_s, u"L2"_s, 1, 5);
    planRow(u"M2"_s, u"L1"_s, 1, 7);
    insertRow(u"PlanProfs"_s,
              {{u"IDstroje"_s, u"M2"_s},
               {u"IDprof"_s, u"L1"_s},
               {u"ProfPC"_s, 1},
               {u"KodProfs"_s, u"ZAM"_s},
               {u"JeFixObs"_s, true},
               {u"Datum"_s, at(1)}});
    const auto before = planTables();
    // Runs the fill in a scope of its own and throws when it reaches the given step. The exception
    // passes commit(), and leaving the scope uncommitted has to undo what was written. An empty
    // optional equals no step, so with it the fill runs to its end.
    const auto fillFailingAt = [&](std::optional<PlanPasses::FillStep> failing) {
        PlanPasses passes(db(), {QDate(2024, 3, 26), 365, false});
        passes.setFillStepHook([failing](PlanPasses::FillStep step) {
            if (step == failing)
                throw std::runtime_error("injected");
        });
        core::db::SaveScope scope(db());
        passes.NaplnProfPracMat();
        scope.commit();
    };
    // Each step has to be reached, or EXPECT_THROW fails. The tables are compared after every
    // round, so each one starts from the same state.
    for (const PlanPasses::FillStep step : {PlanPasses::ReadKinds, PlanPasses::ReadItems,
                                            PlanPasses::FillItems, PlanPasses::WorkerTotals}) {
        SCOPED_TRACE(int(step));
        EXPECT_THROW(fillFailingAt(step), std::runtime_error);
        EXPECT_EQ(planTables(), before);
    }
    // The run without a failure shows that the hook and the scope themselves do not prevent the
    // fill. M1 gets one worker for L1 and one material for L2.
    fillFailingAt(std::nullopt);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanPrac WHERE IDstroje = 'M1'"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanMat WHERE IDstroje = 'M1'"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanPrac WHERE IDstroje = 'M2'"_s), 0)
        << "a fixed item keeps its own";
    // A fixed profession keeps its assignment but follows the item's date: from day 1 to day 7.
    EXPECT_EQ(scalar(u"SELECT Datum FROM PlanProfs WHERE IDstroje = 'M2'"_s).toDateTime(), at(7));
}

TEST_P(PlanningRunTest, FixDatMovesOffExceptionDaysOutwardsAndFixesTheFixedDateKinds)
{
    // K must keep off exception days and F keeps a fixed date. The other columns come from the
    // helper's defaults.
    kind(u"K"_s, 0, {{u"KalVyj"_s, true}});
    kind(u"F"_s, 0, {{u"JeFixDatum"_s, true}});
    // Day 10 is an exception day; so are days 19 and 20, and all days 29-61.
    for (int day : {10, 19, 20})
        insertRow(u"KalVyj"_s, {{u"Datum"_s, at(day)}});
    // The search for item 3 covers 30 days each way from day 60, that is days 30 to 90. The loop
    // marks days 29 to 91, so the search finds none free.
    for (int day = 29; day <= 91; ++day)
        insertRow(u"KalVyj"_s, {{u"Datum"_s, at(day)}});
    planRow(u"M1"_s, u"K"_s, 1, 10, {{u"DniPred"_s, 2}, {u"TypUdr"_s, u"Nestupnovita"_s}});
    // For this item day 19 is taken too. The search goes outwards, the day before first and then
    // the day after, and ends on day 21.
    planRow(u"M1"_s, u"K"_s, 2, 20, {{u"DniPred"_s, 2}, {u"TypUdr"_s, u"Nestupnovita"_s}});
    planRow(u"M1"_s, u"K"_s, 3, 60, {{u"TypUdr"_s, u"Nestupnovita"_s}});
    // The scheduled start lies on the day before the item, at eight o'clock, to show that the date
    // is corrected and the hour kept.
    planRow(u"M1"_s, u"F"_s, 1, 100,
            {{u"TypUdr"_s, u"Nestupnovita"_s}, {u"DatumStart"_s, at(99, 8)}});
    planRow(u"M1"_s, u"F"_s, 2, 366, {{u"TypUdr"_s, u"Nestupnovita"_s}});
    // The profession row has the date of item 1 and must move along with it from day 10 to day 9.
    insertRow(u"PlanProfs"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"K"_s},
               {u"ProfPC"_s, 1},
               {u"KodProfs"_s, u"ZAM"_s},
               {u"Datum"_s, at(10)}});
    PlanPasses passes(db(), {QDate(2024, 3, 26), 365, false});
    const QStringList lines = passes.FixDat();

    // The column name is put into the statement as text, since a name cannot be bound as a value;
    // kind and number are bound.
    const auto date = [&](const QString &column, const QString &kind, int pc) {
        return scalar(u"SELECT "_s + column + u" FROM Plan WHERE DruhUdrzby = ? AND PC = ?"_s,
                      {kind, pc})
            .toDateTime();
    };
    EXPECT_EQ(date(u"DatumP"_s, u"K"_s, 1), at(9)) << "the day before";
    // The date before the move is kept in DatumPuv. An item that was not moved, like number 3
    // below, has none.
    EXPECT_EQ(date(u"DatumPuv"_s, u"K"_s, 1), at(10));
    // Two notice days before the new date: 9 - 2 = 7. Counted from the old date it would be day 8.
    EXPECT_EQ(date(u"DatumHlasit"_s, u"K"_s, 1), at(7)) << "the notice follows the date";
    EXPECT_EQ(scalar(u"SELECT Datum FROM PlanProfs"_s).toDateTime(), at(9));
    EXPECT_EQ(date(u"DatumP"_s, u"K"_s, 2), at(21)) << "the day before is taken, the day after";
    EXPECT_EQ(date(u"DatumP"_s, u"K"_s, 3), at(60)) << "no free day within 30: the date stays";
    EXPECT_TRUE(date(u"DatumPuv"_s, u"K"_s, 3).isNull());
    // The pass reports what it could not move: one line for item 3, with its machine and kind.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.constFirst().contains(u"M1 / K"_s));
    EXPECT_EQ(date(u"DatumZmena"_s, u"F"_s, 1), at(100));
    EXPECT_EQ(date(u"DatumPuv"_s, u"F"_s, 1), at(100));
    EXPECT_EQ(date(u"DatumStart"_s, u"F"_s, 1), at(100, 8)) << "the schedule moves onto the day";
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Plan WHERE DruhUdrzby = ? AND PC = ?"_s, {u"F"_s, 2}), 0)
        << "one day beyond the horizon";
}

TEST_P(PlanningRunTest, FixDatRemovesTheDuplicatesAMovedSteppedItemMeets)
{
    kind(u"S1"_s, 0, {{u"KalVyj"_s, true}});
    kind(u"S2"_s, 0);
    // M1's levels are renamed because the pass looks up an item's level in the machine's row. S1
    // becomes level 1 and S2 level 2; the plan rows below would otherwise belong to no level of
    // M1.
    db().exec(u"UPDATE Stroje SET NazevUdrzba1 = ?, NazevUdrzba2 = ? WHERE EvidCislo = ?"_s,
              {u"S1"_s, u"S2"_s, u"M1"_s});
    insertRow(u"KalVyj"_s, {{u"Datum"_s, at(10)}});
    insertRow(u"KalVyj"_s, {{u"Datum"_s, at(40)}});
    // Item 1 moves to day 9, where an unmoved item 5 of the same kind stands.
    planRow(u"M1"_s, u"S1"_s, 1, 10);
    planRow(u"M1"_s, u"S1"_s, 5, 9);
    // Item 2 moves to day 39, where level 2 stands: it goes itself.
    planRow(u"M1"_s, u"S1"_s, 2, 40);
    // On day 39 the level-2 item outranks the moved level-1 item, which is why the moved one gives
    // way here. On day 9 both are of the same kind, and the one that was there goes.
    planRow(u"M1"_s, u"S2"_s, 1, 39, {{u"Stupen"_s, 2}});
    PlanPasses passes(db(), {QDate(2024, 3, 26), 365, true});
    const QStringList lines = passes.FixDat();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Plan WHERE DruhUdrzby = ? AND PC = ?"_s, {u"S1"_s, 1}),
              1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Plan WHERE DruhUdrzby = ? AND PC = ?"_s, {u"S1"_s, 5}),
              0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Plan WHERE DruhUdrzby = ? AND PC = ?"_s, {u"S1"_s, 2}),
              0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Plan WHERE DruhUdrzby = ?"_s, {u"S2"_s}), 1);
    // One line for each deleted item.
    EXPECT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    // The level of a kind within a series of the machine, counted from 1: S2 is the second level
    // of series 0. M1 has no series 3, so the answer there is 0.
    EXPECT_EQ(passes.StupenDruhuVRade(u"M1"_s, u"S2"_s, 0), 2);
    EXPECT_EQ(passes.StupenDruhuVRade(u"M1"_s, u"S2"_s, 3), 0);
}

// A failure at any step of FixDat leaves every plan table as it was: items
// moved off their exception day go back, the fixed dates are not written.
TEST_P(PlanningRunTest, AFailureAtAnyStepOfTheDateFixLeavesThePlanTables)
{
    // One kind for each writing step: K is moved off its exception day and F gets its fixed date.
    // Without either of them that step would not be reached and its round would fail for want of
    // an exception.
    kind(u"K"_s, 0, {{u"KalVyj"_s, true}});
    kind(u"F"_s, 0, {{u"JeFixDatum"_s, true}});
    insertRow(u"KalVyj"_s, {{u"Datum"_s, at(10)}});
    planRow(u"M1"_s, u"K"_s, 1, 10, {{u"TypUdr"_s, u"Nestupnovita"_s}});
    planRow(u"M1"_s, u"F"_s, 1, 100, {{u"TypUdr"_s, u"Nestupnovita"_s}});
    insertRow(u"PlanProfs"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"K"_s},
               {u"ProfPC"_s, 1},
               {u"KodProfs"_s, u"ZAM"_s},
               {u"Datum"_s, at(10)}});
    const auto before = planTables();
    // Works like the helper for the resource fill: the injected exception skips commit(), and an
    // empty optional lets the pass finish.
    const auto fixFailingAt = [&](std::optional<PlanPasses::DateStep> failing) {
        PlanPasses passes(db(), {QDate(2024, 3, 26), 365, false});
        passes.setDateStepHook([failing](PlanPasses::DateStep step) {
            if (step == failing)
                throw std::runtime_error("injected");
        });
        core::db::SaveScope scope(db());
        passes.FixDat();
        scope.commit();
    };
    // KeepFixedDate matters most here: by then the item of K and its profession have been moved to
    // day 9, and both must return to day 10.
    for (const PlanPasses::DateStep step :
         {PlanPasses::ReadExceptionDays, PlanPasses::ReadDatedItems,
          PlanPasses::MoveOffExceptionDay, PlanPasses::KeepFixedDate}) {
        SCOPED_TRACE(int(step));
        EXPECT_THROW(fixFailingAt(step), std::runtime_error);
        EXPECT_EQ(planTables(), before);
    }
    // The tables are still as at the start, so this run does the whole work: K and its profession
    // go to day 9 and F's date is recorded.
    fixFailingAt(std::nullopt);
    EXPECT_EQ(scalar(u"SELECT DatumP FROM Plan WHERE DruhUdrzby = 'K'"_s).toDateTime(), at(9));
    EXPECT_EQ(scalar(u"SELECT Datum FROM PlanProfs"_s).toDateTime(), at(9));
    EXPECT_EQ(scalar(u"SELECT DatumZmena FROM Plan WHERE DruhUdrzby = 'F'"_s).toDateTime(),
              at(100));
}

// One case: the plan items going in and the shutdown rows expected out. The expected rows have to
// be listed in ascending order of date and then point, because the test sorts just the rows it
// reads.
struct ShutdownCase
{
    const char *name;
    // machine, point, day, hour, downtime, skipped
    std::vector<std::tuple<const char *, const char *, int, int, double, bool>> items;
    // point, day, hour, downtime
    std::vector<std::tuple<const char *, int, int, double>> rows;
};

TEST_P(PlanningRunTest, TheShutdownPlanHasOneRowADayAndPointWithTheLongestDowntime)
{
    // The two orders of the longer downtime show that the result does not depend on which item is
    // read first. Items at 8 and at 9 o'clock of one day stay two rows, so the grouping goes by
    // date and time and not by day. The last case expects nothing: a skipped item, a zero downtime
    // and an empty point give no shutdown.
    const std::vector<ShutdownCase> cases{
        {"same day and point, longer second",
         {{"M1", "B1", 5, 0, 2, false}, {"M2", "B1", 5, 0, 5, false}},
         {{"B1", 5, 0, 5}}},
        {"longer first",
         {{"M1", "B1", 5, 0, 5, false}, {"M2", "B1", 5, 0, 2, false}},
         {{"B1", 5, 0, 5}}},
        {"two points",
         {{"M1", "B1", 5, 0, 2, false}, {"M2", "B2", 5, 0, 3, false}},
         {{"B1", 5, 0, 2}, {"B2", 5, 0, 3}}},
        {"two dates",
         {{"M1", "B1", 5, 0, 2, false}, {"M1", "B1", 6, 0, 2, false}},
         {{"B1", 5, 0, 2}, {"B1", 6, 0, 2}}},
        {"times of day",
         {{"M1", "B1", 5, 8, 2, false}, {"M2", "B1", 5, 9, 2, false}},
         {{"B1", 5, 8, 2}, {"B1", 5, 9, 2}}},
        {"skipped, zero, no point",
         {{"M1", "B1", 5, 0, 2, true}, {"M2", "B1", 6, 0, 0, false}, {"M1", "", 7, 0, 4, false}},
         {}},
    };
    for (const ShutdownCase &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM Plan"_s);
        // A leftover row that no case expects: the shutdown plan has to empty its table before it
        // writes, also where it then writes nothing.
        insertRow(u"PlanOdstavky"_s, {{u"Datum"_s, at(1)}, {u"BodOdstavky"_s, u"OLD"_s}});
        int pc = 0;
        // The helper leaves Datum at midnight and the hour goes into DatumP, so a row at eight
        // o'clock proves that the shutdown plan reads DatumP. The rising number keeps the items of
        // a case distinct.
        for (const auto &[m, point, day, hour, downtime, skipped] : c.items)
            planRow(QString::fromUtf8(m), u"L1"_s, ++pc, day,
                    {{u"DatumP"_s, at(day, hour)},
                     {u"BodOdstavky"_s, QString::fromUtf8(point)},
                     {u"Prostoj"_s, downtime},
                     {u"JeVynech"_s, skipped}});
        ShutdownPlan::PlanujOdstavky(db());
        QStringList expected;
        // Both lists are built as date, point and downtime in one text, formatted by the same
        // calls, so that a failure prints readable rows.
        for (const auto &[point, day, hour, downtime] : c.rows)
            expected << at(day, hour).toString(Qt::ISODate) + u'|' + QString::fromUtf8(point) + u'|'
                    + QString::number(downtime);
        QStringList got;
        auto rows = db().select(u"SELECT Datum, BodOdstavky, Prostoj FROM PlanOdstavky"_s);
        while (rows->next())
            got << rows->value(0).toDateTime().toString(Qt::ISODate) + u'|'
                    + rows->value(1).toString() + u'|' + QString::number(rows->value(2).toDouble());
        got.sort();
        EXPECT_EQ(got, expected);
    }
}

TEST_P(PlanningRunTest, TheConsistencyCheckLapsedMachinesAndSpecialTolerance)
{
    // Items of kind P make a machine lapse when their date has passed, and have a special
    // tolerance of 3 days for records.
    kind(u"P"_s, 0, {{u"JePropad"_s, true}, {u"SpecToleranceProZapisy"_s, 3}});
    // M4 exists but is out of operation, while GONE has no row in Stroje at all. The consistency
    // check has to delete the items of both.
    machine(u"M4"_s, u"B2"_s, {{u"JeMimoProvoz"_s, true}});
    planRow(u"M4"_s, u"L1"_s, 1, 3);
    planRow(u"GONE"_s, u"L1"_s, 1, 3);
    insertRow(u"PlanProfs"_s,
              {{u"IDstroje"_s, u"GONE"_s},
               {u"IDprof"_s, u"L1"_s},
               {u"ProfPC"_s, 1},
               {u"KodProfs"_s, u"ZAM"_s}});
    // Two overdue items on one machine: the lapse must be dated by the earlier one, four days
    // before the clock, which is 22 March. M2's item still lies ahead, so M2 has not lapsed.
    planRow(u"M1"_s, u"P"_s, 1, -4);
    planRow(u"M1"_s, u"P"_s, 2, -2);
    planRow(u"M2"_s, u"P"_s, 1, 5);
    PlanPasses passes(db(), {QDate(2024, 3, 26), 365, false});
    passes.KontrolaKonzistencePlanu();
    EXPECT_EQ(
        count(u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje IN (?, ?)"_s, {u"M4"_s, u"GONE"_s}),
        0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlanProfs"_s), 0)
        << "a deleted item takes its resources";
    passes.VypocetPropadlychStroju();
    EXPECT_TRUE(scalar(u"SELECT JePropad FROM Stroje WHERE EvidCislo = ?"_s, {u"M1"_s}).toBool());
    EXPECT_EQ(scalar(u"SELECT DatumPropadu FROM Stroje WHERE EvidCislo = ?"_s, {u"M1"_s}).toDate(),
              QDate(2024, 3, 22));
    EXPECT_FALSE(scalar(u"SELECT JePropad FROM Stroje WHERE EvidCislo = ?"_s, {u"M2"_s}).toBool())
        << "its only lapsing item is ahead";
    EXPECT_TRUE(
        scalar(u"SELECT DatumPropadu FROM Stroje WHERE EvidCislo = ?"_s, {u"M2"_s}).isNull());
    passes.SpecToleranceZapisu();
    // The tolerance spreads both ways from the item's day 5: 5 - 3 = 2 for DatE and 5 + 3 = 8 for
    // DatO. M2 has this one plan row, so the query needs no further condition.
    EXPECT_EQ(scalar(u"SELECT DatE FROM Plan WHERE EvidCisloStroje = ?"_s, {u"M2"_s}).toDateTime(),
              at(2));
    EXPECT_EQ(scalar(u"SELECT DatO FROM Plan WHERE EvidCisloStroje = ?"_s, {u"M2"_s}).toDateTime(),
              at(8));
}

TEST_P(PlanningRunTest, AnAutomaticRunMailsTheMessageListOnly)
{
    std::vector<std::tuple<QString, QString, QString>> sent;
    // Stands in for the mail service: it keeps what would be sent and reports success.
    const auto mail = [&](const QString &to, const QString &subject, const QString &body) {
        sent.emplace_back(to, subject, body);
        return true;
    };
    PlanningRun::Outcome outcome;
    outcome.automatic = true;
    outcome.messages = {u"chyba"_s};
    // Set so that the body check below can show that information stays out of the mail; just the
    // messages belong in it.
    outcome.information = {u"bez údržby"_s};
    PlanningRun::mailErrors(outcome, QString(), mail);
    EXPECT_TRUE(sent.empty()) << "no recipients, no mail";
    PlanningRun::mailErrors(outcome, u"a@b.cz"_s, mail);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::get<1>(sent[0]), u"Výpis chyb plánování"_s);
    EXPECT_EQ(std::get<2>(sent[0]), u"chyba"_s);
    // The same outcome with recipients, now as a manual run: the count must stay at one.
    outcome.automatic = false;
    PlanningRun::mailErrors(outcome, u"a@b.cz"_s, mail);
    EXPECT_EQ(sent.size(), 1u) << "a manual run mails nothing";
    outcome.automatic = true;
    // A failed automatic run is mailed too, under a subject of its own that asks to try again.
    outcome.result = PlanningRun::Result::Failed;
    PlanningRun::mailErrors(outcome, u"a@b.cz"_s, mail);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(std::get<1>(sent[1]), u"Chyba plánování! Zkuste znovu."_s);
}

VELMARIS_INSTANTIATE_BACKENDS(PlanningRunTest);

} // namespace
