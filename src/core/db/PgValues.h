#pragma once

#include <QMetaType>
#include <QVariant>

typedef struct pg_result PGresult;

namespace core::db::pgvalues {

// The type a column's values are read as, by its pg_type number.
QMetaType typeOf(unsigned int oid);
// A value as the Qt driver reads it, so callers see the same types either
// way; a null keeps its column's type.
QVariant valueOf(const PGresult *result, int row, int column);

} // namespace core::db::pgvalues
