/*
 * Checks that jobs::MassRollUp leaves the job tables exactly as rolling the same jobs up one
 * record at a time would. The main test stores one job per entry of a case table, rolls them up on
 * the cursors inside a transaction, takes a snapshot of five tables, rolls back, and then lets
 * MassRollUp work from the same starting state. The two snapshots are compared cell by cell, so a
 * new rule is covered by adding a case. A second test holds a row through another connection and
 * checks where the run stops and what it has already stored.
 */
#include "JobsFixture.h"

#include "core/data/Abort.h"
#include "core/data/RowLock.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/modules/TDMzak.h"
#include "jobs/MassRollUp.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// Declared ahead because Case names the fixture in its function type, while the fixture's
// definition comes later.
class MassRollUpTest;

// A job stored as the test wrote it, its roll-ups not run: each case adds what
// it needs to its own job.
struct Case
{
    // Also stored as the job's NazevZak, cut to 40 characters, so a mismatch in the tables can be
    // traced back to its case.
    const char *name;
    std::function<void(MassRollUpTest &, int job)> fill;
};

// The filling helpers are public, and db is made public again by the using line, because the
// lambdas of the case table are not members and reach the fixture from outside.
class MassRollUpTest : public modulestest::JobsTest
{
public:
    using JobsTest::db;

    // Stores a job and returns the number the database gave it. Entries in fields replace the
    // defaults of the same key, so a case names just what differs. PCisZak counts up from m_jobs:
    // Z1, Z2 and so on.
    int job(const QVariantMap &fields = {})
    {
        QVariantMap row{{u"IDradyZak"_s, 1},
                        {u"PCisZak"_s, u"Z%1"_s.arg(++m_jobs)},
                        {u"NazevZak"_s, u"Rám"_s},
                        {u"TypZak"_s, u"A"_s},
                        {u"PocetKs"_s, 2.0},
                        {u"AktTermin"_s, QDateTime(QDate(2024, 4, 30), QTime(0, 0))}};
        row.insert(fields);
        insertRow(u"ZakH"_s, row);
        // CisZak is not among the inserted values, so it is read back as the highest one. That
        // holds as long as numbers grow and nobody else inserts a job in between.
        return db().scalar(u"SELECT MAX(CisZak) FROM ZakH"_s).toInt();
    }
    // Returns the drawing that ties operations, reports and material to this row: job 3 at
    // position 2 gives V3/2. The returned text is the default one even when fields overrides
    // CisVykres.
    QString row(int job, int position, const QVariantMap &fields = {})
    {
        const QString drawing = u"V%1/%2"_s.arg(job).arg(position);
        QVariantMap values{{u"CisZak"_s, job},
                           {u"Por"_s, position},
                           {u"CisVykres"_s, drawing},
                           {u"PocetKs"_s, 2.0}};
        values.insert(fields);
        insertRow(u"ZakR"_s, values);
        return drawing;
    }
    // By default the operation is already finished and plans 1.25 hours; cases that need an open
    // one pass JeKon as false.
    void operation(int job, const QString &drawing, int position, const QVariantMap &fields = {})
    {
        QVariantMap values{{u"CisZak"_s, job},     {u"CisVykres"_s, drawing}, {u"Por"_s, position},
                           {u"TypOp"_s, u"SVA"_s}, {u"PlanHodin"_s, 1.25},    {u"JeKon"_s, true}};
        values.insert(fields);
        insertRow(u"ZakOp"_s, values);
    }
    // The position goes into PorOp, which corresponds to Por of the operation, so a number without
    // such an operation makes a report that belongs to none.
    void report(int job, const QString &drawing, int position, int worker, double hours,
                const QVariantMap &fields = {})
    {
        QVariantMap values{
            {u"CisZak"_s, job},         {u"CisVykres"_s, drawing},
            {u"PorOp"_s, position},     {u"TypOp"_s, u"SVA"_s},
            {u"OsobniCislo"_s, worker}, {u"Datum"_s, QDateTime(QDate(2024, 3, 20), QTime(0, 0))},
            {u"Uco"_s, u"202403"_s},    {u"Hodin"_s, hours}};
        values.insert(fields);
        insertRow(u"ZakVyk"_s, values);
    }
    void material(int job, const QString &drawing, const QString &code, qint64 units)
    {
        insertRow(u"ZakMat"_s,
                  {{u"CisZak"_s, job},
                   {u"CisVykres"_s, drawing},
                   {u"KodMat"_s, code},
                   {u"Mnozstvi"_s, 1.0},
                   {u"Kc"_s, units}});
    }

protected:
    using Tables = QList<QVariantList>;

