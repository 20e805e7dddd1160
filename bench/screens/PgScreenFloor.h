#pragma once

// A screen floor's select on PostgreSQL in the order of the server's indexes
// (the floor itself: timeRawFirstScreenfulInBareWindow, ScreenFloors.h).
#include <regex>
#include <string>

namespace bench {

// An ORDER BY in the order of PostgreSQL's indexes, as the program orders
// there: their NULLs come first, so a descending key reads them last and an
// ascending one first (without it the server sorts the whole table).
inline std::string nullsAsIndexed(const std::string &select)
{
    static const std::regex descending(R"re(\bDESC\b)re");
    static const std::regex ascending(R"re(\bASC\b)re");
    return std::regex_replace(std::regex_replace(select, descending, "DESC NULLS LAST"), ascending,
                              "ASC NULLS FIRST");
}

} // namespace bench
