#pragma once

#include <QString>

namespace machines::mtbf {

// A text key column as an index of the table orders it ("EvidCisStroje
// COLLATE cz_ss"), so that a comparison with it finds its rows through that
// index and matches them as the program's cursors do.
QString keyColumn(const QString &table, const QString &index, int position = 0);

} // namespace machines::mtbf