    // Flattens the five tables into one list whose entries begin with the table's name. Ordering
    // by row_seq lines the same records up in both snapshots, even though the sequence numbers
    // themselves are left out of the comparison.
    Tables tables()
    {
        Tables all;
        for (const QString &table : {u"ZakH"_s, u"ZakR"_s, u"ZakOp"_s, u"ZakVyk"_s, u"ZakMat"_s}) {
            QSqlQuery rows = db().exec(u"SELECT * FROM %1 ORDER BY row_seq"_s.arg(table));
            // A row the rules insert takes the next number of the table's
            // sequence, which PostgreSQL keeps past a rollback.
            const int sequence = rows.record().indexOf(u"row_seq"_s);
            while (rows.next()) {
                QVariantList values{table};
                // The sequence column is blanked rather than dropped, which keeps the column
                // positions intact. With the table name at index 0, index 1 is the table's first
                // column.
                for (int i = 0; i < rows.record().count(); ++i)
                    values.append(i == sequence ? QVariant() : rows.value(i));
                all.append(values);
            }
        }
        return all;
    }
    // The record-by-record pass writes through these cursors, and its writes are then rolled back.
    // Without a refresh the grouped run could start from values the tables no longer hold. Cursors
    // that were not opened are left closed.
    void refreshCursors()
    {
        for (core::data::Dataset *cursor : {&zak->fftZakH, &zak->fftZakR, &zak->fftZakOp})
            if (cursor->isActive())
                cursor->refresh();
    }
    // Every listed job's rows rolled up, then the job, on the cursors.
    void rollUpRecordByRecord()
    {
        // The inner loop names no job, so it relies on the rows cursor following the current
        // record of the jobs cursor.
        core::data::TableDataset &jobs = zak->fftZakH;
        core::data::TableDataset &rows = zak->fftZakR;
        // Kept in a local so that it lasts until the function returns and spans both loops.
        const auto bulk = zak->bulkRecalculation();
        for (jobs.first(); !jobs.eof(); jobs.next()) {
            for (rows.first(); !rows.eof(); rows.next())
                zak->PrepocetDoRadku();
            zak->PrepocetDoHlavicky();
        }
    }

private:
    int m_jobs = 0;
};

// An ASSERT here leaves just this function, not the calling test, so the checks after the call
// still run.
void expectSameTables(const QList<QVariantList> &expected, const QList<QVariantList> &actual)
{
    // Sizes are settled first because the loops index both lists by the expected one; a missing or
    // additional record ends the comparison here.
    ASSERT_EQ(expected.size(), actual.size());
    for (qsizetype r = 0; r < expected.size(); ++r) {
        ASSERT_EQ(expected[r].size(), actual[r].size());
        for (qsizetype c = 0; c < expected[r].size(); ++c) {
            const QVariant &want = expected[r][c];
            const QVariant &got = actual[r][c];
            // The row number counts through all five tables together, so the table name is put in
            // front of it.
            SCOPED_TRACE(expected[r].first().toString().toStdString() + " row " + std::to_string(r)
                         + " column " + std::to_string(c));
            // Sums of doubles may differ in their last bits when the hours are added in another
            // order, hence the tolerance. Other types, such as the integer money, must match
            // exactly.
            if (want.typeId() == QMetaType::Double && got.typeId() == QMetaType::Double)
                EXPECT_NEAR(want.toDouble(), got.toDouble(), 1e-9);
            else
                EXPECT_EQ(want, got)
                    << want.toString().toStdString() << " / " << got.toString().toStdString();
        }
    }
}

