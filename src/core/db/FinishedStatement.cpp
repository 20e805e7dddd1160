/*
 * Active but not a SELECT, the result gives its affected-row count and no rows.
 */
#include "core/db/FinishedStatement.h"

namespace core::db {

FinishedStatement::FinishedStatement(const QSqlDriver *driver, const QString &sql, int rowsAffected)
    : QSqlResult(driver)
    , m_rowsAffected(rowsAffected)
{
    setQuery(sql);
    setSelect(false);
    setActive(true);
}

} // namespace core::db
