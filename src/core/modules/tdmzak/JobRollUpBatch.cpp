/*
 * Rolls up hours, scrap and money of many jobs at once: reports into operations, operations and
 * material into rows, rows into jobs. The run reads everything by a few set queries into a Batch,
 * computes in memory, then writes just the records whose values changed, inside one save scope. A
 * job that needs more than sums, or that has a record held elsewhere, is flagged byRecord; each
 * later step skips it and run returns its key for the caller. Operations and rows must be written
 * before the job totals, because those are summed by SQL from the stored rows.
 */
#include "core/modules/tdmzak/JobRollUpBatch.h"

#include "core/data/DatasetError.h"
#include "core/data/Field.h"
#include "core/data/RowLock.h"
#include "core/data/SqlValue.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/IsoDateText.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMzak.h"
#include "core/db/QuotedSql.h"
#include "core/modules/tdmzak/JobRollUps.h"
#include "core/schema/SqlNames.h"
#include "core/services/Money.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace core::modules::tdmzak {

using namespace Qt::StringLiterals;
using data::Field;
using services::Money;

namespace {

// The columns each roll-up writes, in the order of its UPDATE.
const QStringList operationColumns{u"RealHodin"_s};
// This order is shared by three places: the enum of positions below, the UPDATE, and the tail of
// the SELECT in read that fills the stored values. A column added or moved here must change in all
// of them.
const QStringList rowColumns{u"RealHodin"_s, u"PlanHodin"_s, u"SumKcMat"_s,
                             u"SumKcVyk"_s,  u"SumKc"_s,     u"Zmetky"_s};
// UcoStart has to stay last, since read takes the job's start period from the last stored value.
const QStringList jobColumns{u"SumKc"_s,     u"PlanHodinSum"_s, u"RealHodinSum"_s, u"SumKcMat"_s,
                             u"SumKcKoop"_s, u"SumKcVyk"_s,     u"PlanHodinKs"_s,  u"UcoEnd"_s,
                             u"DatStart"_s,  u"UcoStart"_s};
// Their positions in those lists.
enum OperationColumn : qsizetype { OperationRealHodin };
// Each position indexes both rowColumns and a row's stored and values lists: RowSumKc is 4, and
// rowColumns[4] is SumKc.
enum RowColumn : qsizetype {
    RowRealHodin,
    RowPlanHodin,
    RowSumKcMat,
    RowSumKcVyk,
    RowSumKc,
    RowZmetky
};
// Same pairing with jobColumns, from JobSumKc at 0 to JobUcoStart at 9.
enum JobColumn : qsizetype {
    JobSumKc,
    JobPlanHodinSum,
    JobRealHodinSum,
    JobSumKcMat,
    JobSumKcKoop,
    JobSumKcVyk,
    JobPlanHodinKs,
    JobUcoEnd,
    JobDatStart,
    JobUcoStart
};

// A table's written columns with their fields, found once a run rather than
// by name for every value.
struct Columns
{
    // Keeps addresses of the cursor's fields, so the dataset must outlive this object and keep its
    // fields in place; run builds a new one each time.
    Columns(const data::Dataset &cursor, const QStringList &columns)
    {
        for (const QString &column : columns)
            fields.push_back(&cursor.field(column));
    }
    // Signed, to match the indexes of the QVariantLists it is compared with.
    qsizetype size() const { return qsizetype(fields.size()); }
    std::vector<const Field *> fields;
};

// A record's written columns as stored, and as the roll-up leaves them.
struct Written
{
    // Identifies the record in the UPDATE's WHERE and in the check for locks.
    QVariant rowId;
    // stored and values run parallel to the table's column list. They start equal, only values is
    // altered, and their difference decides whether the record is written.
    QVariantList stored;
    QVariantList values;
};

// One operation of a job, matched to its reports by position within the row's drawing; planned is
// hours per piece.
struct Operation
{
    Written record;
    int position = 0;
    double planned = 0;
    bool finished = false;
};

// A row of a job with the inputs of its sums; subcontracted is read from the row and added in, not
// recomputed here.
struct Row
{
    Written record;
    QString drawing;
    double pieces = 0;
    Money subcontracted;
    // True when the row has a DatKon, whatever the date.
    bool ended = false;
    std::vector<Operation> operations;
};

// A job's header, its inputs and its rows. The needs flags and reportsIncomplete are gathered
// while reading, and rollUpRows turns them into byRecord.
struct Job
{
    Written record;
    bool finished = false;
    double pieces = 0;
    QDate end;
    // The UcoStart stored before the run; it decides whether a finished job without dated reports
    // gets a start.
    QString startPeriod;
    bool needsNumber = false;
    bool needsType = false;
    // Once true it stays true for the run: nothing of the job is written, and its key is returned.
    bool byRecord = false;
    bool reportsIncomplete = false;
    // Invalid until the first dated report is met.
    QDate earliest;
    std::vector<Row> rows;
    std::vector<Operation> looseOperations; // of no row of the job
};

// What the reports of one operation add up to. A default one, all zeros, stands for an operation
// without reports.
struct OperationSums
{
    double hours = 0;
    double scrap = 0;
    Money labour;
};

// Sums of doubles can differ in the last digits with the order of adding: 0.1 + 0.2 is not exactly
// 0.3, yet counts as the same here.
bool sameHours(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

// Money is stored as whole units in a 64-bit integer, so sums stay exact; null counts as zero.
Money money(const QVariant &stored)
{
    return stored.isNull() ? Money() : Money::fromUnits(stored.toLongLong());
}

// A stored date and time as its field reads it: whether one is given, and its
// day. A text of the common form gives its day without the local QDateTime.
struct Dated
{
    bool given = false;
    QDate day;
};

Dated dated(const Field &field, const QVariant &stored)
{
    // Just a text that parses to a valid day takes the short way; other text, and values of other
    // types, go through the field's own conversion below.
    if (stored.typeId() == QMetaType::QString)
        if (const QDate day = db::isoDateTimeDay(QStringView(stored.toString())); day.isValid())
            return {true, day};
    const QVariant value = data::fromSqlValue(field, stored);
    return {!value.isNull(), value.toDateTime().date()};
}

// The columns of a record read from the store in the fields' own types.
QVariantList readColumns(const Columns &columns, const db::ResultRows &rows, int from)
{
    // The record's columns must stand together in the SELECT, in list order, from position from
    // on: with from 6, the first column is read at 6 and the third at 8.
    QVariantList values;
    values.reserve(columns.size());
    for (qsizetype i = 0; i < columns.size(); ++i)
        values.append(data::fromSqlValue(*columns.fields[size_t(i)], rows.value(from + int(i))));
    return values;
}

// Sets a column as a post would store it (the field converts the value).
void set(const Columns &columns, Written &record, qsizetype column, const QVariant &value)
{
    // Converting at once means that later steps, such as the sum of a row's real hours, read the
    // value in the field's form rather than the raw result.
    record.values[column] = columns.fields[size_t(column)]->convert(value);
}

// Compares what would be stored, not the QVariants themselves, so a difference that vanishes in
// the stored form causes no write.
bool changed(const Columns &columns, const Written &record)
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QVariant &stored = record.stored[i];
        const QVariant &value = record.values[i];
        // A null differs from a value, even from zero: a null sum that becomes 0 is written. Two
        // nulls are equal.
        if (stored.isNull() || value.isNull()) {
            if (stored.isNull() != value.isNull())
                return true;
            continue;
        }
        const Field &f = *columns.fields[size_t(i)];
        if (data::toSqlValue(f, stored) != data::toSqlValue(f, value))
            return true;
    }
    return false;
}

