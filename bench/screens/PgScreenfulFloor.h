#pragma once

// The floor of a first screenful on PostgreSQL, each round: the visible
// rows read through libpq (rawFirstScreenful; select ends in "LIMIT $1",
// planned with its limit each time: a prepared statement's generic plan,
// blind to the limit, sorts the whole table), then a bare window with a
// table of as many rows as the screen's cursor holds, shown and painted. The case stops with an error
// where a round read less than a screenful.
#include "RawPostgres.h"
#include "ScreenFloors.h"

#include <QSize>

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

inline void timePgScreenfulAndBareWindow(benchmark::State &state, const RawPostgres &raw,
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
