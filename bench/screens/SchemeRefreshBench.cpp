// The plant scheme's refresh: 5,000 boxes bound to machines among 1,000,000,
// painted by their states through the editor the program registers, beside
// one raw read of the same machines' states by key in the same run.
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "ScreenProgram.h"

#include "machines/forms/TMainForm.h"
#include "machines/schemes/SchemeFile.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <string>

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
void BM_SchemeRefresh(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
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
BENCHMARK(BM_SchemeRefresh)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("machines", std::to_string(machineCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
