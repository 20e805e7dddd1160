#pragma once

// The pieces of a set-based floor's SQL whose text differs between SQLite
// and PostgreSQL, so one floor's statements serve either backend (the rest
// of the text goes through onPostgres on PostgreSQL).
#include <string>

namespace bench {

struct FloorDialect
{
    bool postgres = false;

    // A time literal given as "2024-03-26T09:00:00"; PostgreSQL reads a
    // bare string in a SELECT list as text, not as a time.
    std::string time(const std::string &iso) const
    {
        if (!postgres)
            return "'" + iso + "'";
        std::string spaced = iso;
        spaced[10] = ' ';
        return "TIMESTAMP '" + spaced + "'";
    }
    // Rounded to four places: PostgreSQL rounds to places only a NUMERIC.
    std::string round4(const std::string &value) const
    {
        return postgres ? "CAST(ROUND(CAST(" + value + " AS NUMERIC), 4) AS DOUBLE PRECISION)"
                        : "ROUND(" + value + ", 4)";
    }
    // Rounded to a whole amount (PostgreSQL's INTEGER is four bytes, an
    // amount needs eight).
    std::string whole(const std::string &value) const
    {
        return "CAST(ROUND(" + value + ") AS " + (postgres ? "BIGINT" : "INTEGER") + ")";
    }
    // The whole part, as SQLite's CAST keeps it (PostgreSQL's CAST rounds).
    std::string truncated(const std::string &value) const
    {
        return postgres ? "CAST(TRUNC(" + value + ") AS BIGINT)" : "CAST(" + value + " AS INTEGER)";
    }
    std::string least(const std::string &one, const std::string &other) const
    {
        return std::string(postgres ? "LEAST(" : "MIN(") + one + ", " + other + ")";
    }
    // A sum that is 0 over no rows.
    std::string total(const std::string &value) const
    {
        return postgres ? "COALESCE(SUM(" + value + "), 0)" : "TOTAL(" + value + ")";
    }
};

inline const FloorDialect onSqlite{false};
inline const FloorDialect onPostgresServer{true};

} // namespace bench
