#include "core/modules/tdmzak/JobRollUpBatch.h"

#include "core/data/DatasetError.h"
#include "core/data/Field.h"
#include "core/data/RowLock.h"
#include "core/data/SqlValue.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdmobj/BoundWrite.h"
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
const QStringList rowColumns{u"RealHodin"_s, u"PlanHodin"_s, u"SumKcMat"_s,
                             u"SumKcVyk"_s,  u"SumKc"_s,     u"Zmetky"_s};
const QStringList jobColumns{u"SumKc"_s,     u"PlanHodinSum"_s, u"RealHodinSum"_s, u"SumKcMat"_s,
                             u"SumKcKoop"_s, u"SumKcVyk"_s,     u"PlanHodinKs"_s,  u"UcoEnd"_s,
                             u"DatStart"_s,  u"UcoStart"_s};

// A record's written columns as stored, and as the roll-up leaves them.
struct Written
{
    QVariant rowId;
    QVariantList stored;
    QVariantList values;
};

struct Operation
{
    Written record;
    int position = 0;
    double planned = 0;
    bool finished = false;
};

struct Row
{
    Written record;
    QString drawing;
    double pieces = 0;
    Money subcontracted;
    bool ended = false;
    std::vector<Operation> operations;
};

struct Job
{
    Written record;
    bool finished = false;
    double pieces = 0;
    QDate end;
    QString startPeriod;
    bool needsNumber = false;
    bool needsType = false;
    bool byRecord = false;
    bool reportsIncomplete = false;
    QDate earliest;
    std::vector<Row> rows;
    std::vector<Operation> looseOperations; // of no row of the job
};

struct OperationSums
{
    double hours = 0;
    double scrap = 0;
    Money labour;
};

bool sameHours(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

Money money(const QVariant &stored)
{
    return stored.isNull() ? Money() : Money::fromUnits(stored.toLongLong());
}

// The columns of a record read from the store in the fields' own types.
QVariantList readColumns(const data::Dataset &cursor, const QStringList &columns,
                         const db::ResultRows &rows, int from)
{
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i)
        values.append(data::fromSqlValue(cursor.field(columns[i]), rows.value(from + i)));
    return values;
}

// Sets a column as a post would store it (the field converts the value).
void set(const data::Dataset &cursor, const QStringList &columns, Written &record,
         const QString &column, const QVariant &value)
{
    const qsizetype at = columns.indexOf(column);
    record.values[at] = cursor.field(column).convert(value);
}

bool changed(const data::Dataset &cursor, const QStringList &columns, const Written &record)
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QVariant &stored = record.stored[i];
        const QVariant &value = record.values[i];
        if (stored.isNull() || value.isNull()) {
            if (stored.isNull() != value.isNull())
                return true;
            continue;
        }
        const Field &f = cursor.field(columns[i]);
        if (data::toSqlValue(f, stored) != data::toSqlValue(f, value))
            return true;
    }
    return false;
}

QVariantList bound(const data::Dataset &cursor, const QStringList &columns, const Written &record)
{
    QVariantList values;
    for (qsizetype i = 0; i < columns.size(); ++i)
        values.append(data::toSqlValue(cursor.field(columns[i]), record.values[i]));
    values.append(record.rowId);
    return values;
}

QString updateSql(const QString &table, const QStringList &columns)
{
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
    QString &made = m_sql[{text, keys}];
    if (made.isEmpty()) {
        QString statement = text;
        if (keys > 0) {
            QString marks(keys * 2 - 1, u',');
            for (qsizetype i = 0; i < keys; ++i)
                marks[i * 2] = u'?';
            statement.replace(u"(?…)"_s, u'(' + marks + u')');
        }
        made = tdmobj::quotedSql(m_dm.context().connection,
                                 statement.replace(u"{row_seq}"_s, schema::sqlnames::rowId));
    }
    return made;
}

// What a batch read, and what it writes.
struct JobRollUpBatch::Batch
{
    std::map<qint64, Job> jobs;
    // The reports' sums per operation, as the row's roll-up adds them up.
    std::map<std::tuple<qint64, QString, int>, OperationSums> sums;
    std::map<std::pair<qint64, QString>, Money> material;
    bool operationsWritten = false;
    bool rowsWritten = false;
    bool jobsWritten = false;
};