// The values follow the SET list, and the row id comes last because the WHERE mark is the
// statement's last.
QVariantList bound(const Columns &columns, const Written &record)
{
    QVariantList values;
    values.reserve(columns.size() + 1);
    for (qsizetype i = 0; i < columns.size(); ++i)
        values.append(data::toSqlValue(*columns.fields[size_t(i)], record.values[i]));
    values.append(record.rowId);
    return values;
}

QString updateSql(const QString &table, const QStringList &columns)
{
    // For ZakOp the result is UPDATE {ZakOp} SET {RealHodin} = ? WHERE, then the row id column and
    // = ?. The names in braces are still to be quoted by sql().
    QStringList sets;
    for (const QString &column : columns)
        sets.append(u'{' + column + u"} = ?"_s);
    return u"UPDATE {%1} SET %2 WHERE %3 = ?"_s.arg(table, sets.join(u", "_s),
                                                    schema::sqlnames::rowId);
}

} // namespace

JobRollUpBatch::JobRollUpBatch(TDMzak &dm)
    : m_dm(dm)
{
}

const QString &JobRollUpBatch::sql(const QString &text, qsizetype keys)
{
    // Built once per text and number of keys, since the count of marks is part of the statement.
    // The reference points into m_sql, and writeRows holds one while asking for another, so
    // entries must stay in place when more are added.
    QString &made = m_sql[{text, keys}];
    if (made.isEmpty()) {
        QString statement = text;
        if (keys > 0) {
            // Starts as commas alone and turns every second character into a mark: 3 keys give 5
            // commas, then ?,?,? in the brackets. The guard above keeps the length from going
            // negative with 0 keys.
            QString marks(keys * 2 - 1, u',');
            for (qsizetype i = 0; i < keys; ++i)
                marks[i * 2] = u'?';
            statement.replace(u"(?…)"_s, u'(' + marks + u')');
        }
        made = db::quotedSql(m_dm.context().connection,
                             statement.replace(u"{row_seq}"_s, schema::sqlnames::rowId));
    }
    return made;
}

