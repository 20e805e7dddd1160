// The module tree of 100,000 nodes read into the tree model the screens show,
// and 10,000 locations imported from their lines in one transaction, each
// beside its floor: the same rows read (in the cursor's order, hung into a
// tree) or written by raw SQLite statements.
// On PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied
// from the SQLite file): the tree beside the same rows read through libpq in
// the order of its index (*_Pg_Raw); the import, in a transaction rolled
// back, beside the file's locations sent as arrays, inserted and hung under
// their parents by two statements (*_Pg_SetBased), checked to leave the tree
// the import left.
#include "BenchMain.h"
#include "PgRolledBackSteps.h"
#include "PostgresKeyOrder.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "SeededPostgres.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/schema/tables/SchemaTables.h"
#include "machines/MachineTreeModel.h"
#include "machines/codetrees/LocationImport.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int groups = 100;
constexpr int modulesPerGroup = 999;
constexpr int locations = 10000;
constexpr int modules = 1 + groups * (1 + modulesPerGroup);

struct TreeDatabase
{
    QTemporaryDir dir;
    core::db::Connection connection{u"benchtrees"_s};

    TreeDatabase()
    {
        bench::openWithTables(connection, file(), {u"Moduly"_s, u"Umisteni"_s});
        core::db::Transaction transaction(connection);
        connection.exec(u"INSERT INTO Moduly (KodModul, NazevModul, BodParent_ID) "
                        "VALUES ('X', 'Moduly', 0)"_s);
        for (int g = 0; g < groups; ++g) {
            const QString group = u"G%1"_s.arg(g);
            connection.exec(u"INSERT INTO Moduly (KodModul, NazevModul, SkMod, BodParent_ID) "
                            "VALUES (?, ?, ?, 1)"_s,
                            {group, group, group});
            const qint64 node = connection.scalar(u"SELECT MAX(Bod_ID) FROM Moduly"_s).toLongLong();
            for (int m = 0; m < modulesPerGroup; ++m)
                connection.exec(u"INSERT INTO Moduly (KodModul, NazevModul, SkMod, BodParent_ID) "
                                "VALUES (?, ?, ?, ?)"_s,
                                {u"M%1"_s.arg(m), u"Modul %1"_s.arg(m), group, node});
        }
        transaction.commit();
    }
    QString file() const { return dir.filePath(u"trees.sqlite"_s); }
    static TreeDatabase &get()
    {
        static TreeDatabase database;
        return database;
    }
};

QStringList locationLines()
{
    QStringList lines{u"parent;kod;nazev"_s};
    for (int i = 0; i < locations; ++i)
        lines.append(u"%1;L%2;Místo %2"_s.arg(i == 0 ? u"X"_s : u"L%1"_s.arg(i / 10)).arg(i));
    return lines;
}

// The floors' tree: the nodes read, each hung under its parent found by its
// identity, then walked from the top, as the tree model builds and checks
// what it shows. Answers the nodes at the top, -1 where a node was not
// reached from them.
class FloorTree
{
public:
    void add(qint64 id, qint64 parent, std::string code, std::string name)
    {
        m_byId.emplace(id, int(m_nodes.size()));
        m_nodes.push_back({parent, std::move(code), std::move(name), {}});
    }
    int hang()
    {
        std::vector<int> top;
        for (int i = 0; i < int(m_nodes.size()); ++i) {
            const auto parent = m_byId.find(m_nodes[size_t(i)].parent);
            if (parent == m_byId.end() || parent->second == i)
                top.push_back(i);
            else
                m_nodes[size_t(parent->second)].children.push_back(i);
        }
        size_t reached = 0;
        std::vector<int> walk = top;
        while (!walk.empty()) {
            const int n = walk.back();
            walk.pop_back();
            ++reached;
            const std::vector<int> &children = m_nodes[size_t(n)].children;
            walk.insert(walk.end(), children.begin(), children.end());
        }
        return reached == m_nodes.size() ? int(top.size()) : -1;
    }
    size_t size() const { return m_nodes.size(); }

private:
    struct Node
    {
        qint64 parent;
        std::string code;
        std::string name;
        std::vector<int> children;
    };
    std::vector<Node> m_nodes;
    std::unordered_map<qint64, int> m_byId;
};

