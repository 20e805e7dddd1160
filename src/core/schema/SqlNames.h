#pragma once

#include <QString>

namespace core::schema {

// Names the schema engine adds to every database beside the defined tables.
namespace sqlnames {

// The hidden column that keeps every table's insertion order.
inline const QString rowId = QStringLiteral("row_seq");
// The sequence that numbers the rows of every table, where the database has one.
inline const QString rowNumbers = QStringLiteral("schema_row_numbers");
// Stored definitions, one row per table.
inline const QString catalogue = QStringLiteral("schema_catalog");
// Auto-increment counters, one row per table with an auto-increment field.
inline const QString counters = QStringLiteral("schema_autoinc");

// The name of an index, trigger or function belonging to a table: lower case,
// letters, digits and underscores only, at most 63 characters (PostgreSQL's
// limit) and unique across the database.
QString objectName(const QString &table, const QString &suffix);

// The key of a table in the catalogue and the counters.
inline QString tableKey(const QString &table)
{
    return table.toLower();
}

} // namespace sqlnames

} // namespace core::schema
