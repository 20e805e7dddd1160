// Table cursors over 1,000,000 machines, each case beside its floors in the
// same run: the same statements through the SQLite C API on the same file
// (cases named *_Raw) and through libpq on the same PostgreSQL database
// (*_RawPg, with the server of VELMARIS_TEST_PG; the dataset cases run there
// too, first argument 1). Floors keep their statements prepared, as the
// cursor does, and send the cursor's own SQL text. Figures are wall time:
// CPU time would hide the round trips to the server.
//
// --table=Stroje runs everything over the program's machine table (all its
// columns, indices and triggers) instead of the five-column one.
#include "core/app/Clock.h"
#include "core/app/LocalTimeZone.h"
#include "core/data/DatasetFilter.h"
#include "core/data/DatasetModel.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/IcuCollations.h"
#include "core/schema/DdlWriter.h"
#include "core/schema/SchemaCatalog.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/SchemaTables.h"

#include "DatabaseTest.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

// Keys run from E0000000 to E0999999, and both fills write exactly these rows. keyNumber() draws
// from the same range, so a seek for one of its numbers has a row to find.
constexpr int tableRows = 1000000;
// The floors pass this number as their LIMIT and BM_Scroll steps by it, so a case and its floor
// read the same number of rows per screen.
constexpr int screenful = 40;
// The columns a grid of 1,000 pixels shows: the cells a screen paints. The
// machine table has 160 columns; no screen paints them all at once.
constexpr int paintedColumns = 12;
// The PostgreSQL fill spells this out as "i % 12" inside its SQL text, so the two have to change
// together. With 1,000,000 rows, halls 0 to 3 get 83,334 rows and the other eight 83,333.
constexpr int halls = 12;

// The table the run measures: its definition, the index the cursor is
// ordered by and the date field filled in.
struct BenchShape
{
    // Not owned: it points at smallTable()'s static or at what schema::findTable() returns, and
    // has to stay valid for the whole run.
    const schema::TableDef *table = nullptr;
    // Has to name an index of the table above, otherwise benchIndex() throws.
    QString index;
    // The fifth column both fills write. The other four have the same names in either table, so
    // only this one has to be chosen.
    QString dateField;
};

// Builds the definition once, on the first call. The object is static because shape() keeps its
// address.
const schema::TableDef &smallTable()
{
    static const schema::TableDef table = [] {
        schema::TableDef t;
        t.name = u"BenchStroje"_s;
        // Appends to t in call order, and that order becomes the column order of the SELECT list
        // in CursorSql.
        const auto add = [&](const QString &name, schema::FieldType type, int size) {
            schema::FieldDef f;
            f.name = name;
            f.type = type;
            f.size = size;
            t.fields.push_back(f);
        };
        add(u"EvidCislo"_s, schema::FieldType::String, 20);
        add(u"Nazev"_s, schema::FieldType::String, 60);
        add(u"Umisteni"_s, schema::FieldType::String, 20);
        add(u"Cena"_s, schema::FieldType::Currency, 0);
        add(u"Datum"_s, schema::FieldType::Date, 0);
        // The one index of this table, under the name shape() starts with. The unset members of
        // its key keep their defaults, which orderBy() reads for direction, null placement and
        // collation.
        schema::IndexDef primary;
        primary.name = u"FF$PRIMARY"_s;
        primary.unique = true;
        primary.fields.push_back(schema::IndexKeyField{u"EvidCislo"_s});
        t.indices.push_back(primary);
        return t;
    }();
    return table;
}

// Handed out as a mutable reference so that main() can replace it before the first case runs.
// Later changes would not reach the tables already created or the SQL texts cursorSql() has built
// by then.
BenchShape &shape()
{
    static BenchShape chosen{&smallTable(), u"FF$PRIMARY"_s, u"Datum"_s};
    return chosen;
}

const schema::TableDef &benchTable()
{
    return *shape().table;
}

// Looks the index up by its name in the chosen shape. The reference points into the table
// definition, so it lives as long as that does.
const schema::IndexDef &benchIndex()
{
    for (const schema::IndexDef &index : benchTable().indices)
        if (index.name == shape().index)
            return index;
    throw std::runtime_error("no such index");
}

// Padded to seven digits so that text order equals number order: 42 gives E0000042, which sorts
// before E0000100. The PostgreSQL fill builds the same keys with lpad.
QString machineKey(int i)
{
    return u"E%1"_s.arg(i, 7, 10, QChar(u'0'));
}

// The statements a cursor sends, built as TableDataset builds them, so a
// floor uses the same text, plan and index.
struct CursorSql
{
    std::string select; // SELECT row_seq, every column FROM the table
    std::string order;  // ORDER BY the index's keys, then row_seq
    // The same keys with direction and null placement flipped, so that its first row is the last
    // row of the forward order.
    std::string reversed;
    std::string keyEquals; // the first key column = ?
    std::string table;

