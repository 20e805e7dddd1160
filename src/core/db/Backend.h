#pragma once

#include <QStringView>

namespace core::db {

enum class Backend { Sqlite, Postgres };

// The backend a setting names: "PostgreSQL" in any case, anything else SQLite.
inline Backend backendNamed(QStringView name)
{
    return name.compare(u"PostgreSQL", Qt::CaseInsensitive) == 0 ? Backend::Postgres
                                                                   : Backend::Sqlite;
}

} // namespace core::db
