#pragma once

#include "core/db/ResultRows.h"

#include <QSqlQuery>

namespace core::db {

// Rows read through the Qt SQL driver.
class QueryResultRows final : public ResultRows
{
public:
    explicit QueryResultRows(QSqlQuery query)
        : m_query(std::move(query))
    {
    }

    bool next() override { return m_query.next(); }
    QVariant value(int column) const override { return m_query.value(column); }

private:
    QSqlQuery m_query;
};

} // namespace core::db
