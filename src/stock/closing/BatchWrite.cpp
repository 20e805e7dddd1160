#include "stock/closing/BatchWrite.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/schema/tables/IndexKeys.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace stock::closing {

namespace {

// Well below the bound-value limits of both backends. Not more: the SQLite
// driver names every placeholder and SQLite finds each name by a linear
// search while it parses, so a statement's parse grows with the square of its
// values (8,000 values took longer to parse than to run).
constexpr qsizetype valuesPerStatement = 1000;

QString marks(qsizetype count)
{
    QString text(count * 2 - 1, u',');
    for (qsizetype i = 0; i < count; ++i)
        text[i * 2] = u'?';
    return text;
}

QString castName(const core::db::Dialect &dialect, BatchType type)
{
    switch (type) {
    case BatchType::Integer: return u"BIGINT"_s;
    case BatchType::Real: return u"DOUBLE PRECISION"_s;
    case BatchType::Text: return u"VARCHAR"_s;
    case BatchType::Timestamp: return dialect.timestampCastType();
    }
    return {};
}

// Calls statement(count, values) for consecutive slices of the rows,
// as many rows as keep a statement within valuesPerStatement; values holds
// the slice's rows (after a row's own position where numbered).
void inStatements(const QList<QVariantList> &rows, qsizetype perRow, bool numbered,
                  const std::function<void(qsizetype count, const QVariantList &values)> &statement)
{
    const qsizetype perStatement = std::max<qsizetype>(1, valuesPerStatement / perRow);
    for (qsizetype from = 0; from < rows.size(); from += perStatement) {
        const qsizetype count = std::min(perStatement, rows.size() - from);
        QVariantList values;
        values.reserve(count * perRow);
        for (qsizetype i = from; i < from + count; ++i) {
            if (numbered)
                values.append(i);
            values.append(rows[i]);
        }
        statement(count, values);
    }
}

// A row of a VALUES list: a BIGINT first (a key or a position), then the
// types, each cast so that both backends know it.
QString typedTuple(const core::db::Dialect &dialect, const QList<BatchType> &types)
{
    QString tuple = u"(CAST(? AS BIGINT)"_s;
    for (const BatchType type : types)
        tuple += u", CAST(? AS %1)"_s.arg(castName(dialect, type));
    return tuple + u')';
}

} // namespace

void insertRows(const core::db::Connection &connection, const QString &table,
                const QStringList &columns, const QList<QVariantList> &rows)
{
    if (rows.isEmpty())
        return;
    const core::db::Dialect &dialect = connection.dialect();
    QStringList names;
    for (const QString &column : columns)
        names.append(dialect.identifier(column));
    const QString head =
        u"INSERT INTO %1 (%2) VALUES "_s.arg(dialect.identifier(table), names.join(u", "_s));
    const QString one = u'(' + marks(columns.size()) + u')';
    inStatements(rows, columns.size(), false, [&](qsizetype count, const QVariantList &values) {
        connection.exec(head + QStringList(count, one).join(u','), values);
    });
}

void updateByKey(const core::db::Connection &connection, const QString &table,
                 const QString &keyColumn, const QList<BatchColumn> &columns,
                 const QList<QVariantList> &rows)
{
    if (rows.isEmpty())
        return;
    const core::db::Dialect &dialect = connection.dialect();
    const QString target = dialect.identifier(table);
    // The values joined by their key: column1 is the key, both backends name
    // the columns of a VALUES list so.
    QList<BatchType> types;
    QStringList sets;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        types.append(columns[c].type);
        sets.append(u"%1 = v.column%2"_s.arg(dialect.identifier(columns[c].name)).arg(c + 2));
    }
    const QString tuple = typedTuple(dialect, types);
    inStatements(rows, columns.size() + 1, false, [&](qsizetype count, const QVariantList &values) {
        connection.exec(u"UPDATE %1 SET %2 FROM (VALUES %3) AS v WHERE %1.%4 = v.column1"_s.arg(
                            target, sets.join(u", "_s), QStringList(count, tuple).join(u','),
                            dialect.identifier(keyColumn)),
                        values);
    });
}

void withValueRows(const core::db::Connection &connection, const QList<BatchType> &types,
                   const QList<QVariantList> &rows, const QString &statement)
{
    if (rows.isEmpty())
        return;
    const QString tuple = typedTuple(connection.dialect(), types);
    inStatements(rows, types.size() + 1, false, [&](qsizetype count, const QVariantList &values) {
        connection.exec(statement.arg(QStringList(count, tuple).join(u',')), values);
    });
}

void selectByKeys(const core::db::Connection &connection, const QString &table,
                  const QString &index, const QList<BatchType> &keyTypes, const QString &columns,
                  const QList<QVariantList> &tuples, RowsRead read,
                  const std::function<void(qsizetype, const core::db::ResultRows &)> &found)
{
    if (tuples.isEmpty())
        return;
    const core::db::Dialect &dialect = connection.dialect();
    const QString tuple = typedTuple(dialect, keyTypes);
    QStringList joins;
    for (qsizetype k = 0; k < keyTypes.size(); ++k)
        joins.append(u"%1 = v.column%2"_s.arg(core::schema::keyColumn(table, index, int(k), u"t"_s))
                         .arg(k + 2));
    const QString lock = read == RowsRead::Unlocked || dialect.lockRowsSql().isEmpty()
        ? QString()
        : dialect.lockRowsSql() + u" OF t"_s;
    inStatements(tuples, keyTypes.size() + 1, true,
                 [&](qsizetype count, const QVariantList &values) {
                     const auto rows = connection.select(
                         u"SELECT v.column1, %1 FROM (VALUES %2) AS v JOIN %3 t ON %4%5"_s.arg(
                             columns, QStringList(count, tuple).join(u','),
                             dialect.identifier(table), joins.join(u" AND "_s), lock),
                         values);
                     while (rows->next())
                         found(rows->value(0).toLongLong(), *rows);
                 });
}

} // namespace stock::closing