    // Keeps only a reference to the dialect, which has to outlive this object. The texts are built
    // here once from the table and index chosen at that moment.
    explicit CursorSql(const db::Dialect &dialect)
        : m_dialect(dialect)
    {
        // The row id comes first, so result column 0 is the id and field k of the definition is
        // column k + 1. BM_RecordFilterCount_Raw counts on this offset.
        QStringList names{schema::sqlnames::rowId};
        for (const schema::FieldDef &f : benchTable().fields)
            names.append(dialect.identifier(f.name));
        table = dialect.identifier(benchTable().name).toStdString();
        select = "SELECT " + names.join(u", "_s).toStdString() + " FROM " + table;
        order = orderBy(false);
        reversed = orderBy(true);
        keyEquals = keyColumn(benchIndex().fields.front()) + " = ?";
    }

private:
    std::string quote(const QString &field) const
    {
        return m_dialect.identifier(field).toStdString();
    }
    std::string keyColumn(const schema::IndexKeyField &key) const
    {
        // The collation is named explicitly because SQLite uses an index for a comparison or a
        // sort only when the collations agree; with another one it would scan or sort the table.
        return quote(key.field) + " COLLATE " + db::collationName(key.collation).toStdString();
    }
    std::string orderBy(bool reversedOrder) const
    {
        std::string keys;
        // "!=" works as an exclusive or, flipping both properties when the order is reversed. An
        // ascending key with nulls first gives "ASC NULLS FIRST" forwards and "DESC NULLS LAST"
        // reversed, an exact mirror that one index can serve in both directions. The comma left
        // after the last key is followed by the row id, which breaks ties between equal keys.
        for (const schema::IndexKeyField &key : benchIndex().fields)
            keys += keyColumn(key) + ((key.descending != reversedOrder) ? " DESC" : " ASC")
                + ((key.nullsLast != reversedOrder) ? " NULLS LAST" : " NULLS FIRST") + ", ";
        return " ORDER BY " + keys + schema::sqlnames::rowId.toStdString()
            + (reversedOrder ? " DESC" : " ASC");
    }

    const db::Dialect &m_dialect;
};

// '?' placeholders as PostgreSQL's $1, $2 ...
std::string numbered(const std::string &sql)
{
    std::string out;
    int next = 0;
    // The quote character that opened the current literal or identifier, 0 outside one. Question
    // marks inside quotes are copied unchanged: "a?" = ? LIMIT ? becomes "a?" = $1 LIMIT $2.
    char quote = 0;
    for (const char c : sql) {
        if (quote) {
            // A doubled quote closes and reopens at once, which leaves the text and the state as
            // they should be without a case of its own.
            quote = c == quote ? 0 : quote;
            out += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            out += c;
        } else if (c == '?') {
            out += "$" + std::to_string(++next);
        } else {
            out += c;
        }
    }
    return out;
}

// A raw SQLite connection with the program's collations; statements are
// prepared once per text and kept, as the program's connection keeps them.
struct RawSqlite
{
    sqlite3 *db = nullptr;
    // Owns the prepared statements, keyed by their exact SQL text. Callers get a borrowed handle
    // and must not finalize it.
    std::map<std::string, sqlite3_stmt *> kept;

    explicit RawSqlite(const QString &file)
    {
        sqlite3_open(file.toUtf8().constData(), &db);
        // Collations belong to one connection, so they are registered here, before any statement
        // naming them in a COLLATE clause is prepared; preparing it would fail otherwise.
        db::registerSqliteCollations(db);
        // As the program's connections run.
        sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr,
                     nullptr);
    }
    ~RawSqlite()
    {
        // Statements go before the connection, because sqlite3_close() refuses to close one that
        // still has unfinalized statements.
        for (const auto &[sql, statement] : kept)
            sqlite3_finalize(statement);
        sqlite3_close(db);
    }
    // A copy would finalize the same statements and close the same handle a second time.
    RawSqlite(const RawSqlite &) = delete;
    RawSqlite &operator=(const RawSqlite &) = delete;

    // Two callers with the same text share one handle, so a caller has to leave it reset. Bindings
    // survive a reset and stay in force until they are bound anew.
    sqlite3_stmt *statement(const std::string &sql)
    {
        if (const auto found = kept.find(sql); found != kept.end())
            return found->second;
        sqlite3_stmt *prepared = nullptr;
        // The persistent flag tells SQLite that the statement will be kept for long and reused. A
        // statement that fails to prepare throws and is not entered in the map.
        if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr)
            != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        kept.emplace(sql, prepared);
        return prepared;
    }
    static void bindText(sqlite3_stmt *statement, int at, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, since utf8 is gone when this
        // function returns. The length is in bytes, not characters.
        sqlite3_bind_text(statement, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    // Steps a statement to its end reading every column; the rows read.
    static int drain(sqlite3_stmt *statement)
    {
        int rows = 0;
        // The text of each column is fetched because stepping alone would leave the values
        // undecoded, while the cursor beside it has to deliver them.
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
            ++rows;
        }
        // Makes the statement ready for the next pass and ends the read it held open.
        sqlite3_reset(statement);
        return rows;
    }
};

// A raw libpq connection to the benchmark's PostgreSQL database; statements
// prepared once per text, values sent as text.
struct RawPostgres
{
    PGconn *connection = nullptr;
    // From the SQL text as the caller wrote it, with '?' placeholders, to the name of the
    // statement prepared on the server.
    std::map<std::string, std::string> names;

    explicit RawPostgres(const db::ConnectionParams &params)
    {
        // The string carries no password. If the server asks for one, libpq looks in its own
        // places, such as PGPASSWORD or the password file.
        const QString info = u"host=%1 port=%2 dbname=%3 user=%4"_s.arg(params.host)
                                 .arg(params.port)
                                 .arg(params.database, params.user);
        connection = PQconnectdb(info.toUtf8().constData());
        if (PQstatus(connection) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(connection));
        // The values and literals sent are UTF-8, such as "Nový stroj", whatever the client
        // encoding would otherwise default to.
        PQclear(PQexec(connection, "SET client_encoding = 'UTF8'"));
    }
    ~RawPostgres() { PQfinish(connection); }
    RawPostgres(const RawPostgres &) = delete;
    RawPostgres &operator=(const RawPostgres &) = delete;

