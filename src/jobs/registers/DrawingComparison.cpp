/*
 * Three reads by drawing number, its operations, work reports and piece counts, become a table
 * whose columns depend on the data, and that table becomes dataset rows. compare() takes the
 * columns from the first job's operations, then fills one row per job by building the same column
 * names again; a value whose name has no column is dropped. fill() declares those columns as
 * fields and copies the rows in under the same names, so the spelling of the names ties the two
 * methods together.
 */
#include "jobs/registers/DrawingComparison.h"

#include "core/data/MemDataset.h"
#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"

#include <QSqlQuery>

#include <set>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

struct Operation
{
    int job;
    int order;
    QString type;
    QString name;
    double hours;
};

struct Report
{
    int worker;
    double hours;
};

} // namespace

std::optional<DrawingComparison::Result>
DrawingComparison::compare(core::db::Connection &connection, const QString &drawing)
{
    using Kind = Column::Kind;
    // The sort is needed below: the first row belongs to the job that sets the columns, and a
    // job's operations stand next to each other.
    QSqlQuery read = connection.exec(
        core::db::quotedSql(connection,
                            u"SELECT {CisZak}, {Por}, {TypOp}, {NazevOp}, {RealHodin} FROM {ZakOp} "
                            u"WHERE {CisVykres} = ? ORDER BY {CisZak}, {Por}"_s),
        {drawing});
    std::vector<Operation> operations;
    while (read.next())
        operations.push_back({read.value(0).toInt(), read.value(1).toInt(),
                              read.value(2).toString(), read.value(3).toString(),
                              read.value(4).toDouble()});
    if (operations.empty())
        return std::nullopt;

    // Each operation's reports in the order they were worked.
    std::map<std::pair<int, int>, std::vector<Report>> reports;
    // A report's place in its vector, counted from 1, becomes the number at the end of its column
    // names, so this sort decides who is worker 1.
    QSqlQuery worked = connection.exec(
        core::db::quotedSql(connection,
                            u"SELECT {CisZak}, {PorOp}, {OsobniCislo}, {Hodin} FROM {ZakVyk} WHERE "
                            u"{CisVykres} = ? ORDER BY {CisZak}, {PorOp}, {Datum}, {CasStart}"_s),
        {drawing});
    while (worked.next())
        reports[{worked.value(0).toInt(), worked.value(1).toInt()}].push_back(
            {worked.value(2).toInt(), worked.value(3).toDouble()});
    // When a job has more than one row of the drawing, try_emplace keeps the count read first.
    std::map<int, double> pieces;
    QSqlQuery rows = connection.exec(
        core::db::quotedSql(connection,
                            u"SELECT {CisZak}, {PocetKs} FROM {ZakR} WHERE {CisVykres} = ?"_s),
        {drawing});
    while (rows.next())
        pieces.try_emplace(rows.value(0).toInt(), rows.value(1).toDouble());

    Result result;
    result.columns = {{u"CisZak"_s, tr("zakázka"), Kind::Job},
                      {u"PocetKsLookUp"_s, tr("ks"), Kind::Pieces}};
    std::set<QString> columnNames;
    const int first = operations.front().job;
    std::set<QString> firstTypes;
    for (const Operation &operation : operations) {
        // Operations of other jobs stop at the first test and leave firstTypes alone. A type
        // repeated in the first job is skipped, since its column names would be the same.
        if (operation.job != first || !firstTypes.insert(operation.type).second)
            continue;
        result.columns.push_back(
            {u"Hodiny_"_s + operation.type, operation.name.toLower(), Kind::Hours});
        // The first job's reports set how many pairs there are: two reports of type A give
        // OsobniCislo_A_1, Prumer_A_1, OsobniCislo_A_2 and Prumer_A_2. A third report of A in a
        // later job finds no column.
        const auto done = reports.find({operation.job, operation.order});
        const std::size_t count = done == reports.end() ? 0 : done->second.size();
        for (std::size_t n = 1; n <= count; ++n) {
            const QString suffix = operation.type + u'_' + QString::number(n);
            result.columns.push_back({u"OsobniCislo_"_s + suffix, tr("pracovník"), Kind::Worker});
            result.columns.push_back({u"Prumer_"_s + suffix, tr("průměr"), Kind::Average});
        }
    }
    for (const Column &column : result.columns)
        columnNames.insert(column.name);

    std::set<std::pair<int, QString>> filled;
    for (const Operation &operation : operations) {
        // Its first operation of a type fills a job's columns of that type.
        if (operation.hours <= 0 || !filled.insert({operation.job, operation.type}).second)
            continue;
        // Comparing with the last row is enough because the operations come in job order.
        if (result.rows.empty() || result.rows.back().job != operation.job) {
            Row row;
            row.job = operation.job;
            // A job without a piece count gets 0, which also keeps its averages out below.
            const auto found = pieces.find(operation.job);
            row.pieces = found == pieces.end() ? 0 : found->second;
            result.rows.push_back(row);
        }
        Row &row = result.rows.back();
        if (const QString hours = u"Hodiny_"_s + operation.type; columnNames.contains(hours))
            row.values[hours] = operation.hours;
        const auto done = reports.find({operation.job, operation.order});
        if (done == reports.end())
            continue;
        for (std::size_t n = 1; n <= done->second.size(); ++n) {
            const QString suffix = operation.type + u'_' + QString::number(n);
            const Report &report = done->second[n - 1];
            if (columnNames.contains(u"OsobniCislo_"_s + suffix))
                row.values[u"OsobniCislo_"_s + suffix] = report.worker;
            // No pieces, no average.
            if (columnNames.contains(u"Prumer_"_s + suffix) && row.pieces > 0)
                row.values[u"Prumer_"_s + suffix] = report.hours / row.pieces;
        }
    }
    return result;
}

void DrawingComparison::fill(const Result &result, core::data::MemDataset &rows)
{
    using Kind = Column::Kind;
    // The fields are declared before open(), in column order; pieces, hours and averages are the
    // Float ones.
    for (const Column &column : result.columns)
        rows.declareField(column.name,
                          column.kind == Kind::Job || column.kind == Kind::Worker
                              ? core::data::FieldType::Integer
                              : core::data::FieldType::Float)
            .setDisplayLabel(column.title);
    rows.open();
    for (const Row &row : result.rows) {
        rows.append();
        rows[u"CisZak"_s] = row.job;
        rows[u"PocetKsLookUp"_s] = row.pieces;
        for (const auto &[name, value] : row.values)
            if (rows.findField(name))
                rows[name] = value;
        rows.post();
    }
    rows.first();
}

} // namespace jobs
