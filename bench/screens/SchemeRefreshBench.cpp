// The plant scheme's refresh: 5,000 boxes bound to machines among 1,000,000,
// painted by their states through the editor the program registers, beside
// one raw read of the same machines' states by key in the same run. The
// refresh runs on PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the
// rows copied from the SQLite file), beside the same read on libpq.
#include "PostgresProgram.h"
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "ScreenProgram.h"

#include "machines/forms/TMainForm.h"
#include "machines/schemes/SchemeFile.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 1000000;
constexpr int nodeCount = 5000;
constexpr int step = machineCount / nodeCount;

std::string machineNumber(int i)
{
    return bench::numberedCode('M', i, 7);
}

void seedMachines(const QString &file)
{
    bench::seedRows(file, "Stroje",
                    "INSERT INTO Stroje (ID, ParentID, EvidCislo, Nazev, JeStop, JeNastroj, "
                    "JeMimoProvoz) VALUES (?, 0, ?, ?, ?, 0, 0)",
                    machineCount, [](sqlite3_stmt *insert, int i) {
                        sqlite3_bind_int(insert, 1, i + 1);
                        bench::bindText(insert, 2, machineNumber(i));
                        bench::bindText(insert, 3, "Stroj číslo " + std::to_string(i));
                        sqlite3_bind_int(insert, 4, i % 7 == 0);
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedMachines);
}

// The scheme file: a box for every 200th machine, in rows of 50.
QString schemeFile()
{
    static const QString file = [] {
        const QString folder = program().context().baseFolder + u"Gridy"_s;
        QDir().mkpath(folder);
        machines::schemes::Scheme scheme;
        for (int n = 0; n < nodeCount; ++n) {
            machines::schemes::Node node;
            node.text = QString::fromStdString(machineNumber(n * step));
            node.rect = QRectF((n % 50) * 100.0, (n / 50) * 60.0, 90, 50);
            scheme.nodes.append(node);
        }
        const QString path = QDir(folder).filePath(u"QVX.sgp"_s);
        machines::schemes::SchemeFile::write(scheme, path);
        return path;
    }();
    return file;
}

// Floor: the boxes' machines read by key straight from SQLite.
void BM_RawSqliteMachineStates(benchmark::State &state)
{
    bench::RawSqlite raw(program().file());
    sqlite3_stmt *select =
        raw.prepare("SELECT EvidCislo, Nazev, JeStop, Foto FROM Stroje WHERE EvidCislo "
                    + bench::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s, 0));
    for (auto _ : state) {
        int found = 0;
        for (int n = 0; n < nodeCount; ++n) {
            const std::string number = machineNumber(n * step);
            sqlite3_bind_text(select, 1, number.c_str(), -1, SQLITE_TRANSIENT);
            found += sqlite3_step(select) == SQLITE_ROW;
            sqlite3_reset(select);
        }
        benchmark::DoNotOptimize(found);
    }
    sqlite3_finalize(select);
    state.counters["nodes"] = nodeCount;
}
BENCHMARK(BM_RawSqliteMachineStates)->Unit(benchmark::kMillisecond);

// The editor's refresh of the scheme opened for the register's view.
void schemeRefresh(benchmark::State &state, bench::ScreenProgram &p)
{
    if (!p.window().shell().screens.open(u"TMainForm"_s, schemeFile())) {
        state.SkipWithError("the scheme editor did not open");
        return;
    }
    auto *form =
        qobject_cast<machines::TMainForm *>(p.window().windowHost().openRegister(u"TMainForm"_s));
    if (!form) {
        state.SkipWithError("the scheme editor did not open");
        return;
    }
    for (auto _ : state)
        form->Refresh(false);
    state.counters["nodes"] = nodeCount;
    form->close();
}
void BM_SchemeRefresh(benchmark::State &state)
{
    schemeRefresh(state, program());
}
BENCHMARK(BM_SchemeRefresh)->Unit(benchmark::kMillisecond);

// The program on PostgreSQL (nothing written, none recorded).
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedMachines,
                                  [] { return std::vector<bench::Watched>(); });
}

void BM_SchemeRefresh_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        schemeRefresh(state, *pg->program);
}
BENCHMARK(BM_SchemeRefresh_Pg)->Unit(benchmark::kMillisecond);

// Floor: the boxes' machines read by key through libpq, every key in one
// statement (a round trip a key is no plain client's way to 5,000 rows),
// the key compared as its index compares it.
void BM_SchemeRefresh_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    std::string keys = "{";
    for (int n = 0; n < nodeCount; ++n)
        keys += (n > 0 ? "," : "") + machineNumber(n * step);
    keys += "}";
    const std::string select = "SELECT EvidCislo, Nazev, JeStop, Foto FROM Stroje WHERE "
        + bench::keyCollated("EvidCislo", u"Stroje"_s, u"byEvidCisloAsc"_s) + " = ANY($1::text[])";
    int found = 0;
    for (auto _ : state)
        found = PQntuples(pg->database->raw->query(select, {keys}).get());
    if (found != nodeCount)
        state.SkipWithError("the floor did not find every box's machine");
    state.counters["nodes"] = nodeCount;
}
BENCHMARK(BM_SchemeRefresh_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("machines", std::to_string(machineCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
