#pragma once

// The floor of a register's first screenful on PostgreSQL, as one case: each
// round the visible rows read through libpq in one round trip
// (rawFirstScreenful) and a bare table window of the register's rows,
// columns and size shown and painted; the program's opening does both, the
// read over the wire and the paint.
#include "RawPostgres.h"
#include "ScreenFloors.h"

#include <QSize>

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

inline void timePgFirstScreenfulFloor(benchmark::State &state, const RawPostgres &raw,
                                      const std::string &select, int visibleRows, int rows,
                                      int columns, QSize size)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(rawFirstScreenful(raw, select, visibleRows));
        showBareTableWindow(rows, columns, size);
    }
}

} // namespace bench