std::string columnText(sqlite3_stmt *row, int column)
{
    const auto *text = sqlite3_column_text(row, column);
    return text ? reinterpret_cast<const char *>(text) : std::string();
}

// Floor: the nodes' columns the tree shows read straight from SQLite in the
// order of the index the tree's cursor reads by, and hung into a tree.
void BM_ModuleTreeOpen_Raw(benchmark::State &state)
{
    bench::RawSqlite raw(TreeDatabase::get().file());
    sqlite3_stmt *rows =
        raw.prepare("SELECT Bod_ID, BodParent_ID, KodModul, NazevModul FROM Moduly ORDER BY "
                    + bench::keyCollated("KodModul", u"Moduly"_s, u"byDefault"_s, 0) + ", "
                    + bench::keyCollated("SkMod", u"Moduly"_s, u"byDefault"_s, 1) + ", rowid");
    for (auto _ : state) {
        FloorTree tree;
        while (sqlite3_step(rows) == SQLITE_ROW)
            tree.add(sqlite3_column_int64(rows, 0),
                     sqlite3_column_type(rows, 1) == SQLITE_NULL ? -1
                                                                 : sqlite3_column_int64(rows, 1),
                     columnText(rows, 2), columnText(rows, 3));
        sqlite3_reset(rows);
        if (tree.size() != size_t(modules) || tree.hang() != 1)
            state.SkipWithError("the floor's tree is not the one the tree shows");
    }
    sqlite3_finalize(rows);
}
BENCHMARK(BM_ModuleTreeOpen_Raw)->Unit(benchmark::kMillisecond);

void moduleTreeOpen(benchmark::State &state, core::db::Connection &connection)
{
    for (auto _ : state) {
        core::data::TableDataset nodes(connection, *core::schema::findTable(u"Moduly"_s),
                                       u"nxModuly"_s);
        nodes.setIndexName(u"byDefault"_s);
        nodes.open();
        machines::MachineTreeModel tree(
            nodes, machines::MachineTreeModel::codeList(u"KodModul"_s, u"NazevModul"_s));
        tree.reload();
        if (tree.rowCount() != 1)
            state.SkipWithError("the tree has not one root");
    }
}

void BM_ModuleTreeOpen(benchmark::State &state)
{
    moduleTreeOpen(state, TreeDatabase::get().connection);
}
BENCHMARK(BM_ModuleTreeOpen)->Unit(benchmark::kMillisecond);

