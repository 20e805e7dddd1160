#pragma once

#include "core/schema/TableDef.h"

namespace core::db {
class Connection;
}

namespace datatest {

// Small tables for the dataset tests: a master (Stroj), its detail (Oprava,
// key Stroj;Por) and the detail's detail (Ukon, key Stroj;Por;Radek).
const core::schema::TableDef &strojTable();
const core::schema::TableDef &opravaTable();
const core::schema::TableDef &ukonTable();

// Creates the tables as the schema engine does on the connection's backend.
void createTables(core::db::Connection &connection,
                  std::initializer_list<const core::schema::TableDef *> tables);

} // namespace datatest