    // Prepares a text on its first use and returns its name from then on. Names are numbered by
    // the size of the map (floor0, floor1 and so on) and stay unique because entries are never
    // removed. The returned reference stays valid, as a std::map does not move its elements.
    const std::string &prepared(const std::string &sql)
    {
        if (const auto found = names.find(sql); found != names.end())
            return found->second;
        const std::string name = "floor" + std::to_string(names.size());
        // Giving no parameter types lets the server infer them from the statement, so the values
        // can be sent as plain text.
        PGresult *result = PQprepare(connection, name.c_str(), numbered(sql).c_str(), 0, nullptr);
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        // Freed before the check so that the throw does not leak it. The error message is read
        // from the connection, which still has it.
        PQclear(result);
        if (!ok)
            throw std::runtime_error(PQerrorMessage(connection));
        return names.emplace(sql, name).first->second;
    }
    // Runs a kept statement and reads every value of its rows; the rows read.
    int run(const std::string &sql, const std::vector<std::string> &values = {})
    {
        // These point into the strings of values, which the caller keeps alive until the call
        // returns. The null length and format arrays mean zero-terminated text.
        std::vector<const char *> pointers;
        for (const std::string &value : values)
            pointers.push_back(value.c_str());
        PGresult *result = PQexecPrepared(connection, prepared(sql).c_str(), int(values.size()),
                                          pointers.data(), nullptr, nullptr, 0);
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
            // Copied first, because PQclear() frees the memory the message lies in.
            const std::string error = PQresultErrorMessage(result);
            PQclear(result);
            throw std::runtime_error(error);
        }
        const int rows = PQntuples(result);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < PQnfields(result); ++c)
                benchmark::DoNotOptimize(PQgetvalue(result, r, c));
        PQclear(result);
        return rows;
    }
    // Streams the rows of a kept statement one by one, as a scroll reads them.
    int stream(const std::string &sql, const std::vector<std::string> &values = {})
    {
        std::vector<const char *> pointers;
        for (const std::string &value : values)
            pointers.push_back(value.c_str());
        // Only sends the query; the rows are collected below. On the first use of a text,
        // prepared() makes its own round trip before this call, since the arguments are evaluated
        // first.
        PQsendQueryPrepared(connection, prepared(sql).c_str(), int(values.size()), pointers.data(),
                            nullptr, nullptr, 0);
        // Has to come right after sending and before the first PQgetResult(). Without it libpq
        // would gather the whole result in memory before handing over a row.
        PQsetSingleRowMode(connection);
        int rows = 0;
        // Has to run until PQgetResult() returns null, or the connection would not accept the next
        // command. After the last row comes a result without rows, which is freed but not counted.
        while (PGresult *result = PQgetResult(connection)) {
            if (PQresultStatus(result) == PGRES_SINGLE_TUPLE) {
                for (int c = 0; c < PQnfields(result); ++c)
                    benchmark::DoNotOptimize(PQgetvalue(result, 0, c));
                ++rows;
            }
            PQclear(result);
        }
        return rows;
    }
};

// With the catalogue tables the machine table's automatic number needs.
void createBenchTable(db::Connection &connection)
{
    // Comes before the DDL below, which for the machine table relies on the catalogue being there.
    schema::SchemaCatalog(connection).ensure();
    const auto writer = schema::DdlWriter::create(connection.backend());
    std::vector<schema::TableDef> schemaTables{benchTable()};
    for (const QString &sql : writer->createTable(benchTable(), benchTable().name, schemaTables))
        connection.exec(sql);
}