void BM_RawLocationInsert(benchmark::State &state)
{
    TreeDatabase &database = TreeDatabase::get();
    bench::RawSqlite raw(database.file());
    for (auto _ : state) {
        raw.exec("BEGIN");
        sqlite3_stmt *insert = raw.prepare("INSERT INTO Umisteni (Kod, Nazev) VALUES (?, ?)");
        for (int i = 0; i < locations; ++i) {
            const std::string code = "L" + std::to_string(i);
            const std::string name = "Misto " + std::to_string(i);
            sqlite3_bind_text(insert, 1, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        raw.exec("UPDATE Umisteni SET BodParent_ID = 0");
        raw.exec("COMMIT");
        state.PauseTiming();
        raw.exec("DELETE FROM Umisteni");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RawLocationInsert)->Unit(benchmark::kMillisecond);

void importLocations(benchmark::State &state, core::db::Connection &connection,
                     const QStringList &lines)
{
    if (machines::codetrees::LocationImport(connection).run(lines) != locations)
        state.SkipWithError("not every location was imported");
}

void BM_LocationImport(benchmark::State &state)
{
    TreeDatabase &database = TreeDatabase::get();
    const QStringList lines = locationLines();
    for (auto _ : state) {
        importLocations(state, database.connection, lines);
        state.PauseTiming();
        database.connection.exec(u"DELETE FROM Umisteni"_s);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LocationImport)->Unit(benchmark::kMillisecond);

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(TreeDatabase::get().file(), {u"Moduly"_s, u"Umisteni"_s},
                                          {});
    return instance;
}

void BM_ModuleTreeOpen_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        moduleTreeOpen(state, pg->connection);
}
BENCHMARK(BM_ModuleTreeOpen_Pg)->Unit(benchmark::kMillisecond);

// Floor: the nodes' columns the tree shows read through libpq in one round
// trip, in the order of the index the tree's cursor reads by, and hung into
// a tree.
void BM_ModuleTreeOpen_Pg_Raw(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    const std::string read =
        "SELECT Bod_ID, BodParent_ID, KodModul, NazevModul FROM Moduly ORDER BY "
        + bench::keyOrderOnPostgres(u"Moduly"_s, u"byDefault"_s);
    for (auto _ : state) {
        const bench::RawPostgres::Result rows = pg->raw->query(read);
        FloorTree tree;
        for (int r = 0; r < PQntuples(rows.get()); ++r)
            tree.add(std::strtoll(PQgetvalue(rows.get(), r, 0), nullptr, 10),
                     PQgetisnull(rows.get(), r, 1)
                         ? -1
                         : std::strtoll(PQgetvalue(rows.get(), r, 1), nullptr, 10),
                     PQgetvalue(rows.get(), r, 2), PQgetvalue(rows.get(), r, 3));
        if (tree.size() != size_t(modules) || tree.hang() != 1)
            state.SkipWithError("the floor read other nodes than the tree holds");
    }
}
BENCHMARK(BM_ModuleTreeOpen_Pg_Raw)->Unit(benchmark::kMillisecond);

// The locations with their parents' codes, summed up by the server (the
// identities differ between rounds: a rolled-back sequence stays advanced).
// The parents' codes are looked up in one map made once: the table's
// statistics are of the empty table, so a join would be planned as a loop
// over every row for each row.
const std::string locationsOnPg =
    "WITH m AS MATERIALIZED (SELECT jsonb_object_agg(Bod_ID::text, Kod) AS codes FROM Umisteni) "
    "SELECT COUNT(*) || ' ' || md5(string_agg(c.Kod || ' ' || c.Nazev || ' ' || "
    "COALESCE(m.codes ->> c.BodParent_ID::text, ''), E'\\n' ORDER BY c.Kod COLLATE \"C\")) "
    "FROM Umisteni c, m";
std::string locationsByProgram;

void BM_LocationImport_Pg(benchmark::State &state)
{
    const QStringList lines = locationLines();
    bench::timeRolledBackStepOnPg(
        state, postgres(), locationsOnPg, locationsByProgram,
        [&](core::db::Connection &connection) { importLocations(state, connection, lines); });
}
BENCHMARK(BM_LocationImport_Pg)->Unit(benchmark::kMillisecond);

// A column of the file's lines as a PostgreSQL array of texts.
std::string linesColumn(const QStringList &lines, int column)
{
    std::string array = "{";
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const std::string value = lines[i].section(u';', column, column).toStdString();
        array += i > 1 ? ",\"" : "\"";
        for (const char c : value) {
            if (c == '"' || c == '\\')
                array += '\\';
            array += c;
        }
        array += '"';
    }
    return array + "}";
}

// Floor: the file's locations, their codes and names sent as two arrays,
// inserted by one statement, then each hung under its parent by one more
// that joins the lines' parent codes to the inserted codes (the first line's
// parent, X, is no location: it stays at the top, 0); the joins hashed, as
// the statistics of the empty table would have them planned as loops.
void BM_LocationImport_Pg_SetBased(benchmark::State &state)
{
    const QStringList lines = locationLines();
    const std::string parents = linesColumn(lines, 0);
    const std::string codes = linesColumn(lines, 1);
    const std::string names = linesColumn(lines, 2);
    bench::timeRolledBackFloorOnPg(
        state, postgres(),
        {"SET LOCAL enable_nestloop = off",
         "INSERT INTO Umisteni (Kod, Nazev, BodParent_ID) SELECT l.kod, l.nazev, 0 FROM "
         "unnest($1::text[], $2::text[]) AS l(kod, nazev)",
         "UPDATE Umisteni c SET BodParent_ID = p.Bod_ID FROM unnest($1::text[], $2::text[]) AS "
         "l(kod, parent) JOIN Umisteni p ON p.Kod = l.parent WHERE c.Kod = l.kod"},
        locationsOnPg, locationsByProgram, "BM_LocationImport_Pg",
        {{}, {codes, names}, {codes, parents}});
}
BENCHMARK(BM_LocationImport_Pg_SetBased)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
