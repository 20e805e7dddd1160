#pragma once

#include "core/db/Backend.h"
#include "core/schema/TableDef.h"

#include <QString>

namespace core::schema {

// The ORDER BY list that walks a table in the order of one of its indices:
// the key fields with their collation, direction and nulls placement, then
// the insertion order. The same text sorts alike on every backend.
QString orderByClause(const TableDef &table, const IndexDef &index, db::Backend backend);

} // namespace core::schema
