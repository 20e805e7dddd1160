#pragma once

#include "core/schema/TableDef.h"

// Tables whose archive twins take over their fields one for one.
namespace core::schema::tables {

TableDef tableLogin();
TableDef tablePlanOdstavLin();
TableDef tableUdrzby();
TableDef tableUdrzbyProfs();
TableDef tableUdrzbyPrac();
TableDef tableDokProvUdr();
TableDef tableDokumentyHla();
TableDef tableHlaseniMat();
TableDef tableEWOhlas();
TableDef tableObjH();
TableDef tableObjR();
TableDef tableDokumentyObj();
TableDef tableSchvalObj();
TableDef tableZakH();
TableDef tableZakR();
TableDef tableZakOp();
TableDef tableZakVyk();
TableDef tableZakMat();
TableDef tableOperDny();
TableDef tableOperMes();

} // namespace core::schema::tables
