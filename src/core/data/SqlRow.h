#pragma once

#include "core/services/Money.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace core::db {
class Connection;
}

namespace core::data {

// One row written by plain SQL (the handheld service's rules, the planning
// run's plan rows): the columns to set and the key columns the row is found
// by, every value bound. Nulls are typed, so PostgreSQL learns each
// parameter's type.
class SqlRow
{
public:
    explicit SqlRow(QString table)
        : m_table(std::move(table))
    {
    }

    SqlRow &set(const QString &column, const QVariant &value);
    SqlRow &set(const QString &column, core::services::Money value);
    // A calculated value that may be missing: NULL then.
    SqlRow &setOptional(const QString &column, const std::optional<double> &value);
    SqlRow &setOptional(const QString &column, const std::optional<core::services::Money> &value);
    SqlRow &key(const QString &column, const QVariant &value);

    void insert(core::db::Connection &connection) const;
    // The rows changed.
    int update(core::db::Connection &connection) const;

    using Values = QList<std::pair<QString, QVariant>>;
    const QString &table() const { return m_table; }
    const Values &columns() const { return m_columns; }
    const Values &keys() const { return m_keys; }

private:
    QString m_table;
    Values m_columns;
    Values m_keys;
};

} // namespace core::data
