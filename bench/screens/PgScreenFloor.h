#pragma once

// The floor of a screen's first screenful on PostgreSQL, measured in the same
// run as the screen: each round the screenful read through libpq in one
// round trip (select's "LIMIT $1") and a bare window of as many rows shown;
// the rows read checked to be a whole screenful.
#include "RawPostgres.h"
#include "ScreenFloors.h"

#include <QSize>

#include <benchmark/benchmark.h>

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

inline void timeFirstScreenfulFloorOnPg(benchmark::State &state, const RawPostgres &raw,
                                        const std::string &select, int visibleRows, int rows,
                                        int columns, QSize size)
{
    bool whole = true;
    for (auto _ : state) {
        whole = rawFirstScreenful(raw, select, visibleRows) == visibleRows && whole;
        showBareTableWindow(rows, columns, size);
    }
    if (!whole)
        state.SkipWithError("the floor read less than a screenful");
}

} // namespace bench