QVariantList JobRollUpBatch::run(const QVariantList &keys)
{
    QVariantList left;
    if (keys.isEmpty())
        return left;
    Batch batch;
    read(batch, keys);
    rollUpRows(batch);
    db::Connection &connection = m_dm.context().connection;
    db::SaveScope scope(connection);
    leaveHeld(batch);
    writeRows(batch);
    writeJobs(batch, keys);
    scope.commit();

    if (batch.operationsWritten)
        data::TableWrites::of(connection, u"ZakOp"_s).announce(nullptr);
    if (batch.rowsWritten)
        data::TableWrites::of(connection, u"ZakR"_s).announce(nullptr);
    if (batch.jobsWritten)
        data::TableWrites::of(connection, u"ZakH"_s).announce(nullptr);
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
        while (read->next()) {
            Job &job = jobs[read->value(0).toLongLong()];
            job.record.rowId = read->value(1);
            job.finished = data::fromSqlValue(headers.field(u"JeKon"_s), read->value(2)).toBool();
            job.pieces = data::fromSqlValue(headers.field(u"PocetKs"_s), read->value(3)).toDouble();
            job.needsNumber = read->value(4).toString().isEmpty();
            job.needsType = read->value(5).toString().isEmpty();
            job.end = data::fromSqlValue(headers.field(u"DatKon"_s), read->value(6)).toDate();
            job.record.stored = readColumns(headers, jobColumns, *read, 7);
            job.record.values = job.record.stored;
            job.startPeriod = job.record.stored.last().toString();
        }
    }
    std::map<std::pair<qint64, QString>, Row *> rowOf;
    {
        const auto read = connection.select(
            sql(u"SELECT {CisZak}, {row_seq}, {CisVykres}, {PocetKs}, {SumKcKoop}, {DatKon}, "
                "{RealHodin}, {PlanHodin}, {SumKcMat}, {SumKcVyk}, {SumKc}, {Zmetky} FROM {ZakR} "
                "WHERE {CisZak} IN (?…)"_s,
                n),
            keys);
        while (read->next()) {
            const auto job = jobs.find(read->value(0).toLongLong());
            if (job == jobs.end())
                continue;
            Row &row = job->second.rows.emplace_back();
            row.record.rowId = read->value(1);
            row.drawing = read->value(2).toString();
            row.pieces =
                data::fromSqlValue(rowFields.field(u"PocetKs"_s), read->value(3)).toDouble();
            row.subcontracted =
                data::fromSqlValue(rowFields.field(u"SumKcKoop"_s), read->value(4)).value<Money>();
            row.ended = !read->value(5).isNull();
            row.record.stored = readColumns(rowFields, rowColumns, *read, 6);
            row.record.values = row.record.stored;
        }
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
        while (read->next()) {
            const qint64 key = read->value(0).toLongLong();
            const auto job = jobs.find(key);
            if (job == jobs.end())
                continue;
            Operation operation;
            operation.record.rowId = read->value(1);
            operation.position = read->value(3).toInt();
            operation.record.stored = readColumns(operationFields, operationColumns, *read, 4);
            operation.record.values = operation.record.stored;
            operation.planned =
                data::fromSqlValue(operationFields.field(u"PlanHodin"_s), read->value(5))
                    .toDouble();
            operation.finished =
                data::fromSqlValue(operationFields.field(u"JeKon"_s), read->value(6)).toBool();
            const auto row = rowOf.find({key, read->value(2).toString()});
            (row == rowOf.end() ? job->second.looseOperations : row->second->operations)
                .push_back(std::move(operation));
        }
    }
    {
        const auto read = connection.select(
            sql(u"SELECT v.{CisZak}, v.{CisVykres}, v.{PorOp}, v.{Hodin}, v.{Zmetky}, "
                "p.{HodSazba}, v.{Uco}, v.{Datum}, v.{TypOp} FROM {ZakVyk} v LEFT JOIN "
                "{Pracovnici} p ON p.{OsobniCislo} = v.{OsobniCislo} WHERE v.{CisZak} IN (?…)"_s,
                n),
            keys);
        while (read->next()) {
            const qint64 key = read->value(0).toLongLong();
            const auto job = jobs.find(key);
            if (job == jobs.end())
                continue;
            OperationSums &sum = sums[{key, read->value(1).toString(), read->value(2).toInt()}];
            const double hours = read->value(3).toDouble();
            sum.hours += hours;
            sum.scrap += read->value(4).toDouble();
            sum.labour += Money::product(hours, money(read->value(5)));
            const QVariant date =
                data::fromSqlValue(reportFields.field(u"Datum"_s), read->value(7));
            if ((read->value(6).toString().isEmpty() && !date.isNull())
                || read->value(8).toString().isEmpty())
                job->second.reportsIncomplete = true;
            if (!date.isNull()) {
                const QDate day = date.toDateTime().date();
                if (!job->second.earliest.isValid() || day < job->second.earliest)
                    job->second.earliest = day;
            }
        }
    }
    {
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
    const data::Dataset &headers = m_dm.fftZakH;
    const data::Dataset &rowFields = m_dm.fftZakR;
    const data::Dataset &operationFields = m_dm.fftZakOp;
    const auto &sums = batch.sums;
    const auto &material = batch.material;
    for (auto &[key, job] : batch.jobs) {
        const auto unfinished = [&job](const Operation &operation) { return !operation.finished; };
        bool finishing = std::any_of(job.rows.begin(), job.rows.end(), [&](const Row &row) {
            return (job.finished || row.ended)
                && std::any_of(row.operations.begin(), row.operations.end(), unfinished);
        });
        finishing = finishing
            || (job.finished
                && std::any_of(job.looseOperations.begin(), job.looseOperations.end(), unfinished));
        job.byRecord = finishing || job.reportsIncomplete || job.needsNumber
            || (job.needsType && job.rows.empty());
        if (job.byRecord)
            continue;
        try {
            for (Row &row : job.rows) {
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
                    if (!sameHours(sum.hours, operation.record.stored[0].toDouble()))
                        set(operationFields, operationColumns, operation.record, u"RealHodin"_s,
                            sum.hours);
                    realHours += operation.record.values[0].toDouble();
                    plannedHours += operation.planned * row.pieces;
                    labour += sum.labour;
                    scrap += sum.scrap;
                }
                const auto found = material.find({key, row.drawing});
                const Money materialMoney = found == material.end() ? Money() : found->second;
                const auto setRow = [&](const QString &column, const QVariant &value) {
                    set(rowFields, rowColumns, row.record, column, value);
                };
                setRow(u"RealHodin"_s, realHours);
                setRow(u"PlanHodin"_s, plannedHours);
                setRow(u"SumKcMat"_s, QVariant::fromValue(materialMoney));
                setRow(u"SumKcVyk"_s, QVariant::fromValue(labour));
                setRow(u"SumKc"_s, QVariant::fromValue(row.subcontracted + materialMoney + labour));
                setRow(u"Zmetky"_s, scrap);
            }
            if (job.finished) {
                const auto setJob = [&](const QString &column, const QVariant &value) {
                    set(headers, jobColumns, job.record, column, value);
                };
                setJob(u"UcoEnd"_s, JobRollUps::period(job.end));
                if (job.earliest.isValid()) {
                    setJob(u"DatStart"_s, job.earliest);
                    setJob(u"UcoStart"_s, JobRollUps::period(job.earliest));
                } else if (job.startPeriod.isEmpty()) {
                    setJob(u"DatStart"_s, job.end);
                    setJob(u"UcoStart"_s, job.record.values[jobColumns.indexOf(u"UcoEnd"_s)]);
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
    const data::Dataset &operationFields = m_dm.fftZakOp;
    QVariantList jobIds;
    QVariantList rowIds;
    QVariantList operationIds;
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
                if (changed(operationFields, operationColumns, operation.record)) {
                    operationIds.append(operation.record.rowId);
                    ofOperation.push_back(&job);
                }
        }
    }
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
    const data::Dataset &rowFields = m_dm.fftZakR;
    const data::Dataset &operationFields = m_dm.fftZakOp;
    const QString &operationUpdate = sql(updateSql(u"ZakOp"_s, operationColumns));
    const QString &rowUpdate = sql(updateSql(u"ZakR"_s, rowColumns));
    for (auto &[key, job] : batch.jobs) {
        if (job.byRecord)
            continue;
        for (const Row &row : job.rows) {
            for (const Operation &operation : row.operations)
                if (changed(operationFields, operationColumns, operation.record)) {
                    connection.exec(operationUpdate,
                                    bound(operationFields, operationColumns, operation.record));
                    batch.operationsWritten = true;
                }
            if (changed(rowFields, rowColumns, row.record)) {
                connection.exec(rowUpdate, bound(rowFields, rowColumns, row.record));
                batch.rowsWritten = true;
            }
        }
    }
}

// The jobs' totals from their stored rows, as the job's roll-up sums them.
void JobRollUpBatch::writeJobs(Batch &batch, const QVariantList &keys)
{
    db::Connection &connection = m_dm.context().connection;
    const data::Dataset &headers = m_dm.fftZakH;
    const qsizetype n = keys.size();
    std::map<qint64, QVariantList> totals;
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
        const QVariantList sum = totals.contains(key) ? totals[key] : QVariantList(6);
        const double planned = sum[0].toDouble();
        const auto setJob = [&](const QString &column, const QVariant &value) {
            set(headers, jobColumns, job.record, column, value);
        };
        setJob(u"SumKc"_s, QVariant::fromValue(money(sum[5])));
        setJob(u"PlanHodinSum"_s, planned);
        setJob(u"RealHodinSum"_s, sum[1].toDouble());
        setJob(u"SumKcMat"_s, QVariant::fromValue(money(sum[2])));
        setJob(u"SumKcKoop"_s, QVariant::fromValue(money(sum[3])));
        setJob(u"SumKcVyk"_s, QVariant::fromValue(money(sum[4])));
        if (job.pieces > 0) {
            // The per-piece hours give the sum again, as the field's rule does.
            setJob(u"PlanHodinKs"_s, planned / job.pieces);
            setJob(u"PlanHodinSum"_s,
                   job.record.values[jobColumns.indexOf(u"PlanHodinKs"_s)].toDouble() * job.pieces);
        }
        if (changed(headers, jobColumns, job.record)) {
            connection.exec(jobUpdate, bound(headers, jobColumns, job.record));
            batch.jobsWritten = true;
        }
    }
}

} // namespace core::modules::tdmzak
