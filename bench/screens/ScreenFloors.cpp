/*
 * Does the least work a screen could do: reads rows straight from SQLite or through libpq, and
 * shows a plain table view of made-up cells. The reading functions come in pairs overloaded on the
 * raw connection, so timeList and difference are written once as templates and pick the matching
 * one. A list's timed round reads the first rows, counts the total, then builds, paints and
 * destroys a window of that many rows. differenceFromScreen runs the same statements once and
 * compares them with the screen's dataset.
 */
#include "ScreenFloors.h"

#include "ScreenProgram.h"

#include "core/data/Dataset.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

// Rows that cost nothing to hold: the text of a cell is made when asked.
class CountedRows : public QAbstractTableModel
{
public:
    CountedRows(int rows, int columns, CellText cell)
        : m_rows(rows)
        , m_columns(columns)
        , m_cell(std::move(cell))
    {
    }
    // The count changes between the begin and end signals, so an attached view drops its old state
    // and asks for the new count only once it is in place.
    void reset(int rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : m_columns;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (m_cell)
            return m_cell(index.row(), index.column());
        // Without a cell function the text is the place itself: row 3, column 2 gives "3/2".
        return u"%1/%2"_s.arg(index.row()).arg(index.column());
    }

private:
    int m_rows;
    int m_columns;
    CellText m_cell;
};

} // namespace

// Prepares and finalizes its own statement, so a round's time includes compiling the SQL.
// Parameter 1 must be the limit; a table with fewer rows gives a smaller count, which timeList
// compares with visibleRows.
int rawFirstScreenful(const RawSqlite &raw, const std::string &select, int visibleRows)
{
    sqlite3_stmt *statement = raw.prepare(select);
    sqlite3_bind_int(statement, 1, visibleRows);
    int rows = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
        ++rows;
    }
    sqlite3_finalize(statement);
    return rows;
}

int rawFirstScreenful(const RawPostgres &raw, const std::string &select, int visibleRows)
{
    const RawPostgres::Result result = raw.query(select, {std::to_string(visibleRows)});
    const int rows = PQntuples(result.get());
    const int columns = PQnfields(result.get());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(PQgetvalue(result.get(), r, c));
    return rows;
}

struct BareTableWindow::Parts
{
    Parts(int rows, int columns, CellText cell)
        : model(rows, columns, std::move(cell))
    {
    }
    // Declared before the window: members are destroyed in reverse order, so the window and its
    // table go while the model still exists.
    CountedRows model;
    QWidget window;
};

BareTableWindow::BareTableWindow(int rows, int columns, QSize size, CellText cell)
    : m_parts(std::make_unique<Parts>(rows, columns, std::move(cell)))
{
    // Layout and table are children of the window, which deletes them; setModel takes no
    // ownership, so the model stays with Parts. The size is set before showing, so the first
    // painting is already at it.
    auto *layout = new QVBoxLayout(&m_parts->window);
    auto *table = new QTableView(&m_parts->window);
    table->setModel(&m_parts->model);
    layout->addWidget(table);
    m_parts->window.resize(size);
    m_parts->window.show();
    paintNow(m_parts->window);
}

// Defined here, where Parts is complete, since the unique_ptr needs the full type to delete it.
BareTableWindow::~BareTableWindow() = default;

void BareTableWindow::showAgain(int rows)
{
    m_parts->model.reset(rows);
    QApplication::processEvents();
}

QWidget &BareTableWindow::window()
{
    return m_parts->window;
}

void showBareTableWindow(int rows, int columns, QSize size)
{
    const BareTableWindow window(rows, columns, size);
}

void timeRawFirstScreenful(benchmark::State &state, const QString &file, const std::string &select,
                           int visibleRows)
{
    const RawSqlite raw(file);
    for (auto _ : state)
        benchmark::DoNotOptimize(rawFirstScreenful(raw, select, visibleRows));
}

void timeRawFirstScreenful(benchmark::State &state, const RawPostgres &raw,
                           const std::string &select, int visibleRows)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rawFirstScreenful(raw, select, visibleRows));
}

void timeBareTableWindow(benchmark::State &state, int rows, int columns, QSize size)
{
    for (auto _ : state)
        showBareTableWindow(rows, columns, size);
}

