/*
 * Declares functions that each return a whole TableDef by value, so a caller owns its result and
 * can reshape the fields, for instance through DerivedFields, without altering what another caller
 * receives. The header holds declarations only; a name changed here must change at its definition
 * too.
 */
#pragma once

#include "core/schema/TableDef.h"

// Tables whose archive or journal copies take over their fields.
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
TableDef tableEWO();
TableDef tableHlaseni();
TableDef tableMatCis();
TableDef tablePartneri();
TableDef tableStupneUdrzby();
TableDef tableStupneUdrzbyMat();
TableDef tableStupneUdrzbyPrac();
TableDef tableStupneUdrzbyProfs();
TableDef tableUdrzbyMat();
TableDef tableUkonyUdrzby();

} // namespace core::schema::tables
