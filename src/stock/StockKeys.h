#pragma once

#include <QString>

namespace stock {

// The condition "column = ?" for every key field of a table's index, each
// compared in the index's collation, so the statement finds its rows through
// the index and compares codes as the program's cursors do (without regard
// to case where the key says so).
QString keyCondition(const QString &table, const QString &index, const QString &alias = {});

// " COLLATE <name>" of one key field of the index (empty for a field that is
// no text), for joins that should meet that index.
QString keyCollation(const QString &table, const QString &index, int position);

} // namespace stock
