// "Import číselníku materiálu z externího CSV souboru (MS Excelu)" on SQLite:
// 10,000 and 100,000 new materials of an ImportM.csv file read and written
// through the shared material dataset (its defaults, checks and journal) in
// one transaction, as the dialog's "Import" does; the database put back
// outside the timing. Beside it, in the same run, its floor: the same rows
// inserted through the SQLite C API by one statement prepared once in one
// transaction (*_RawInserts). On PostgreSQL too (*_Pg, the server of
// VELMARIS_TEST_PG, the rows copied from the seeded file): the import put
// back after its round, beside the rows it wrote written again in one
// transaction sent in one round trip, checked to leave the same rows
// (*_Pg_Raw).
#include "BenchMain.h"
#include "PgRecordedWrites.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RestorableDatabase.h"
#include "RowSeeder.h"
#include "SeededPostgres.h"

#include "admin/imports/CsvMasterImport.h"
#include "admin/imports/MasterLayouts.h"
#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetFilter.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/modules/CoreModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/schema/SqlNames.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Soucasti stays empty: the materials' cascades reach it when the rows a
// round added are deleted again on PostgreSQL.
const QStringList tables{u"Uis"_s,       u"Param"_s,    u"UisParam"_s,    u"MatCis"_s,
                         u"SkladStav"_s, u"CisSklad"_s, u"SkladRights"_s, u"CisSklUmist"_s,
                         u"Partneri"_s,  u"Soucasti"_s};

struct BenchDatabase
{
    bench::RestorableDatabase files{
        u"materials.sqlite"_s, tables, [](const QString &file) {
            const auto none = [](sqlite3_stmt *, int) {};
            bench::seedRows(file, "Uis",
                            "INSERT INTO \"Uis\" (\"KODUIS\", \"JMENOUIS\", \"TypUIS\") "
                            "VALUES (1, 'ADMIN', 1)",
                            1, none);
            bench::seedRows(file, "Param", "INSERT INTO \"Param\" (\"AdrKod\") VALUES ('K1')", 1,
                            none);
            bench::seedRows(file, "UisParam", "INSERT INTO \"UisParam\" (\"KodUIS\") VALUES (1)", 1,
                            none);
        }};
    core::db::Connection &connection = files.connection;
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

std::string code(int n)
{
    return "MAT" + std::to_string(1000000 + n);
}

QByteArray csv(int lines)
{
    QByteArray content = "Kod;Nazev;Mnozstvi;Cena;Jednotka;MinLimit;ObjDoba;Skupina;Umisteni;"
                         "JinyKod\r\n";
    for (int n = 0; n < lines; ++n)
        content += QByteArray::fromStdString(code(n)) + ";Sroub M" + QByteArray::number(n % 40)
            + ";5;1 250,50;ks;1;7;;;J" + QByteArray::number(n) + "\r\n";
    return content;
}

// The import of the file's lines through the program's modules on the
// connection; restore() puts the database back after each round.
void materialCsvImport(benchmark::State &state, core::db::Connection &connection,
                       const std::function<void()> &restore, bench::Recorded *writes = nullptr)
{
    const int lines = int(state.range(0));
    const QByteArray content = csv(lines);
    core::FixedClock clock{QDateTime(QDate(2025, 1, 3), QTime(8, 0))};
    core::ScriptedPrompt prompt;
    core::data::DataModules modules(core::data::DataContext{
        connection, prompt, core::data::DatasetFilter::compiler(connection.dialect(), clock),
        core::schema::findTable, &clock});
    core::modules::registerCoreModules(modules);
    modules.get<core::modules::TDM>().copyLoggedUser(1);
    auto &materials = modules.get<core::modules::TDM2>().fftMatCis;
    for (auto _ : state) {
        if (writes && !writes->recorded()) {
            state.PauseTiming();
            writes->before();
            state.ResumeTiming();
        }
        core::log::VypisLog log;
        admin::imports::CsvMasterImport importer(materials, admin::imports::materialLayout(), log);
        const auto result = importer.runContent(content);
        state.PauseTiming();
        if (result.added != lines) {
            state.SkipWithError(
                QString(u"added %1: "_s.arg(result.added) + log.text()).toStdString().c_str());
            break;
        }
        if (writes && !writes->recorded())
            writes->after();
        materials.close();
        restore();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(lines);
}

void BM_MaterialCsvImport(benchmark::State &state)
{
    BenchDatabase &bench = database();
    materialCsvImport(state, bench.connection, [&bench] { bench.files.restore(); });
}

void BM_MaterialCsvImport_RawInserts(benchmark::State &state)
{
    BenchDatabase &bench = database();
    const int lines = int(state.range(0));
    for (auto _ : state) {
        bench.files.raw->exec("BEGIN IMMEDIATE");
        sqlite3_stmt *insert = bench.files.raw->prepare(
            "INSERT INTO \"MatCis\" (\"KodMat\", \"NazevMat\", \"Mnozstvi\", \"Cena\", "
            "\"Jednotka\", \"MinLimit\", \"ObjDoba\", \"JinyKodMat\") VALUES (?, ?, 5, 12505000, "
            "'ks', 1, 7, ?)");
        for (int n = 0; n < lines; ++n) {
            const std::string name = "Sroub M" + std::to_string(n % 40);
            const std::string other = "J" + std::to_string(n);
            bench::bindText(insert, 1, code(n));
            bench::bindText(insert, 2, name);
            bench::bindText(insert, 3, other);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        bench.files.raw->exec("COMMIT");
        state.PauseTiming();
        bench.files.restore();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(lines);
}

BENCHMARK(BM_MaterialCsvImport)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_MaterialCsvImport_RawInserts)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The seeded rows on PostgreSQL, and a recorder of each size's import (the
// floor of a size writes what the import of that size wrote).
struct MaterialsOnPostgres
{
    bench::SeededPostgres seeded{database().files.seeded, tables, {}};
    std::map<int, bench::PgRecordedWrites> writes;

    bench::PgRecordedWrites &writesOf(int lines)
    {
        auto found = writes.find(lines);
        if (found == writes.end()) {
            std::vector<bench::Watched> watched{
                {core::schema::sqlnames::counters.toStdString(), {}}};
            for (const QString &table : tables)
                watched.push_back({table.toStdString(), {}});
            found = writes.try_emplace(lines, *seeded.raw, std::move(watched)).first;
        }
        return found->second;
    }
};

MaterialsOnPostgres *postgres(benchmark::State &state)
{
    static MaterialsOnPostgres instance;
    return bench::postgresOrSkip(state, instance.seeded) ? &instance : nullptr;
}

void BM_MaterialCsvImport_Pg(benchmark::State &state)
{
    if (MaterialsOnPostgres *pg = postgres(state)) {
        bench::PgRecordedWrites &writes = pg->writesOf(int(state.range(0)));
        materialCsvImport(
            state, pg->seeded.connection, [&writes] { writes.undo(); }, &writes);
    }
}

// Floor: the rows the import of the size wrote (recorded by the case above)
// written again by their identities in one transaction sent in one round
// trip.
void BM_MaterialCsvImport_Pg_Raw(benchmark::State &state)
{
    if (MaterialsOnPostgres *pg = postgres(state))
        bench::timeRecordedWrites(state, pg->writesOf(int(state.range(0))),
                                  "BM_MaterialCsvImport_Pg");
}

BENCHMARK(BM_MaterialCsvImport_Pg)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_MaterialCsvImport_Pg_Raw)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
