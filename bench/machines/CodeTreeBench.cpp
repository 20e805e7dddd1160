// The module tree of 100,000 nodes read into the tree model the screens show,
// and 10,000 locations imported from their lines in one transaction, each
// beside its floor: the same rows read or written by raw SQLite statements.
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/schema/tables/SchemaTables.h"
#include "machines/MachineTreeModel.h"
#include "machines/codetrees/LocationImport.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int groups = 100;
constexpr int modulesPerGroup = 999;
constexpr int locations = 10000;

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

void BM_RawModuleRead(benchmark::State &state)
{
    bench::RawSqlite raw(TreeDatabase::get().file());
    for (auto _ : state) {
        sqlite3_stmt *rows = raw.prepare("SELECT Bod_ID, BodParent_ID, KodModul, NazevModul FROM "
                                         "Moduly ORDER BY KodModul, SkMod");
        int count = 0;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int64(rows, 0));
            benchmark::DoNotOptimize(sqlite3_column_text(rows, 2));
            ++count;
        }
        sqlite3_finalize(rows);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_RawModuleRead)->Unit(benchmark::kMillisecond);

void BM_ModuleTreeOpen(benchmark::State &state)
{
    TreeDatabase &database = TreeDatabase::get();
    for (auto _ : state) {
        core::data::TableDataset modules(database.connection, *core::schema::findTable(u"Moduly"_s),
                                         u"nxModuly"_s);
        modules.setIndexName(u"byDefault"_s);
        modules.open();
        machines::MachineTreeModel tree(
            modules, machines::MachineTreeModel::codeList(u"KodModul"_s, u"NazevModul"_s));
        tree.reload();
        if (tree.rowCount() != 1)
            state.SkipWithError("the tree has not one root");
    }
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

void BM_LocationImport(benchmark::State &state)
{
    TreeDatabase &database = TreeDatabase::get();
    const QStringList lines = locationLines();
    for (auto _ : state) {
        if (machines::codetrees::LocationImport(database.connection).run(lines) != locations)
            state.SkipWithError("not every location was imported");
        state.PauseTiming();
        database.connection.exec(u"DELETE FROM Umisteni"_s);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LocationImport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
