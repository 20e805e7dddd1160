#pragma once

#include <QString>

namespace machines {

// "<field> COLLATE <collation> = ?" for a text field of a table's index (its
// position in the index), compared as the index compares it, so the database
// finds the rows through the index and a number matches as the program's
// cursors match it; "<field> = ?" for any other field.
QString keyEquals(const QString &table, const QString &index, int position);

} // namespace machines
