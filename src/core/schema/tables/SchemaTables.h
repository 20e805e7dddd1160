#pragma once

#include "core/schema/TableDef.h"

#include <QString>

#include <vector>

namespace core::schema {

// A group of related tables, defined together in one source file.
struct SchemaDomain
{
    QString name;
    std::vector<TableDef> (*tables)();
};

// Every domain, in the order their tables are created.
const std::vector<SchemaDomain> &schemaDomains();

// Every table definition of the database, built once (thread-safe).
const std::vector<TableDef> &allTables();

// The definition of a table, the name compared without regard to case;
// nullptr when the database has no such table.
const TableDef *findTable(const QString &name);

} // namespace core::schema
