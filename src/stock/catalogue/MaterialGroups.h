#pragma once

#include <QString>

namespace core::db {
class Connection;
}

namespace stock::catalogue {

// Whether a material group of exactly this code exists: letter case counts
// even where the key's collation ignores it.
bool groupExists(core::db::Connection &connection, const QString &code);

} // namespace stock::catalogue
