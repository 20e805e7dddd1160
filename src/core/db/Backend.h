#pragma once

namespace core::db {

enum class Backend { Sqlite, Postgres };

} // namespace core::db
