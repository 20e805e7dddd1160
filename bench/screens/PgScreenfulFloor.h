#pragma once

// The floor of a register's first screenful on PostgreSQL: the visible rows
// read through libpq (by a given statement, or by the list's own index, each
// key in its collation and direction) and a bare window of as many rows as
// the register holds, once a round.
#include "RawPostgres.h"
#include "ScreenFloors.h"

#include "core/schema/SqlNames.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/schema/tables/SchemaTables.h"

#include <QSize>
#include <QString>

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// The keys of the program's index as an ORDER BY list, the row's identity
// last; reversed: from the index's end, as a list standing on its last row.
inline std::string indexOrder(const QString &table, const QString &index, bool reversed = false)
{
    const core::schema::IndexDef *def = core::schema::findTable(table)->index(index);
    std::string order;
    for (int i = 0; i < int(def->fields.size()); ++i) {
        const core::schema::IndexKeyField &key = def->fields[size_t(i)];
        order += (i > 0 ? ", " : "") + core::schema::keyColumn(table, index, i).toStdString()
            + (key.descending != reversed ? " DESC" : "")
            + (key.nullsLast != reversed ? " NULLS LAST" : " NULLS FIRST");
    }
    return order + ", " + core::schema::sqlnames::rowId.toStdString() + (reversed ? " DESC" : "");
}

// The floor of a register's first screenful (timeRawFirstScreenfulInBareWindow)
// over every column of the table's first visibleRows rows by the index (its
// last ones where lastRows).
inline void timePgScreenfulWithWindow(benchmark::State &state, const RawPostgres &raw,
                                      const QString &table, const QString &index, int visibleRows,
                                      int rows, int columns, QSize size, bool lastRows = false)
{
    timeRawFirstScreenfulInBareWindow(state, raw,
                                      "SELECT * FROM " + table.toStdString() + " ORDER BY "
                                          + indexOrder(table, index, lastRows) + " LIMIT $1",
                                      visibleRows, rows, columns, size);
}

} // namespace bench
