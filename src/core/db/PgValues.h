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
// A value that is not null from its text, typeId as typeOf gives it (not a
// byte array: those are unescaped with unescapedBytes). The text need not
// end with a zero.
QVariant valueOfText(int typeId, const char *text, int length);
// The bytes of bytea's escaped text (ended by a zero).
QByteArray unescapedBytes(const char *text);

} // namespace core::db::pgvalues
