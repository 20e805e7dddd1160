#pragma once

// The floor of a register's first screenful on PostgreSQL: the visible rows
// read through libpq (by a given statement, or by the list's own index, each
// key in its collation and direction) and a bare window of as many rows as
// the register holds, once a round.
#include "PostgresKeyOrder.h"
#include "RawPostgres.h"
#include "ScreenFloors.h"

#include <QSize>
#include <QString>

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// The floor of a register's first screenful (timeRawFirstScreenfulInBareWindow)
// over every column of the table's first visibleRows rows by the index (its
// last ones where lastRows).
inline void timePgScreenfulWithWindow(benchmark::State &state, const RawPostgres &raw,
                                      const QString &table, const QString &index, int visibleRows,
                                      int rows, int columns, QSize size, bool lastRows = false)
{
    timeRawFirstScreenfulInBareWindow(state, raw,
                                      "SELECT * FROM " + table.toStdString() + " ORDER BY "
                                          + keyOrderOnPostgres(table, index, lastRows)
                                          + " LIMIT $1",
                                      visibleRows, rows, columns, size);
}

} // namespace bench