// What a batch read, and what it writes.
struct JobRollUpBatch::Batch
{
    explicit Batch(const TDMzak &dm)
        : operationFields(dm.fftZakOp, operationColumns)
        , rowFields(dm.fftZakR, rowColumns)
        , jobFields(dm.fftZakH, jobColumns)
    {
    }
    // The three lists are resolved from the main module's datasets, which serve here for field
    // rules and not for their current records.
    Columns operationFields;
    Columns rowFields;
    Columns jobFields;
    // A std::map keeps its elements in place, which lets leaveHeld hold pointers to the jobs.
    std::map<qint64, Job> jobs;
    // The reports' sums per operation, as the row's roll-up adds them up.
    std::map<std::tuple<qint64, QString, int>, OperationSums> sums;
    // Material money by job and drawing; a row without an entry counts as zero.
    std::map<std::pair<qint64, QString>, Money> material;
    // Set at the first UPDATE of each table, so run announces just the tables that were written.
    bool operationsWritten = false;
    bool rowsWritten = false;
    bool jobsWritten = false;
};

QVariantList JobRollUpBatch::run(const QVariantList &keys)
{
    QVariantList left;
    // Without keys the IN lists would have no marks to stand for them.
    if (keys.isEmpty())
        return left;
    // The steps below depend on their order: held jobs must be flagged before the first write, and
    // writeJobs sums what writeRows has stored.
    Batch batch(m_dm);
    read(batch, keys);
    rollUpRows(batch);
    db::Connection &connection = m_dm.context().connection;
    db::SaveScope scope(connection);
    leaveHeld(batch);
    writeRows(batch);
    writeJobs(batch, keys);
    scope.commit();

    // Announced after the commit, so a listener that reads the table again finds the new values.
    if (batch.operationsWritten)
        data::TableWrites::of(connection, u"ZakOp"_s).announce(nullptr);
    if (batch.rowsWritten)
        data::TableWrites::of(connection, u"ZakR"_s).announce(nullptr);
    if (batch.jobsWritten)
        data::TableWrites::of(connection, u"ZakH"_s).announce(nullptr);
    // Walks the caller's list rather than the map, so the returned keys keep their order. A key
    // with no stored job is not returned.
    for (const QVariant &key : keys) {
        const auto job = batch.jobs.find(key.toLongLong());
        if (job != batch.jobs.end() && job->second.byRecord)
            left.append(key);
    }
    return left;
}

