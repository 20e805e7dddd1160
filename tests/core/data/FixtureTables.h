#pragma once

#include "core/data/DataContext.h"
#include "core/schema/TableDef.h"

#include <vector>

namespace core::db {
class Connection;
}

namespace datatest {

// Small tables for the dataset tests: a master (Stroj), its detail (Oprava,
// key Stroj;Por) and the detail's detail (Ukon, key Stroj;Por;Radek).
const core::schema::TableDef &strojTable();
const core::schema::TableDef &opravaTable();
const core::schema::TableDef &ukonTable();

// Machines, their tasks and task diary (key EvidCislostroje;Ukon), and the
// daily work report (DenVykH) with its rows (DenVykR).
const core::schema::TableDef &strojeTable();
const core::schema::TableDef &strojeUkonyTable();
const core::schema::TableDef &strojeDenikUTable();
const core::schema::TableDef &denVykHTable();
const core::schema::TableDef &denVykRTable();

// A field of a test table: text fields of 20 characters, required or with a
// default as given.
core::schema::FieldDef fieldOf(const QString &name, core::schema::FieldType type,
                               bool required = false, const QVariant &defaultValue = {});

// Every table above by name, for the data modules of the tests.
core::data::TableCatalogue catalogue();

// Creates the tables as the schema engine does on the connection's backend.
void createTables(core::db::Connection &connection,
                  const std::vector<const core::schema::TableDef *> &tables);

} // namespace datatest
