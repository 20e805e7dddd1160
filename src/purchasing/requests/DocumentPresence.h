#pragma once

#include <QString>

namespace core::db {
class Connection;
}

namespace purchasing::requests {

// Whether a purchasing document has an attached file or web link: the rows
// of its documents table (DokumentyPozad, DokumentyPopt, named by the code)
// under its number.
bool hasDocuments(const core::db::Connection &connection, const QString &table,
                  const QString &keyField, qint64 number);

} // namespace purchasing::requests
