#pragma once

#include "core/schema/TableDef.h"

#include <QString>

namespace admin::users {

// The display name a field type had in the database engine the required-field
// rows were first written with ("ShortString", "Int32", ...): `DataType` keeps
// these names, so rows written by older installations keep their meaning.
QString legacyTypeName(core::schema::FieldType type);

} // namespace admin::users