void JobRollUpBatch::read(Batch &batch, const QVariantList &keys)
{
    db::Connection &connection = m_dm.context().connection;
    const data::Dataset &headers = m_dm.fftZakH;
    const data::Dataset &rowFields = m_dm.fftZakR;
    const data::Dataset &operationFields = m_dm.fftZakOp;
    const data::Dataset &reportFields = m_dm.tblZakVykProc;
    const qsizetype n = keys.size();
    auto &jobs = batch.jobs;
    auto &sums = batch.sums;
    auto &material = batch.material;
    {
        const auto read = connection.select(
            sql(u"SELECT {CisZak}, {row_seq}, {JeKon}, {PocetKs}, {PCisZak}, {TypZak}, {DatKon}, "
                "{SumKc}, {PlanHodinSum}, {RealHodinSum}, {SumKcMat}, {SumKcKoop}, {SumKcVyk}, "
                "{PlanHodinKs}, {UcoEnd}, {DatStart}, {UcoStart} FROM {ZakH} WHERE {CisZak} IN (?…)"_s,
                n),
            keys);
        const Field &finished = headers.field(u"JeKon"_s);
        const Field &pieces = headers.field(u"PocetKs"_s);
        const Field &end = headers.field(u"DatKon"_s);
        while (read->next()) {
            // Jobs enter the map here alone; the later reads skip records whose job is not in it.
            Job &job = jobs[read->value(0).toLongLong()];
            job.record.rowId = read->value(1);
            job.finished = data::fromSqlValue(finished, read->value(2)).toBool();
            job.pieces = data::fromSqlValue(pieces, read->value(3)).toDouble();
            job.needsNumber = read->value(4).toString().isEmpty();
            job.needsType = read->value(5).toString().isEmpty();
            job.end = dated(end, read->value(6)).day;
            job.record.stored = readColumns(batch.jobFields, *read, 7);
            // Columns the roll-up does not set keep their stored value and therefore do not count
            // as changed.
            job.record.values = job.record.stored;
            job.startPeriod = job.record.stored.last().toString();
        }
    }
    // Finds the row of an operation by job and drawing, as operations are read by a separate
    // query.
    std::map<std::pair<qint64, QString>, Row *> rowOf;
    {
        const auto read = connection.select(
            sql(u"SELECT {CisZak}, {row_seq}, {CisVykres}, {PocetKs}, {SumKcKoop}, {DatKon}, "
                "{RealHodin}, {PlanHodin}, {SumKcMat}, {SumKcVyk}, {SumKc}, {Zmetky} FROM {ZakR} "
                "WHERE {CisZak} IN (?…)"_s,
                n),
            keys);
        const Field &pieces = rowFields.field(u"PocetKs"_s);
        const Field &subcontracted = rowFields.field(u"SumKcKoop"_s);
        while (read->next()) {
            const auto job = jobs.find(read->value(0).toLongLong());
            if (job == jobs.end())
                continue;
            Row &row = job->second.rows.emplace_back();
            row.record.rowId = read->value(1);
            row.drawing = read->value(2).toString();
            row.pieces = data::fromSqlValue(pieces, read->value(3)).toDouble();
            row.subcontracted = data::fromSqlValue(subcontracted, read->value(4)).value<Money>();
            row.ended = !read->value(5).isNull();
            row.record.stored = readColumns(batch.rowFields, *read, 6);
            row.record.values = row.record.stored;
        }
        // The addresses are taken only now, when all rows are read: emplace_back may move a
        // vector's rows and would leave earlier pointers dangling. If two rows of a job share a
        // drawing, the later one gets the operations.
        for (auto &[key, job] : jobs)
            for (Row &row : job.rows)
                rowOf[{key, row.drawing}] = &row;
    }
    {
        const auto read = connection.select(
            sql(u"SELECT {CisZak}, {row_seq}, {CisVykres}, {Por}, {RealHodin}, {PlanHodin}, "
                "{JeKon} FROM {ZakOp} WHERE {CisZak} IN (?…)"_s,
                n),
            keys);
        const Field &planned = operationFields.field(u"PlanHodin"_s);
        const Field &finished = operationFields.field(u"JeKon"_s);
        while (read->next()) {
            const qint64 key = read->value(0).toLongLong();
            const auto job = jobs.find(key);
            if (job == jobs.end())
                continue;
            Operation operation;
            operation.record.rowId = read->value(1);
            operation.position = read->value(3).toInt();
            operation.record.stored = readColumns(batch.operationFields, *read, 4);
            operation.record.values = operation.record.stored;
            operation.planned = data::fromSqlValue(planned, read->value(5)).toDouble();
            operation.finished = data::fromSqlValue(finished, read->value(6)).toBool();
            // An operation whose drawing matches no row is kept apart. It takes no part in the
            // sums and is not written, but an unfinished one still matters when the job is
            // finished.
            const auto row = rowOf.find({key, read->value(2).toString()});
            (row == rowOf.end() ? job->second.looseOperations : row->second->operations)
                .push_back(std::move(operation));
        }
    }
    {
        // The left join keeps reports whose worker is not found; their rate is null, so they add
        // hours and scrap but no labour money.
        const auto read = connection.select(
            sql(u"SELECT v.{CisZak}, v.{CisVykres}, v.{PorOp}, v.{Hodin}, v.{Zmetky}, "
                "p.{HodSazba}, v.{Uco}, v.{Datum}, v.{TypOp} FROM {ZakVyk} v LEFT JOIN "
                "{Pracovnici} p ON p.{OsobniCislo} = v.{OsobniCislo} WHERE v.{CisZak} IN (?…)"_s,
                n),
            keys);
        const Field &reported = reportFields.field(u"Datum"_s);
        while (read->next()) {
            const qint64 key = read->value(0).toLongLong();
            const auto job = jobs.find(key);
            if (job == jobs.end())
                continue;
            // The first report of an operation creates its entry with zeros. Reports of 2 hours at
            // a rate of 300 and 1 hour at 200 give 3 hours and 800 in labour.
            OperationSums &sum = sums[{key, read->value(1).toString(), read->value(2).toInt()}];
            const double hours = read->value(3).toDouble();
            sum.hours += hours;
            sum.scrap += read->value(4).toDouble();
            sum.labour += Money::product(hours, money(read->value(5)));
            const Dated date = dated(reported, read->value(7));
            // A report is incomplete when it has a date but no Uco, or has no TypOp at all. One
            // such report sends the whole job to the record-by-record roll-up.
            if ((read->value(6).toString().isEmpty() && date.given)
                || read->value(8).toString().isEmpty())
                job->second.reportsIncomplete = true;
            // Reports without a date do not take part, so the earliest day stays invalid if none
            // has one.
            if (date.given && (!job->second.earliest.isValid() || date.day < job->second.earliest))
                job->second.earliest = date.day;
        }
    }
    {
        // The cast brings the sum back to the 64-bit integer that money() reads.
        const auto read = connection.select(
            sql(u"SELECT {CisZak}, {CisVykres}, CAST(SUM({Kc}) AS BIGINT) FROM {ZakMat} WHERE "
                "{CisZak} IN (?…) GROUP BY {CisZak}, {CisVykres}"_s,
                n),
            keys);
        while (read->next())
            material[{read->value(0).toLongLong(), read->value(1).toString()}] =
                money(read->value(2));
    }
}

