#include "stock/closing/BatchWrite.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace stock::closing {

namespace {

// Well below the bound-value limits of both backends.
constexpr qsizetype valuesPerStatement = 8000;

QString marks(qsizetype count)
{
    QString text(count * 2 - 1, u',');
    for (qsizetype i = 0; i < count; ++i)
        text[i * 2] = u'?';
    return text;
}

QString castName(BatchType type)
{
    switch (type) {
    case BatchType::Integer: return u"BIGINT"_s;
    case BatchType::Real: return u"DOUBLE PRECISION"_s;
    case BatchType::Text: return u"VARCHAR"_s;
    }
    return {};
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
    const qsizetype perStatement = std::max<qsizetype>(1, valuesPerStatement / columns.size());
    for (qsizetype from = 0; from < rows.size(); from += perStatement) {
        const qsizetype count = std::min(perStatement, rows.size() - from);
        QStringList tuples(count, one);
        QVariantList values;
        values.reserve(count * columns.size());
        for (qsizetype i = from; i < from + count; ++i)
            values.append(rows[i]);
        connection.exec(head + tuples.join(u','), values);
    }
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
    QString tuple = u"(CAST(? AS BIGINT)"_s;
    QStringList sets;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        tuple += u", CAST(? AS %1)"_s.arg(castName(columns[c].type));
        sets.append(u"%1 = v.column%2"_s.arg(dialect.identifier(columns[c].name)).arg(c + 2));
    }
    tuple += u')';
    const qsizetype perRow = columns.size() + 1;
    const qsizetype perStatement = std::max<qsizetype>(1, valuesPerStatement / perRow);
    for (qsizetype from = 0; from < rows.size(); from += perStatement) {
        const qsizetype count = std::min(perStatement, rows.size() - from);
        QVariantList values;
        values.reserve(count * perRow);
        for (qsizetype i = from; i < from + count; ++i)
            values.append(rows[i]);
        connection.exec(u"UPDATE %1 SET %2 FROM (VALUES %3) AS v WHERE %1.%4 = v.column1"_s.arg(
                            target, sets.join(u", "_s), QStringList(count, tuple).join(u','),
                            dialect.identifier(keyColumn)),
                        values);
    }
}

} // namespace stock::closing
