#pragma once

// The floors a screen's figures stand beside, measured in the same run: the
// rows of a first screenful read straight from SQLite or through libpq, and
// a bare Qt window with a table of the same row count shown and painted.
#include "RawPostgres.h"
#include "RawSqlite.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace core::data {
class Dataset;
}

namespace bench {

// Reads the visible rows: a prepared SELECT (ordered by the index the screen
// uses, "LIMIT ?") stepped through, every column read as text. Answers the
// rows read.
int rawFirstScreenful(const RawSqlite &raw, const std::string &select, int visibleRows);
// The same on PostgreSQL: select's one value ("LIMIT $1") sent as text, in
// one round trip, every column of the answer read as text.
int rawFirstScreenful(const RawPostgres &raw, const std::string &select, int visibleRows);

// Every row select answers as text by row and column (NULL as an empty
// text), its one value (?1 on SQLite, $1 on PostgreSQL) bound to value.
std::vector<QStringList> rowsAsText(const RawSqlite &raw, const std::string &select, int value);
std::vector<QStringList> rowsAsText(const RawPostgres &raw, const std::string &select, int value);

// A cell's text by its row and column.
using CellText = std::function<QString(int row, int column)>;

// A QWidget holding a QTableView over a model of that many rows and columns
// (values made on demand: by cell when given, else the cell's place), made,
// shown at that size and painted.
class BareTableWindow
{
public:
    BareTableWindow(int rows, int columns, QSize size, CellText cell = {});
    ~BareTableWindow();
    BareTableWindow(const BareTableWindow &) = delete;
    BareTableWindow &operator=(const BareTableWindow &) = delete;

    // The model reset on that many rows, as a list read again, and what
    // that left for the event loop done: the window's changed parts painted,
    // as a screen's are after an action (no grab of the whole window).
    void showAgain(int rows);
    // The window, for a floor that paints it as its program's case paints.
    QWidget &window();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// A BareTableWindow made and gone.
void showBareTableWindow(int rows, int columns, QSize size);

// The rounds of the two floor cases: rawFirstScreenful on the file (opened
// once, before the rounds) and showBareTableWindow, once a round.
void timeRawFirstScreenful(benchmark::State &state, const QString &file, const std::string &select,
                           int visibleRows);
void timeRawFirstScreenful(benchmark::State &state, const RawPostgres &raw,
                           const std::string &select, int visibleRows);
void timeBareTableWindow(benchmark::State &state, int rows, int columns, QSize size);

// The first screenful a plain client shows from PostgreSQL, once a round:
// the visible rows read through libpq (rawFirstScreenful) and a bare window
// of that many rows and columns in all (showBareTableWindow), so a round
// trip the program cannot spare stands in its floor too. select ends in
// "LIMIT $1" and is planned with its limit each round (a prepared
// statement's generic plan, blind to the limit, sorts the whole table); the
// case stops with an error where a round read less than a screenful.
void timeRawFirstScreenfulInBareWindow(benchmark::State &state, const RawPostgres &raw,
                                       const std::string &select, int visibleRows, int rows,
                                       int columns, QSize size);

// A list's first screenful as a plain client shows it: its visible rows
// (select, "LIMIT ?" on SQLite, "LIMIT $1" on PostgreSQL), the total of the
// "n / total" label beside them (count, one number) and a bare window of as
// many rows as counted and the list's columns at the screen's size.
struct ListScreenful
{
    std::string select;
    std::string count;
    int visibleRows;
    int columns;
    QSize size;
};

// The rounds of a list's floor: the rows read, the total counted and the
// bare window shown, once a round, each statement in its own round trip as
// the program sends them; the case stops with an error where a round read
// less than a screenful.
void timeListScreenfulInBareWindow(benchmark::State &state, const RawSqlite &raw,
                                   const ListScreenful &list);
void timeListScreenfulInBareWindow(benchmark::State &state, const RawPostgres &raw,
                                   const ListScreenful &list);

// What the list's floor reads, read once and compared with what the screen
// shows from its dataset: the total, and its first rows field by field for
// the fields named (the floor's first columns, in that order, each compared
// as text); empty when they are the same, else what differs first.
std::string differenceFromScreen(const RawSqlite &raw, const ListScreenful &list,
                                 core::data::Dataset &screen, const QStringList &fields);
std::string differenceFromScreen(const RawPostgres &raw, const ListScreenful &list,
                                 core::data::Dataset &screen, const QStringList &fields);

} // namespace bench
