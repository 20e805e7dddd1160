#pragma once

// The floor of a screen's first screenful on PostgreSQL, measured in the same
// run as the screen: each round the screenful read through libpq in one
// round trip (select's "LIMIT $1") and a bare window of as many rows shown;
// the rows read checked to be a whole screenful.
#include "RawPostgres.h"
#include "ScreenFloors.h"

#include <QSize>

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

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
