#pragma once

#include "core/schema/TableDef.h"

#include <vector>

// A handful of the program's tables, cut down to the fields the tests need:
// the maintenance record with its professions, workers and material, the
// maintenance kind with its professions and workers, the material catalogue
// with machine parts, the two kinds of notification rules with their
// recipients, and the settings row.
namespace sampletables {

core::schema::FieldDef field(const QString &name, core::schema::FieldType type, int size = 0);
core::schema::IndexKeyField
key(const QString &field,
    core::db::Collation collation = core::db::Collation::CzechAccentInsensitive);

core::schema::TableDef param();
core::schema::TableDef udrzby();
core::schema::TableDef udrzbyProfs();
core::schema::TableDef udrzbyPrac();
core::schema::TableDef udrzbyMat();
core::schema::TableDef stupneUdrzby();
core::schema::TableDef stupneUdrzbyProfs();
core::schema::TableDef stupneUdrzbyPrac();
core::schema::TableDef matCis();
core::schema::TableDef soucasti();
core::schema::TableDef filtrPager();
core::schema::TableDef filtrDenikDg();
core::schema::TableDef sznPager();

std::vector<core::schema::TableDef> all();

} // namespace sampletables