void timeRawFirstScreenfulInBareWindow(benchmark::State &state, const RawPostgres &raw,
                                       const std::string &select, int visibleRows, int rows,
                                       int columns, QSize size)
{
    bool whole = true;
    for (auto _ : state) {
        // The read stands left of &&, so it runs in every round even after a short one has made
        // whole false; the other way round, later rounds would skip it and be timed too cheap.
        whole = rawFirstScreenful(raw, select, visibleRows) == visibleRows && whole;
        showBareTableWindow(rows, columns, size);
    }
    if (!whole)
        state.SkipWithError("the floor read less than a screenful");
}

std::vector<QStringList> rowsAsText(const RawSqlite &raw, const std::string &select, int value)
{
    sqlite3_stmt *statement = raw.prepare(select);
    sqlite3_bind_int(statement, 1, value);
    std::vector<QStringList> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList &row = rows.emplace_back();
        // sqlite3_column_text gives a null pointer for NULL, which fromUtf8 turns into a null
        // QString; that compares equal to an empty one.
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
            row.append(QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(statement, c))));
    }
    sqlite3_finalize(statement);
    return rows;
}

std::vector<QStringList> rowsAsText(const RawPostgres &raw, const std::string &select, int value)
{
    const RawPostgres::Result result = raw.query(select, {std::to_string(value)});
    std::vector<QStringList> rows(size_t(PQntuples(result.get())));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < PQnfields(result.get()); ++c)
            rows[size_t(r)].append(QString::fromUtf8(PQgetvalue(result.get(), r, c)));
    return rows;
}

namespace {

int counted(const RawSqlite &raw, const std::string &count)
{
    sqlite3_stmt *statement = raw.prepare(count);
    // -1 stands for no row, a total that a COUNT cannot give.
    const int total = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    return total;
}

int counted(const RawPostgres &raw, const std::string &count)
{
    const RawPostgres::Result result = raw.query(count);
    return PQntuples(result.get()) == 1 ? std::stoi(PQgetvalue(result.get(), 0, 0)) : -1;
}

template<typename Raw>
void timeList(benchmark::State &state, const Raw &raw, const ListScreenful &list)
{
    bool whole = true;
    for (auto _ : state) {
        whole = rawFirstScreenful(raw, list.select, list.visibleRows) == list.visibleRows && whole;
        // The count is asked inside the round, so its cost is timed and the window gets the full
        // total, not just visibleRows.
        showBareTableWindow(counted(raw, list.count), list.columns, list.size);
    }
    if (!whole)
        state.SkipWithError("the floor read less than a screenful");
}

// Checks go from coarse to fine: the total, then that both sides hold visibleRows rows, then the
// cells. The second check keeps the loops within rows and within what the screen has fetched.
// Totals of 1000 and 999 end it at once with a text naming both.
template<typename Raw>
std::string difference(const Raw &raw, const ListScreenful &list, core::data::Dataset &screen,
                       const QStringList &fields)
{
    const int total = counted(raw, list.count);
    if (total != screen.recordCount())
        return "the floor counted " + std::to_string(total) + " rows, the screen "
            + std::to_string(screen.recordCount());
    const std::vector<QStringList> rows = rowsAsText(raw, list.select, list.visibleRows);
    if (int(rows.size()) != list.visibleRows || screen.fetchedCount() < list.visibleRows)
        return "the floor or the screen holds less than a screenful";
    for (int r = 0; r < list.visibleRows; ++r)
        for (int c = 0; c < fields.size(); ++c) {
            // The screen's column is found by field name, the floor's by position c, so fields
            // must follow the order of the SELECT list. value(c) gives an empty string past the
            // last column instead of failing.
            const QString shown = screen.valueAt(r, screen.field(fields[c]).index()).toString();
            if (rows[size_t(r)].value(c) != shown)
                return "row " + std::to_string(r) + ": the floor read " + fields[c].toStdString()
                    + " = " + rows[size_t(r)].value(c).toStdString() + ", the screen shows "
                    + shown.toStdString();
        }
    return {};
}

} // namespace

void timeListScreenfulInBareWindow(benchmark::State &state, const RawSqlite &raw,
                                   const ListScreenful &list)
{
    timeList(state, raw, list);
}

void timeListScreenfulInBareWindow(benchmark::State &state, const RawPostgres &raw,
                                   const ListScreenful &list)
{
    timeList(state, raw, list);
}

std::string differenceFromScreen(const RawSqlite &raw, const ListScreenful &list,
                                 core::data::Dataset &screen, const QStringList &fields)
{
    return difference(raw, list, screen, fields);
}

std::string differenceFromScreen(const RawPostgres &raw, const ListScreenful &list,
                                 core::data::Dataset &screen, const QStringList &fields)
{
    return difference(raw, list, screen, fields);
}

} // namespace bench