// The lambdas capture nothing and work on the job they are handed, so the cases share one database
// without touching each other's records.
const Case cases[] = {
    {"money of two workers, scrap and material over two rows and operations",
     [](MassRollUpTest &t, int job) {
         // In this case operation 1 collects 1.3333 + 2.5 = 3.8333 reported hours from two workers
         // and operation 2 collects 0.1. Cooperation money is already on the row, next to 125000
         // of material.
         const QString first = t.row(job, 1, {{u"SumKcKoop"_s, qint64(100000)}});
         t.operation(job, first, 1);
         t.operation(job, first, 2, {{u"TypOp"_s, u"OBR"_s}, {u"PlanHodin"_s, 0.3}});
         t.report(job, first, 1, 11, 1.3333, {{u"Zmetky"_s, 1.0}});
         t.report(job, first, 1, 12, 2.5);
         t.report(job, first, 2, 12, 0.1);
         t.report(job, first, 7, 11, 5.0); // of no operation
         t.material(job, first, u"PLECH"_s, 125000);
         const QString second = t.row(job, 2, {{u"PocetKs"_s, 3.0}});
         // Nine hours are stored although no report stands behind them, so a grouped sum that
         // finds no reports must still reach this operation.
         t.operation(job, second, 1, {{u"RealHodin"_s, 9.0}});
         t.material(job, second, u"PLECH"_s, 33333);
         t.material(job, second, u"SROUB"_s, 7);
     }},
    {"operations without reports and empty sums",
     [](MassRollUpTest &t, int job) {
         const QString drawing = t.row(job, 1);
         // With the planned hours NULL and neither reports nor material, there is nothing to add
         // up for this row.
         t.operation(job, drawing, 1, {{u"PlanHodin"_s, QVariant()}});
     }},
    {"sums already right",
     [](MassRollUpTest &t, int job) {
         const QString drawing = t.row(job, 1);
         t.operation(job, drawing, 1, {{u"RealHodin"_s, 2.0}});
         t.report(job, drawing, 1, 11, 2.0);
         // The row's totals are written as the roll-up would: 1.25 planned hours for 2 pieces make
         // 2.5, and with no material the whole sum equals the money for work.
         t.db().exec(u"UPDATE ZakR SET RealHodin = 2, PlanHodin = 2.5, SumKcMat = 0, "
                     u"SumKcVyk = 5000000, SumKc = 5000000, Zmetky = 0 WHERE CisZak = ?"_s,
                     {job});
     }},
    {"a finished job starts with its first report",
     [](MassRollUpTest &t, int job) {
         t.db().exec(u"UPDATE ZakH SET JeKon = ?, DatKon = ? WHERE CisZak = ?"_s,
                     {true, QDateTime(QDate(2024, 4, 2), QTime(0, 0)), job});
         const QString drawing = t.row(job, 1);
         t.operation(job, drawing, 1);
         // This report lies before the default date of 20 March, so the start to be found is 11
         // February, not the end date of 2 April.
         t.report(job, drawing, 1, 11, 1.0,
                  {{u"Datum"_s, QDateTime(QDate(2024, 2, 11), QTime(0, 0))}});
         t.report(job, drawing, 1, 11, 1.0);
     }},
    {"a finished job without reports starts at its end",
     [](MassRollUpTest &t, int job) {
         t.db().exec(u"UPDATE ZakH SET JeKon = ?, DatKon = ? WHERE CisZak = ?"_s,
                     {true, QDateTime(QDate(2024, 4, 2), QTime(0, 0)), job});
         t.operation(job, t.row(job, 1), 1);
     }},
    {"no pieces: the per-piece hours stay",
     [](MassRollUpTest &t, int job) {
         // Hours per piece cannot be divided out of zero pieces, so the stored 4 is the value to
         // look for afterwards.
         t.db().exec(u"UPDATE ZakH SET PocetKs = 0, PlanHodinKs = 4 WHERE CisZak = ?"_s, {job});
         t.operation(job, t.row(job, 1), 1);
     }},
    // The rules that must see the records.
    {"operations finished with their ended row spread the planned hours",
     [](MassRollUpTest &t, int job) {
         const QString drawing =
             t.row(job, 1, {{u"DatKon"_s, QDateTime(QDate(2024, 3, 25), QTime(0, 0))}});
         // The stored 3 hours already equal the reports' 1 + 2; what calls for work here is the
         // open operation under a row that has an end date.
         t.operation(job, drawing, 1, {{u"JeKon"_s, false}, {u"RealHodin"_s, 3.0}});
         t.report(job, drawing, 1, 11, 1.0);
         t.report(job, drawing, 1, 12, 2.0);
     }},
    {"a report without its period gets it",
     [](MassRollUpTest &t, int job) {
         const QString drawing = t.row(job, 1);
         t.operation(job, drawing, 1);
         t.report(job, drawing, 1, 11, 1.0, {{u"Uco"_s, QVariant()}});
         t.report(job, drawing, 1, 11, 1.0, {{u"TypOp"_s, QVariant()}});
     }},
    {"a job without its visible number gets it",
     [](MassRollUpTest &t, int job) {
         t.db().exec(u"UPDATE ZakH SET PCisZak = NULL WHERE CisZak = ?"_s, {job});
         t.operation(job, t.row(job, 1), 1);
     }},
    {"a job without type and rows gets its row",
     [](MassRollUpTest &t, int job) {
         // No ZakR record is added, so this is the case where the roll-up itself inserts one and
         // where the blanked row_seq matters.
         t.db().exec(u"UPDATE ZakH SET TypZak = NULL, PlanHodinSum = 3 WHERE CisZak = ?"_s, {job});
     }},
};

