#pragma once

#include <QString>

namespace core::schema {

// Key fields of the program's indices as statements written by hand compare
// them: a text key in its index's collation, so the database finds the rows
// through that index and a code matches as the program's cursors match it
// (without regard to case or accents where the key says so). An unknown
// index or key position is a fault of the caller (std::logic_error).

// " COLLATE <name>" of a text key field; empty for any other field.
QString keyCollation(const QString &table, const QString &index, int position = 0);
// "<alias.>field COLLATE <name>", or the bare field where it is no text.
QString keyColumn(const QString &table, const QString &index, int position = 0,
                  const QString &alias = {});
// keyColumn(...) + " = ?".
QString keyEquals(const QString &table, const QString &index, int position = 0,
                  const QString &alias = {});
// keyEquals of every key field of the index, joined by AND.
QString keyCondition(const QString &table, const QString &index, const QString &alias = {});

} // namespace core::schema