// One database per backend for the whole run, made on first use and closed
// before main() returns (Qt's connection registry is gone at static
// destruction).
struct BenchDatabases
{
    // Handed to the filter compilers in place of the real clock, so a compiled filter does not
    // depend on the day of the run.
    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(8, 0))};

    // Declared before the connections, so it is destroyed after them: the database file is closed
    // by the time its directory is removed. The file path below is built from it and has to follow
    // it.
    QTemporaryDir dir;
    QString file = dir.filePath(u"bench.sqlite"_s);
    std::unique_ptr<db::Connection> sqlite;
    // A second connection to the same file as sqlite, so the floors read the very rows the cursor
    // reads.
    std::unique_ptr<RawSqlite> raw;

    // Declared before the two connections to it, so they are closed before it is destroyed.
    std::unique_ptr<testsupport::TestDatabase> pgDatabase;
    std::unique_ptr<db::Connection> postgres;
    std::unique_ptr<RawPostgres> rawPg;
    // Set on the first attempt, whatever its outcome, so that without a server the later cases are
    // skipped without trying again.
    bool postgresTried = false;

    // Gives access to the pointer itself, so that main() can destroy the databases at a moment it
    // chooses.
    static std::unique_ptr<BenchDatabases> &instance()
    {
        static std::unique_ptr<BenchDatabases> made;
        return made;
    }
    static BenchDatabases &get()
    {
        if (!instance())
            instance() = std::make_unique<BenchDatabases>();
        return *instance();
    }

    // Does its work on the first call only. The table is created through the program's connection
    // before the raw one fills it, as the insert cannot be prepared without the table.
    void openSqlite()
    {
        if (sqlite)
            return;
        sqlite = std::make_unique<db::Connection>(u"bench"_s);
        db::ConnectionParams params;
        params.database = file;
        sqlite->open(params);
        createBenchTable(*sqlite);
        raw = std::make_unique<RawSqlite>(file);
        fillSqlite();
    }
    void fillSqlite() const
    {
        // One transaction around the whole fill. Without it SQLite would commit each of the
        // million inserts by itself, which takes far longer.
        sqlite3_exec(raw->db, "BEGIN", nullptr, nullptr, nullptr);
        const db::Dialect &d = sqlite->dialect();
        const std::string sql = "INSERT INTO " + d.identifier(benchTable().name).toStdString()
            + " (" + d.identifier(u"EvidCislo"_s).toStdString() + ", "
            + d.identifier(u"Nazev"_s).toStdString() + ", "
            + d.identifier(u"Umisteni"_s).toStdString() + ", "
            + d.identifier(u"Cena"_s).toStdString() + ", "
            + d.identifier(shape().dateField).toStdString() + ") VALUES (?, ?, ?, ?, ?)";
        sqlite3_stmt *insert = raw->statement(sql);
        // Row 1501, for example, gets the key E0001501, "Hala 1" (1501 % 12), 187625 as its Cena
        // and the date 2020-01-02 (1501 % 1500 = 1 day on). The dates repeat after 1,500 days, the
        // last being 2024-02-08. openPostgres() computes the same values in SQL, so a change here
        // belongs there too.
        for (int i = 0; i < tableRows; ++i) {
            RawSqlite::bindText(insert, 1, machineKey(i));
            RawSqlite::bindText(insert, 2, u"Stroj číslo %1"_s.arg(i));
            RawSqlite::bindText(insert, 3, u"Hala %1"_s.arg(i % halls));
            sqlite3_bind_int64(insert, 4, qint64(i) * 125);
            RawSqlite::bindText(insert, 5, QDate(2020, 1, 1).addDays(i % 1500).toString(Qt::ISODate));
            sqlite3_step(insert);
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // this has to precede the next row.
            sqlite3_reset(insert);
        }
        sqlite3_exec(raw->db, "COMMIT", nullptr, nullptr, nullptr);
        // Collects statistics for the query planner; the PostgreSQL fill ends the same way.
        sqlite3_exec(raw->db, "ANALYZE", nullptr, nullptr, nullptr);
    }

    // Null without the server of VELMARIS_TEST_PG.
    db::Connection *openPostgres()
    {
        // Returns the outcome of the first attempt: the open connection, or null when there was no
        // server.
        if (postgresTried)
            return postgres.get();
        postgresTried = true;
        pgDatabase = std::make_unique<testsupport::TestDatabase>(db::Backend::Postgres);
        if (!pgDatabase->available())
            return nullptr;
        postgres = std::make_unique<db::Connection>(u"benchpg"_s);
        postgres->open(pgDatabase->params());
        createBenchTable(*postgres);
        const db::Dialect &d = postgres->dialect();
        // The server makes the rows itself in one statement, without a round trip per row.
        // generate_series includes both its ends, hence tableRows - 1 as the upper one.
        postgres->exec(
            u"INSERT INTO %1 (%2, %3, %4, %5, %6) "
            "SELECT 'E' || lpad(i::text, 7, '0'), 'Stroj číslo ' || i, 'Hala ' || (i % 12), "
            "i * 125, DATE '2020-01-01' + (i % 1500) FROM generate_series(0, ?) AS i"_s
                .arg(d.identifier(benchTable().name), d.identifier(u"EvidCislo"_s),
                     d.identifier(u"Nazev"_s), d.identifier(u"Umisteni"_s),
                     d.identifier(u"Cena"_s), d.identifier(shape().dateField)),
            {tableRows - 1});
        postgres->exec(u"ANALYZE "_s + d.identifier(benchTable().name));
        // Opened last, so a non-null connection returned from here means that the table is filled
        // and the raw connection is ready too.
        rawPg = std::make_unique<RawPostgres>(pgDatabase->params());
        return postgres.get();
    }
};

// The first argument of a case picks the backend: 0 is SQLite, any other number PostgreSQL, which
// gives null without a server. The first call also creates and fills the database, which is why
// the cases call it once before their timed loop; inside the loop it is only a lookup.
db::Connection *backend(const benchmark::State &state)
{
    BenchDatabases &databases = BenchDatabases::get();
    if (state.range(0) == 0) {
        databases.openSqlite();
        return databases.sqlite.get();
    }
    return databases.openPostgres();
}

// Opens the program's connection as well, so after this call BenchDatabases::sqlite may be
// dereferenced.
RawSqlite &rawSqlite()
{
    BenchDatabases::get().openSqlite();
    return *BenchDatabases::get().raw;
}

// Null, and the case skipped, without the server.
RawPostgres *rawPostgres(benchmark::State &state)
{
    if (!BenchDatabases::get().openPostgres()) {
        state.SkipWithError("VELMARIS_TEST_PG is not set");
        return nullptr;
    }
    return BenchDatabases::get().rawPg.get();
}

// Needs no open connection. The dialects are declared first because the CursorSql objects keep
// references to them. The first call has to come after main() has settled the shape, as the texts
// are never rebuilt.
const CursorSql &cursorSql(db::Backend backend)
{
    static const auto sqliteDialect = db::Dialect::create(db::Backend::Sqlite);
    static const auto postgresDialect = db::Dialect::create(db::Backend::Postgres);
    static const CursorSql sqliteSql(*sqliteDialect);
    static const CursorSql postgresSql(*postgresDialect);
    return backend == db::Backend::Sqlite ? sqliteSql : postgresSql;
}