// Every case's job in one list, beside a job the list leaves out.
TEST_P(MassRollUpTest, TheGroupedRollUpLeavesTheTablesAsTheRecordByRecordRollUp)
{
    for (const Case &c : cases)
        c.fill(*this, job({{u"NazevZak"_s, QString::fromUtf8(c.name).left(40)}}));
    // A job the list does not show keeps its stale sums.
    const int unlisted = job();
    const QString other = row(unlisted, 1);
    operation(unlisted, other, 1);
    report(unlisted, other, 1, 11, 3.0);
    zak->fftZakH.open();
    zak->fftZakH.setFilterText(u"[CisZak] <> %1"_s.arg(unlisted));
    zak->fftZakH.setFiltered(true);
    zak->fftZakR.open();
    zak->fftZakOp.open();

    // Both ways must start from identical tables, so the expected state is read before the
    // rollback undoes it.
    db().beginTransaction();
    rollUpRecordByRecord();
    const Tables expected = tables();
    db().rollback();
    refreshCursors();

    prompt.queueAnswer(Answer::Yes);
    // The returned number counts the listed jobs, one per case; the filtered-out job is not in it.
    EXPECT_EQ(jobs::MassRollUp(*zak, prompt).run({}, {}), int(std::size(cases)));
    expectSameTables(expected, tables());
    // Three hours are reported for this job, so a value here would mean the run went past the
    // filter.
    EXPECT_TRUE(stored(u"ZakR"_s, u"RealHodin"_s, u"CisZak = ?"_s, {unlisted}).isNull());
    EXPECT_FALSE(zak->HromadnyPrepocetZak);
}

// A row another workstation edits stops the run at its job, as the edit of
// the row does; the jobs before it are rolled up.
TEST_P(MassRollUpTest, ARowHeldElsewhereStopsTheRunAtItsJob)
{
    const int first = job();
    const QString drawing = row(first, 1);
    operation(first, drawing, 1);
    report(first, drawing, 1, 11, 2.0);
    const int held = job();
    operation(held, row(held, 1), 1);
    // The connection is declared before the lock that refers to it, so it is destroyed after it.
    const std::unique_ptr<core::db::Connection> other = openSecond();
    core::data::RowLock lock(*other);
    lock.acquire(u"ZakR"_s, {db().scalar(u"SELECT row_seq FROM ZakR WHERE CisZak = ?"_s, {held})});

    prompt.queueAnswer(Answer::Yes);
    EXPECT_THROW(jobs::MassRollUp(*zak, prompt).run({}, {}), core::data::Abort);
    // The first job's results must remain in the tables although the run ended with an exception.
    EXPECT_DOUBLE_EQ(stored(u"ZakR"_s, u"RealHodin"_s, u"CisZak = ?"_s, {first}).toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(stored(u"ZakH"_s, u"RealHodinSum"_s, u"CisZak = ?"_s, {first}).toDouble(),
                     2.0);
    // Its operation plans hours, so a NULL shows that the held row was not rolled up.
    EXPECT_TRUE(stored(u"ZakR"_s, u"PlanHodin"_s, u"CisZak = ?"_s, {held}).isNull());
}

// Tests written with TEST_P have no instances until they are instantiated, which this does for the
// backends.
VELMARIS_INSTANTIATE_BACKENDS(MassRollUpTest);

} // namespace