// Which jobs a rule must see record by record, and the rows' new values.
void JobRollUpBatch::rollUpRows(Batch &batch)
{
    const auto &sums = batch.sums;
    const auto &material = batch.material;
    for (auto &[key, job] : batch.jobs) {
        const auto unfinished = [&job](const Operation &operation) { return !operation.finished; };
        // Finishing means a finished job or an ended row still has an unfinished operation: a row
        // with a DatKon and one open operation is enough, even if the job itself is open.
        bool finishing = std::any_of(job.rows.begin(), job.rows.end(), [&](const Row &row) {
            return (job.finished || row.ended)
                && std::any_of(row.operations.begin(), row.operations.end(), unfinished);
        });
        // Loose operations have no row that could have ended, so only the job's own finish counts
        // for them.
        finishing = finishing
            || (job.finished
                && std::any_of(job.looseOperations.begin(), job.looseOperations.end(), unfinished));
        // A missing type matters here only for a job without rows, while a missing number always
        // does.
        job.byRecord = finishing || job.reportsIncomplete || job.needsNumber
            || (job.needsType && job.rows.empty());
        if (job.byRecord)
            continue;
        try {
            for (Row &row : job.rows) {
                // Ordered by position, as the query names no order; the doubles are then added in
                // the same order in every run.
                std::sort(
                    row.operations.begin(), row.operations.end(),
                    [](const Operation &a, const Operation &b) { return a.position < b.position; });
                double realHours = 0;
                double plannedHours = 0;
                double scrap = 0;
                Money labour;
                for (Operation &operation : row.operations) {
                    const auto found = sums.find({key, row.drawing, operation.position});
                    const OperationSums sum = found == sums.end() ? OperationSums() : found->second;
                    // Within the tolerance the stored hours stay as they are, null included, so
                    // the operation is not written for a rounding difference.
                    if (!sameHours(sum.hours,
                                   operation.record.stored[OperationRealHodin].toDouble()))
                        set(batch.operationFields, operation.record, OperationRealHodin, sum.hours);
                    // Takes the operation's value as it will stand in the store, not the raw sum,
                    // so the row agrees with its operations.
                    realHours += operation.record.values[OperationRealHodin].toDouble();
                    // Planned hours are per piece: 0.5 hours on a row of 10 pieces adds 5.
                    plannedHours += operation.planned * row.pieces;
                    labour += sum.labour;
                    scrap += sum.scrap;
                }
                const auto found = material.find({key, row.drawing});
                const Money materialMoney = found == material.end() ? Money() : found->second;
                const auto setRow = [&](RowColumn column, const QVariant &value) {
                    set(batch.rowFields, row.record, column, value);
                };
                setRow(RowRealHodin, realHours);
                setRow(RowPlanHodin, plannedHours);
                setRow(RowSumKcMat, QVariant::fromValue(materialMoney));
                setRow(RowSumKcVyk, QVariant::fromValue(labour));
                // With 100 subcontracted, 250 of material and 800 of labour the row's SumKc is
                // 1150.
                setRow(RowSumKc, QVariant::fromValue(row.subcontracted + materialMoney + labour));
                setRow(RowZmetky, scrap);
            }
            // Periods and the start date are set for finished jobs alone; an open job keeps what
            // is stored.
            if (job.finished) {
                const auto setJob = [&](JobColumn column, const QVariant &value) {
                    set(batch.jobFields, job.record, column, value);
                };
                // Must come before the start, which may copy the converted end period below.
                setJob(JobUcoEnd, JobRollUps::period(job.end));
                // The earliest report gives the start and replaces a stored one. Without dated
                // reports the end serves as the start, but only if no start period was stored;
                // otherwise both start columns remain.
                if (job.earliest.isValid()) {
                    setJob(JobDatStart, job.earliest);
                    setJob(JobUcoStart, JobRollUps::period(job.earliest));
                } else if (job.startPeriod.isEmpty()) {
                    setJob(JobDatStart, job.end);
                    setJob(JobUcoStart, job.record.values[JobUcoEnd]);
                }
            }
        } catch (const data::DatasetError &) {
            // The record-by-record roll-up meets the refusal and shows it.
            job.byRecord = true;
        }
    }
}

