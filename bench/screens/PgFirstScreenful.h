#pragma once

// The floor of a screen's first screenful on PostgreSQL: what the screen
// does there, by plain means — its visible rows read through libpq in one
// round trip and a bare Qt window with a table of as many rows as the screen
// lists, made, shown and painted. Checked, before the rounds, to read the
// rows the screen shows: a whole screenful whose first key is the one the
// screen stands on.
#include "RawPostgres.h"
#include "ScreenFloors.h"

#include <QSize>

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

struct PgScreenful
{
    // The visible rows ("LIMIT $1"), the screen's row first.
    std::string select;
    int visibleRows;
    // The first column of the screen's row, as PostgreSQL gives it as text.
    std::string firstKey;
    // The bare window: the screen's rows, columns and size.
    int rows;
    int columns;
    QSize size;
};

// The screenful read once and compared with what the screen shows; an
// empty answer when it is the same, else what differs.
inline std::string differenceFromScreen(const RawPostgres &raw, const PgScreenful &screenful)
{
    const RawPostgres::Result read =
        raw.query(screenful.select, {std::to_string(screenful.visibleRows)});
    if (PQntuples(read.get()) != screenful.visibleRows)
        return "the floor read less than a screenful";
    if (PQgetvalue(read.get(), 0, 0) != screenful.firstKey)
        return "the floor's first row is not the one the screen stands on";
    return {};
}

// The floor's rounds: the screenful read and the bare window shown, each
// round; extra (when given) done between them, as the screen does it.
template<typename Extra>
void timePgFirstScreenful(benchmark::State &state, const RawPostgres &raw,
                          const PgScreenful &screenful, const Extra &extra)
{
    const std::string difference = differenceFromScreen(raw, screenful);
    if (!difference.empty()) {
        state.SkipWithError(difference.c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(rawFirstScreenful(raw, screenful.select, screenful.visibleRows));
        extra();
        showBareTableWindow(screenful.rows, screenful.columns, screenful.size);
    }
}

inline void timePgFirstScreenful(benchmark::State &state, const RawPostgres &raw,
                                 const PgScreenful &screenful)
{
    timePgFirstScreenful(state, raw, screenful, [] {});
}

} // namespace bench
