#pragma once

#include "core/db/Collation.h"

#include <QString>

struct sqlite3;

namespace core::db {

// The ICU rules behind each collation; PostgreSQL gets the same rules as ICU
// collations of the database.
struct IcuRule
{
    Collation collation;
    const char *language; // ICU locale
    int strength;         // ICU strength: 0 primary, 1 secondary, 2 tertiary
    bool deterministic;   // false: strings that compare equal are equal
    const char *pgLocale; // the same rule as a PostgreSQL ICU locale
};

const IcuRule *icuRules(int *count);

// Registers every collation on a SQLite connection.
void registerSqliteCollations(sqlite3 *handle);

} // namespace core::db