// A record another session edits is left to the edit, which says so.
void JobRollUpBatch::leaveHeld(Batch &batch)
{
    db::Connection &connection = m_dm.context().connection;
    QVariantList jobIds;
    QVariantList rowIds;
    QVariantList operationIds;
    // Each list runs parallel to its list of ids, so a position in the ids also finds the job that
    // owns the record. A job appears once for each of its rows and changed operations.
    std::vector<Job *> ofJob, ofRow, ofOperation;
    for (auto &[key, job] : batch.jobs) {
        if (job.byRecord)
            continue;
        jobIds.append(job.record.rowId);
        ofJob.push_back(&job);
        for (const Row &row : job.rows) {
            rowIds.append(row.record.rowId);
            ofRow.push_back(&job);
            for (const Operation &operation : row.operations)
                if (changed(batch.operationFields, operation.record)) {
                    operationIds.append(operation.record.rowId);
                    ofOperation.push_back(&job);
                }
        }
    }
    // The results are used as positions in the list of ids passed in. One held record sets aside
    // the whole job, so its operations, rows and totals are not written in part.
    for (qsizetype at : data::RowLock::heldElsewhere(connection, u"ZakH"_s, jobIds))
        ofJob[size_t(at)]->byRecord = true;
    for (qsizetype at : data::RowLock::heldElsewhere(connection, u"ZakR"_s, rowIds))
        ofRow[size_t(at)]->byRecord = true;
    for (qsizetype at : data::RowLock::heldElsewhere(connection, u"ZakOp"_s, operationIds))
        ofOperation[size_t(at)]->byRecord = true;
}

