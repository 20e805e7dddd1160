#pragma once

// The floors a screen's figures stand beside, measured in the same run: the
// rows of a first screenful read straight from SQLite, and a bare Qt window
// with a table of the same row count shown and painted.
#include "RawSqlite.h"

#include <QSize>

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// Reads the visible rows: a prepared SELECT (ordered by the index the screen
// uses, "LIMIT ?") stepped through, every column read as text. Answers the
// rows read.
int rawFirstScreenful(const RawSqlite &raw, const std::string &select, int visibleRows);

// A QWidget holding a QTableView over a model of that many rows and columns
// (values made on demand), shown at that size and painted.
void showBareTableWindow(int rows, int columns, QSize size);

// The rounds of the two floor cases: rawFirstScreenful on the file (opened
// once, before the rounds) and showBareTableWindow, once a round.
void timeRawFirstScreenful(benchmark::State &state, const QString &file, const std::string &select,
                           int visibleRows);
void timeBareTableWindow(benchmark::State &state, int rows, int columns, QSize size);

} // namespace bench
