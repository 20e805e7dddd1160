/*
 * Gathers column and value pairs for one table through chainable setters, then builds an INSERT or
 * UPDATE with a placeholder for each value. Columns to set and key columns are kept in separate
 * lists, because an UPDATE uses them in different clauses while an INSERT writes both.
 */
#include "core/data/SqlRow.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"

#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace core::data {

SqlRow &SqlRow::set(const QString &column, const QVariant &value)
{
    m_columns.append({column, value});
    return *this;
}

SqlRow &SqlRow::set(const QString &column, core::services::Money value)
{
    return set(column, value.toSqlValue());
}

SqlRow &SqlRow::setOptional(const QString &column, const std::optional<double> &value)
{
    // An empty optional becomes a null QVariant that still carries the double type.
    return set(column, value ? QVariant(*value) : QVariant(QMetaType::fromType<double>()));
}

SqlRow &SqlRow::setOptional(const QString &column,
                            const std::optional<core::services::Money> &value)
{
    return set(column, value ? value->toSqlValue() : QVariant(QMetaType::fromType<qlonglong>()));
}

SqlRow &SqlRow::key(const QString &column, const QVariant &value)
{
    m_keys.append({column, value});
    return *this;
}

void SqlRow::insert(core::db::Connection &connection) const
{
    QStringList names;
    QVariantList values;
    // Names and values grow in the same loop, so each placeholder meets its column: a and b set
    // with key id give (a, b, id) VALUES (?, ?, ?).
    for (const auto &[column, value] : m_columns + m_keys) {
        names << connection.dialect().identifier(column);
        values << value;
    }
    connection.exec(u"INSERT INTO "_s + connection.dialect().identifier(m_table) + u" ("_s
                        + names.join(u", "_s) + u") VALUES ("_s
                        + QStringList(names.size(), u"?"_s).join(u", "_s) + u')',
                    values);
}

int SqlRow::update(core::db::Connection &connection) const
{
    QStringList assignments;
    QStringList conditions;
    QVariantList values;
    for (const auto &[column, value] : m_columns) {
        assignments << connection.dialect().identifier(column) + u" = ?"_s;
        values << value;
    }
    // Key values must be added after the set values, as WHERE follows SET in the statement. At
    // least one column and one key are needed, or a clause would be left empty.
    for (const auto &[column, value] : m_keys) {
        conditions << connection.dialect().identifier(column) + u" = ?"_s;
        values << value;
    }
    return connection
        .exec(u"UPDATE "_s + connection.dialect().identifier(m_table) + u" SET "_s
                  + assignments.join(u", "_s) + u" WHERE "_s + conditions.join(u" AND "_s),
              values)
        .numRowsAffected();
}

} // namespace core::data
