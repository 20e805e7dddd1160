/*
 * Presents a finished libpq result as a QSqlResult, so a QSqlQuery can walk rows that are already
 * in memory. Fetching just moves the position, and data() converts the cell at that position.
 */
#include "core/db/PgQueryResult.h"

#include "core/db/PgValues.h"

#include <QSqlField>
#include <QSqlRecord>

#include "core/db/LibPq.h"

namespace core::db {

// m_rows is counted from m_result, so m_result must stay declared before it.
PgQueryResult::PgQueryResult(const QSqlDriver *driver, const QString &sql, PgResult result)
    : QSqlResult(driver)
    , m_result(std::move(result))
    , m_rows(pq::PQntuples(m_result.get()))
{
    setQuery(sql);
    setSelect(pq::PQresultStatus(m_result.get()) == PGRES_TUPLES_OK);
    setActive(true);
    setAt(QSql::BeforeFirstRow);
}

QVariant PgQueryResult::data(int column)
{
    if (column < 0 || column >= pq::PQnfields(m_result.get()))
        return {};
    return pgvalues::valueOf(m_result.get(), at(), column);
}

bool PgQueryResult::isNull(int column)
{
    return pq::PQgetisnull(m_result.get(), at(), column);
}

bool PgQueryResult::fetch(int row)
{
    if (row < 0 || row >= m_rows)
        return false;
    setAt(row);
    return true;
}

int PgQueryResult::numRowsAffected()
{
    // libpq gives the count as text, empty for a statement that has none, which becomes 0.
    return QByteArray(pq::PQcmdTuples(m_result.get())).toInt();
}

QSqlRecord PgQueryResult::record() const
{
    QSqlRecord record;
    // A statement without rows has no columns to describe.
    if (!isSelect())
        return record;
    const int columns = pq::PQnfields(m_result.get());
    for (int i = 0; i < columns; ++i)
        record.append(QSqlField(QString::fromUtf8(pq::PQfname(m_result.get(), i)),
                                pgvalues::typeOf(pq::PQftype(m_result.get(), i))));
    return record;
}

} // namespace core::db
