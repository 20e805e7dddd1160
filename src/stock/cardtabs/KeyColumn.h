#pragma once

#include <QString>

namespace stock::cardtabs {

// "<column> COLLATE <collation>" of an index key's field: a comparison in
// the key's collation, so it matches as the program's cursors match (case
// aside) and the database can use that index.
QString keyColumn(const QString &column, const QString &table, const QString &index,
                  int position = 0);

} // namespace stock::cardtabs