// Reads the resident size Linux reports for this process. For "VmRSS:   5120 kB" the first six
// characters are cut off and stol() skips the blanks and stops before the unit, giving 5120.
// Without such a line the result is 0.
long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// The display text of the painted cells of a screenful.
void readScreenful(data::DatasetModel &model, int first)
{
    // The five-column table has fewer columns than a screen paints, so the smaller number counts.
    // The row loop likewise stops at the rows the model has loaded.
    const int columns = std::min(model.columnCount(), paintedColumns);
    for (int row = first; row < first + screenful && row < model.rowCount(); ++row)
        for (int column = 0; column < columns; ++column)
            benchmark::DoNotOptimize(model.data(model.index(row, column)));
}

// Keys spread over the table, the same sequence for a case and its floors.
int keyNumber(int i)
{
    // A fixed seed gives the same 1,000 numbers in every run, as the standard defines the output
    // of mt19937.
    static const std::vector<int> numbers = [] {
        std::mt19937 random(42);
        std::vector<int> out;
        for (int n = 0; n < 1000; ++n)
            out.push_back(int(random() % tableRows));
        // Makes sure that the very last filled row is among the keys sought.
        out.back() = tableRows - 1;
        return out;
    }();
    // Starts over after 1,000 numbers, so callers can pass an ever-growing counter: 1000 gives the
    // same key as 0.
    return numbers[size_t(i) % numbers.size()];
}

// True means that the case has been marked as skipped and has to return. Asking for the backend
// here also does the opening and filling outside the timed loop.
bool skipWithoutBackend(benchmark::State &state)
{
    if (backend(state))
        return false;
    state.SkipWithError("VELMARIS_TEST_PG is not set");
    return true;
}

// A cursor over the bench table in the run's order.
std::unique_ptr<data::TableDataset> cursor(db::Connection &connection)
{
    // Returned unopened, so that the caller can attach a model, a filter or an event handler
    // before the first read.
    auto table = std::make_unique<data::TableDataset>(connection, benchTable());
    table->setIndexName(shape().index);
    return table;
}

const std::string &keyText(int i)
{
    // Made once per number and kept, so that a key sought again costs no conversion. The
    // references stay valid as the map grows, which the SQLITE_STATIC bindings of the floors
    // depend on. An empty string marks an entry not yet made, as a real key starts with E.
    static std::map<int, std::string> texts;
    auto &text = texts[i];
    if (text.empty())
        text = machineKey(i).toStdString();
    return text;
}

// ---- first screenful -------------------------------------------------------

void BM_FirstScreenful(benchmark::State &state)
{
    if (skipWithoutBackend(state))
        return;
    for (auto _ : state) {
        // Built anew in each pass, so the time covers a grid being opened from nothing. The model
        // is declared after the table it refers to and so is destroyed before it.
        const auto table = cursor(*backend(state));
        data::DatasetModel model(*table);
        table->open();
        readScreenful(model, 0);
    }
}

void BM_FirstScreenful_Raw(benchmark::State &state)
{
    RawSqlite &raw = rawSqlite();
    const CursorSql &sql = cursorSql(db::Backend::Sqlite);
    sqlite3_stmt *query = raw.statement(sql.select + sql.order + " LIMIT ?");
    for (auto _ : state) {
        sqlite3_bind_int(query, 1, screenful);
        RawSqlite::drain(query);
    }
}

void BM_FirstScreenful_RawPg(benchmark::State &state)
{
    RawPostgres *raw = rawPostgres(state);
    if (!raw)
        return;
    const CursorSql &sql = cursorSql(db::Backend::Postgres);
    for (auto _ : state)
        raw->run(sql.select + sql.order + " LIMIT ?", {std::to_string(screenful)});
}

// ---- append one record -----------------------------------------------------

void BM_AppendOne(benchmark::State &state)
{
    if (skipWithoutBackend(state))
        return;
    const auto table = cursor(*backend(state));
    table->open();
    // Static because the library may call this function several times while it looks for a fitting
    // number of passes; starting from 0 again would repeat keys in a unique index. The N keeps
    // these keys apart from the filled E rows and from the R and P rows of the floors.
    static int serial = 0;
    for (auto _ : state) {
        table->append();
        table->field(u"EvidCislo"_s).setValue(u"N%1"_s.arg(serial++, 7, 10, QChar(u'0')));
        table->field(u"Nazev"_s).setValue(u"Nový stroj"_s);
        table->post();
    }
}