void JobRollUpBatch::writeRows(Batch &batch)
{
    db::Connection &connection = m_dm.context().connection;
    // Both statements are made once before the loop and reused for each record with new bound
    // values.
    const QString &operationUpdate = sql(updateSql(u"ZakOp"_s, operationColumns));
    const QString &rowUpdate = sql(updateSql(u"ZakR"_s, rowColumns));
    for (auto &[key, job] : batch.jobs) {
        if (job.byRecord)
            continue;
        for (const Row &row : job.rows) {
            for (const Operation &operation : row.operations)
                if (changed(batch.operationFields, operation.record)) {
                    connection.exec(operationUpdate,
                                    bound(batch.operationFields, operation.record));
                    batch.operationsWritten = true;
                }
            // Checked apart from the operations: new material money can change a row while all its
            // operations stay the same.
            if (changed(batch.rowFields, row.record)) {
                connection.exec(rowUpdate, bound(batch.rowFields, row.record));
                batch.rowsWritten = true;
            }
        }
    }
}

// The jobs' totals from their stored rows, as the job's roll-up sums them.
void JobRollUpBatch::writeJobs(Batch &batch, const QVariantList &keys)
{
    db::Connection &connection = m_dm.context().connection;
    const qsizetype n = keys.size();
    // Per job the six sums in SELECT order after the key: 0 planned hours, 1 real hours, 2
    // material, 3 subcontracting, 4 labour, 5 total.
    std::map<qint64, QVariantList> totals;
    // Read after writeRows and in the same scope, so the sums include the row values just written.
    const auto read = connection.select(
        sql(u"SELECT {CisZak}, SUM({PlanHodin}), SUM({RealHodin}), CAST(SUM({SumKcMat}) AS "
            "BIGINT), CAST(SUM({SumKcKoop}) AS BIGINT), CAST(SUM({SumKcVyk}) AS BIGINT), "
            "CAST(SUM({SumKc}) AS BIGINT) FROM {ZakR} WHERE {CisZak} IN (?…) GROUP BY {CisZak}"_s,
            n),
        keys);
    while (read->next()) {
        QVariantList &sum = totals[read->value(0).toLongLong()];
        for (int i = 1; i <= 6; ++i)
            sum.append(read->value(i));
    }
    const QString &jobUpdate = sql(updateSql(u"ZakH"_s, jobColumns));
    for (auto &[key, job] : batch.jobs) {
        if (job.byRecord)
            continue;
        // A job without rows has no group in the result; six null values then give zero hours and
        // zero money.
        const QVariantList sum = totals.contains(key) ? totals[key] : QVariantList(6);
        const double planned = sum[0].toDouble();
        const auto setJob = [&](JobColumn column, const QVariant &value) {
            set(batch.jobFields, job.record, column, value);
        };
        setJob(JobSumKc, QVariant::fromValue(money(sum[5])));
        setJob(JobPlanHodinSum, planned);
        setJob(JobRealHodinSum, sum[1].toDouble());
        setJob(JobSumKcMat, QVariant::fromValue(money(sum[2])));
        setJob(JobSumKcKoop, QVariant::fromValue(money(sum[3])));
        setJob(JobSumKcVyk, QVariant::fromValue(money(sum[4])));
        // Guards the division: without pieces the per-piece hours keep their stored value and the
        // sum stays as added up.
        if (job.pieces > 0) {
            // The per-piece hours give the sum again, as the field's rule does.
            setJob(JobPlanHodinKs, planned / job.pieces);
            // Uses the per-piece value after the field's conversion. If the field rounds 10 / 3 to
            // 3.33, the job's planned sum becomes 9.99 and not 10, so the two columns agree.
            setJob(JobPlanHodinSum, job.record.values[JobPlanHodinKs].toDouble() * job.pieces);
        }
        // The comparison covers all ten columns, including the start and end values set in
        // rollUpRows, which reach the store through this UPDATE.
        if (changed(batch.jobFields, job.record)) {
            connection.exec(jobUpdate, bound(batch.jobFields, job.record));
            batch.jobsWritten = true;
        }
    }
}

} // namespace core::modules::tdmzak
