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
    const QString key = dialect.identifier(keyColumn);
    const qsizetype perRow = 2 * columns.size() + 1;
    const qsizetype perStatement = std::max<qsizetype>(1, valuesPerStatement / perRow);
    for (qsizetype from = 0; from < rows.size(); from += perStatement) {
        const qsizetype count = std::min(perStatement, rows.size() - from);
        QStringList sets;
        QVariantList values;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QString cast = castName(columns[c].type);
            QString whens;
            for (qsizetype i = from; i < from + count; ++i) {
                whens += u" WHEN CAST(? AS BIGINT) THEN CAST(? AS %1)"_s.arg(cast);
                values.append(rows[i][0]);
                values.append(rows[i][c + 1]);
            }
            sets.append(
                u"%1 = CASE %2%3 END"_s.arg(dialect.identifier(columns[c].name), key, whens));
        }
        for (qsizetype i = from; i < from + count; ++i)
            values.append(rows[i][0]);
        connection.exec(u"UPDATE %1 SET %2 WHERE %3 IN (%4)"_s.arg(
                            dialect.identifier(table), sets.join(u", "_s), key, marks(count)),
                        values);
    }
}

} // namespace stock::closing