// The insert alone: the cursor also reads the stored row back.
void BM_AppendOne_Raw(benchmark::State &state)
{
    RawSqlite &raw = rawSqlite();
    // Safe to dereference only after rawSqlite() above, which opens this connection.
    const db::Dialect &d = BenchDatabases::get().sqlite->dialect();
    sqlite3_stmt *insert = raw.statement(
        "INSERT INTO " + d.identifier(benchTable().name).toStdString() + " ("
        + d.identifier(u"EvidCislo"_s).toStdString() + ", "
        + d.identifier(u"Nazev"_s).toStdString() + ") VALUES (?, ?)");
    static int serial = 0;
    for (auto _ : state) {
        RawSqlite::bindText(insert, 1, u"R%1"_s.arg(serial++, 7, 10, QChar(u'0')));
        // A literal lives as long as the program, so SQLite need not copy it.
        sqlite3_bind_text(insert, 2, "Nový stroj", -1, SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
}

// The insert returning the stored row, as the cursor's one statement does.
void BM_AppendOne_RawPg(benchmark::State &state)
{
    RawPostgres *raw = rawPostgres(state);
    if (!raw)
        return;
    const CursorSql &sql = cursorSql(db::Backend::Postgres);
    // Takes the column list out of the SELECT text: "SELECT " is 7 characters long, so in "SELECT
    // a, b FROM t", with " FROM " at 11, the 4 characters from position 7 give "a, b".
    const std::string insert = "INSERT INTO " + sql.table + " (\"evidcislo\", \"nazev\") VALUES (?, ?) RETURNING "
        + sql.select.substr(7, sql.select.find(" FROM ") - 7);
    static int serial = 0;
    for (auto _ : state)
        raw->run(insert, {u"P%1"_s.arg(serial++, 7, 10, QChar(u'0')).toStdString(), "Nový stroj"});
}

// ---- positioning -----------------------------------------------------------

enum class Seek { FindKey, Locate, Bookmark, Last };

void BM_Seek(benchmark::State &state, Seek seek)
{
    if (skipWithoutBackend(state))
        return;
    const auto table = cursor(*backend(state));
    table->open();
    // Bookmarks of rows spread over the table, taken by key beforehand.
    std::vector<data::Bookmark> marks;
    // Filled for the bookmark case only and outside the timing. The other cases leave marks empty
    // and never reach the modulo by its size.
    if (seek == Seek::Bookmark)
        for (int i = 0; i < 100; ++i) {
            table->findKey({machineKey(keyNumber(i))});
            marks.push_back(table->bookmark());
        }
    int i = 0;
    for (auto _ : state) {
        switch (seek) {
        case Seek::FindKey: table->findKey({machineKey(keyNumber(i))}); break;
        case Seek::Locate: table->locate(u"EvidCislo"_s, {machineKey(keyNumber(i))}); break;
        case Seek::Bookmark: table->gotoBookmark(marks[size_t(i) % marks.size()]); break;
        // Without the seek in between, the cursor would already stand on the last record from the
        // second pass on. The floors BM_Last_Raw and BM_Last_RawPg do the same two steps.
        case Seek::Last: // from a record anywhere
            table->findKey({machineKey(keyNumber(i))});
            table->last();
            break;
        }
        benchmark::DoNotOptimize(table->field(u"Nazev"_s).value());
        ++i;
    }
}

void BM_SeekKey_Raw(benchmark::State &state)
{
    RawSqlite &raw = rawSqlite();
    const CursorSql &sql = cursorSql(db::Backend::Sqlite);
    sqlite3_stmt *query =
        raw.statement(sql.select + " WHERE " + sql.keyEquals + sql.order + " LIMIT ?");
    int i = 0;
    for (auto _ : state) {
        const std::string &key = keyText(keyNumber(i++));
        // Bound without a copy, which is allowed because keyText() keeps the string for the rest
        // of the run.
        sqlite3_bind_text(query, 1, key.c_str(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(query, 2, 1);
        RawSqlite::drain(query);
    }
}

void BM_SeekKey_RawPg(benchmark::State &state)
{
    RawPostgres *raw = rawPostgres(state);
    if (!raw)
        return;
    const CursorSql &sql = cursorSql(db::Backend::Postgres);
    int i = 0;
    for (auto _ : state)
        raw->run(sql.select + " WHERE " + sql.keyEquals + sql.order + " LIMIT ?",
                 {keyText(keyNumber(i++)), "1"});
}

// A key's row, then the last one.
void BM_Last_Raw(benchmark::State &state)
{
    RawSqlite &raw = rawSqlite();
    const CursorSql &sql = cursorSql(db::Backend::Sqlite);
    // The same text as in BM_SeekKey_Raw, so statement() returns the same handle when that case
    // has run before; both parameters are therefore bound anew in the loop.
    sqlite3_stmt *key = raw.statement(sql.select + " WHERE " + sql.keyEquals + sql.order + " LIMIT ?");
    sqlite3_stmt *last = raw.statement(sql.select + sql.reversed + " LIMIT ?");
    int i = 0;
    for (auto _ : state) {
        const std::string &number = keyText(keyNumber(i++));
        sqlite3_bind_text(key, 1, number.c_str(), int(number.size()), SQLITE_STATIC);
        sqlite3_bind_int(key, 2, 1);
        RawSqlite::drain(key);
        sqlite3_bind_int(last, 1, 1);
        RawSqlite::drain(last);
    }
}

void BM_Last_RawPg(benchmark::State &state)
{
    RawPostgres *raw = rawPostgres(state);
    if (!raw)
        return;
    const CursorSql &sql = cursorSql(db::Backend::Postgres);
    int i = 0;
    for (auto _ : state) {
        raw->run(sql.select + " WHERE " + sql.keyEquals + sql.order + " LIMIT ?",
                 {keyText(keyNumber(i++)), "1"});
        // The reversed order with a limit of one row gives the last record without reading those
        // before it.
        raw->run(sql.select + sql.reversed + " LIMIT ?", {"1"});
    }
}

// ---- scrolling -------------------------------------------------------------

// Scrolls the first range(1) records into the grid model, screen by screen;
// the resident memory it adds is reported.
void BM_Scroll(benchmark::State &state)
{
    if (skipWithoutBackend(state))
        return;
    const int rows = int(state.range(1));
    long grown = 0;
    for (auto _ : state) {
        // Taken before the cursor exists and compared below while cursor and model are still
        // alive, so the difference includes the rows they hold.
        const long before = residentKb();
        const auto table = cursor(*backend(state));
        data::DatasetModel model(*table);
        table->open();
        for (int first = 0; first < rows; first += screenful) {
            // Loads further rows until the screen is covered or there are none left, as a grid
            // does when its user scrolls on.
            while (first + screenful > model.rowCount() && model.canFetchMore({}))
                model.fetchMore({});
            readScreenful(model, first);
        }
        // The largest growth counts, because a later pass can reuse memory an earlier one has
        // freed and then seems to add little.
        grown = std::max(grown, residentKb() - before);
    }
    state.counters["rss_growth_MB"] = double(grown) / 1024.0;
}

void BM_Scroll_Raw(benchmark::State &state)
{
    RawSqlite &raw = rawSqlite();
    const CursorSql &sql = cursorSql(db::Backend::Sqlite);
    sqlite3_stmt *query = raw.statement(sql.select + sql.order + " LIMIT ?");
    for (auto _ : state) {
        // For the scroll floors the first argument is the number of rows, not the backend as in
        // BM_Scroll.
        sqlite3_bind_int(query, 1, int(state.range(0)));
        RawSqlite::drain(query);
    }
}

// Row by row from the server, as a client reading on while it scrolls.
void BM_Scroll_RawPg(benchmark::State &state)
{
    RawPostgres *raw = rawPostgres(state);
    if (!raw)
        return;
    const CursorSql &sql = cursorSql(db::Backend::Postgres);
    for (auto _ : state)
        raw->stream(sql.select + sql.order + " LIMIT ?", {std::to_string(state.range(0))});
}

// ---- filters and counts ----------------------------------------------------

void BM_FilterAndCount(benchmark::State &state)
{
    if (skipWithoutBackend(state))
        return;
    db::Connection &connection = *backend(state);
    const auto table = cursor(connection);
    table->setFilterCompiler(
        data::DatasetFilter::compiler(connection.dialect(), BenchDatabases::get().clock));
    data::DatasetModel model(*table);
    table->open();
    int i = 0;
    for (auto _ : state) {
        table->setFiltered(false);
        // The hall changes with each pass and starts over after twelve: pass 13 asks for "Hala 1"
        // again.
        table->setFilterText(u"Umisteni = 'Hala %1'"_s.arg(i++ % halls));
        table->setFiltered(true);
        readScreenful(model, 0);
        benchmark::DoNotOptimize(table->recordCount());
    }
}

// The statements of a filter's first screenful and count, with the condition
// the filter text compiles to on that backend.
struct FilterFloor
{
    std::string screen;
    std::string count;
    // What the condition's placeholders stand for, in their order, as text. In the screen
    // statement the LIMIT parameter comes after them.
    std::vector<std::string> values;

    FilterFloor(db::Connection &connection, int i)
    {
        // Never opened: the compiler is only given it as the dataset the filter belongs to.
        const auto table = cursor(connection);
        const data::FilterCompiler compile =
            data::DatasetFilter::compiler(connection.dialect(), BenchDatabases::get().clock);
        const auto filter = compile(u"Umisteni = 'Hala %1'"_s.arg(i % halls), *table, {});
        const CursorSql &sql = cursorSql(connection.backend());
        // The parentheses keep the condition together whatever operators the compiled filter
        // contains.
        const std::string where = " WHERE (" + filter->sql().toStdString() + ")";
        screen = sql.select + where + sql.order + " LIMIT ?";
        count = "SELECT COUNT(*) FROM " + sql.table + where;
        for (const QVariant &value : filter->values())
            values.push_back(value.toString().toStdString());
    }
};

void BM_FilterAndCount_Raw(benchmark::State &state)
{
    RawSqlite &raw = rawSqlite();
    // Compiled for all twelve halls before the timing starts, so the loop measures the statements
    // alone. The values are bound without a copy and stay valid because floors outlives the loop.
    std::vector<FilterFloor> floors;
    for (int h = 0; h < halls; ++h)
        floors.emplace_back(*BenchDatabases::get().sqlite, h);
    int i = 0;
    for (auto _ : state) {
        const FilterFloor &floor = floors[size_t(i++ % halls)];
        for (const std::string &text : {floor.screen, floor.count}) {
            sqlite3_stmt *statement = raw.statement(text);
            int parameter = 0;
            for (const std::string &value : floor.values)
                sqlite3_bind_text(statement, ++parameter, value.c_str(), int(value.size()),
                                  SQLITE_STATIC);
            // Only the screen statement ends in a LIMIT placeholder. Its number follows the
            // filter's own values: after one value it is parameter 2.
            if (text == floor.screen)
                sqlite3_bind_int(statement, ++parameter, screenful);
            RawSqlite::drain(statement);
        }
    }
}

void BM_FilterAndCount_RawPg(benchmark::State &state)
{
    RawPostgres *raw = rawPostgres(state);
    if (!raw)
        return;
    std::vector<FilterFloor> floors;
    for (int h = 0; h < halls; ++h)
        floors.emplace_back(*BenchDatabases::get().postgres, h);
    int i = 0;
    for (auto _ : state) {
        const FilterFloor &floor = floors[size_t(i++ % halls)];
        // A copy, because the limit belongs to the screen statement only; the count below takes
        // the filter's values as they are.
        std::vector<std::string> screen = floor.values;
        screen.push_back(std::to_string(screenful));
        raw->run(floor.screen, screen);
        raw->run(floor.count, floor.values);
    }
}

void BM_RecordFilterCount(benchmark::State &state)
{
    if (skipWithoutBackend(state))
        return;
    for (auto _ : state) {
        const auto table = cursor(*backend(state));
        // The condition is code, not SQL, so rows have to be brought to the client to be judged.
        // Among the halls 0 to 11 only "Hala 3" ends in 3, which makes 83,334 of the filled rows.
        table->events.onFilterRecord += [](const data::Dataset &d) {
            return d.field(u"Umisteni"_s).asString().endsWith(u'3');
        };
        table->setFiltered(true);
        table->open();
        benchmark::DoNotOptimize(table->recordCount());
    }
}

void BM_RecordFilterCount_Raw(benchmark::State &state)
{
    RawSqlite &raw = rawSqlite();
    const CursorSql &sql = cursorSql(db::Backend::Sqlite);
    // Without an ORDER BY, as a count does not depend on the order of the rows.
    sqlite3_stmt *query = raw.statement(sql.select);
    // The position in the definition plus one for the row id in front. In the five-column table
    // Umisteni is the third field, so this gives 3.
    const int umisteni = 1 + int(std::distance(
        benchTable().fields.begin(),
        std::find_if(benchTable().fields.begin(), benchTable().fields.end(),
                     [](const schema::FieldDef &f) { return f.name == u"Umisteni"_s; })));
    for (auto _ : state) {
        int count = 0;
        while (sqlite3_step(query) == SQLITE_ROW) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(query, umisteni));
            // Asked for after the text, so that it is the length of the UTF-8 form. A NULL has
            // length 0, and the check on the length below then keeps its null pointer from being
            // read.
            const size_t length = size_t(sqlite3_column_bytes(query, umisteni));
            count += length > 0 && text[length - 1] == '3';
        }
        sqlite3_reset(query);
        benchmark::DoNotOptimize(count);
    }
}

// range(0): 0 SQLite, 1 PostgreSQL. Wall time throughout.
void backends(benchmark::internal::Benchmark *b)
{
    // Registers a case twice, once per backend. Real time is needed because the work of the server
    // does not show in the CPU time of this process.
    b->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void floor(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_FirstScreenful)->Apply(backends);
BENCHMARK(BM_FirstScreenful_Raw)->Apply(floor);
BENCHMARK(BM_FirstScreenful_RawPg)->Apply(floor);
// By default the library runs the cases in the order they are registered, so the rows appended
// here are in the table when the cases below run. Their keys sort after the E keys, so last() then
// lands on an appended row.
BENCHMARK(BM_AppendOne)->Apply(backends);
BENCHMARK(BM_AppendOne_Raw)->Apply(floor);
BENCHMARK(BM_AppendOne_RawPg)->Apply(floor);
BENCHMARK_CAPTURE(BM_Seek, findKey, Seek::FindKey)->Apply(backends);
BENCHMARK_CAPTURE(BM_Seek, locate, Seek::Locate)->Apply(backends);
BENCHMARK_CAPTURE(BM_Seek, gotoBookmark, Seek::Bookmark)->Apply(backends);
BENCHMARK(BM_SeekKey_Raw)->Apply(floor);
BENCHMARK(BM_SeekKey_RawPg)->Apply(floor);
BENCHMARK_CAPTURE(BM_Seek, last, Seek::Last)->Apply(backends);
BENCHMARK(BM_Last_Raw)->Apply(floor);
BENCHMARK(BM_Last_RawPg)->Apply(floor);
// Pairs of backend and number of rows. A million rows make 25,000 screens per pass, so the number
// of passes is fixed at two and not left to the library.
BENCHMARK(BM_Scroll)
    ->Args({0, 100000})
    ->Args({0, tableRows})
    ->Args({1, tableRows})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK(BM_Scroll_Raw)->Arg(tableRows)->Apply(floor)->Iterations(2);
BENCHMARK(BM_Scroll_RawPg)->Arg(tableRows)->Apply(floor)->Iterations(2);
BENCHMARK(BM_FilterAndCount)->Apply(backends);
BENCHMARK(BM_FilterAndCount_Raw)->Apply(floor);
BENCHMARK(BM_FilterAndCount_RawPg)->Apply(floor);
BENCHMARK(BM_RecordFilterCount)->Apply(backends)->Iterations(2);
BENCHMARK(BM_RecordFilterCount_Raw)->Apply(floor)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    core::pinLocalTimeZone(); // as the programs do at their start
    QCoreApplication app(argc, argv);
    // Takes the program's own option out of the arguments before the library parses them. This has
    // to happen before any case runs, as the tables and SQL texts are made from the shape on first
    // use.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--table=Stroje") != 0)
            continue;
        shape() = BenchShape{schema::findTable(u"Stroje"_s), u"byEvidCisloAsc"_s,
                             u"DatumInstalace"_s};
        // Moves the later arguments one place forward over the option: with {bench,
        // --table=Stroje, x} and argc 3, x moves to position 1 and argc becomes 2.
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        break;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Closes the connections and removes the files while app still exists; left to the static
    // pointer, this would happen only after main() had returned.
    BenchDatabases::instance().reset();
    benchmark::Shutdown();
    return 0;
}
