// The maintenance kinds register over 1,000,000 kinds, opened through the
// program's own wiring (its menu item, a modal window), beside the floors of
// the same run: the rows of its first screenful read straight from SQLite and
// a bare Qt window with a table of as many rows; and a kind saved with its
// professions, workers and material beside the same writes on SQLite.
// Both run on PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows
// copied from the SQLite file), beside the same floors on libpq.
#include "PostgresKeyOrder.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/data/Dataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "maintenance/forms/TfrmStupneUdrzby.h"
#include "shell/forms/TfrmMain.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kindCount = 1000000;
// Rows of the kinds grid the register's smallest window shows, and its columns.
constexpr int visibleRows = 20;
constexpr int gridColumns = 54;
constexpr int rowsPerList = 2; // professions, workers and material rows of a save

const char *const kindTypes[] = {"Stupnovita", "Nestupnovita", "Oprava", "Zakazka", "Nasazovani"};

std::string kindName(int i)
{
    return bench::numberedCode('K', i, 7);
}

void seedKinds(const QString &file)
{
    bench::seedRows(file, "StupneUdrzby",
                    "INSERT INTO StupneUdrzby (Nazev, Interval, TypUdr, RidU, DniPred, Popis40) "
                    "VALUES (?, ?, ?, 'KAL', ?, ?)",
                    kindCount, [](sqlite3_stmt *insert, int i) {
                        const char *type = kindTypes[i % 5];
                        bench::bindText(insert, 1, kindName(i));
                        sqlite3_bind_int(insert, 2, i % 5 == 2 ? 0 : 7 + i % 360);
                        bench::bindText(insert, 3, type);
                        sqlite3_bind_int(insert, 4, i % 14);
                        bench::bindText(insert, 5, "Údržba číslo " + std::to_string(i));
                    });
    bench::RawSqlite raw(file);
    for (int k = 0; k < rowsPerList; ++k)
        raw.exec("INSERT INTO MatCis (KodMat, NazevMat) VALUES ('MAT" + std::to_string(k)
                 + "', 'Materiál')");
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedKinds);
}

// "COLLATE <name>" of the kinds' order by name.
std::string nameCollation()
{
    return " COLLATE " + bench::keyCollation(u"StupneUdrzby"_s, u"byNazevAsc"_s);
}

// Opens the register from "Druh údržby" as the user does and runs use on it
// while the modal window shows; the window is closed afterwards. False when
// it did not show.
bool withRegister(bench::ScreenProgram &p,
                  const std::function<void(maintenance::forms::TfrmStupneUdrzby &)> &use)
{
    return p.withModalRegister(u"Stupndrby1"_s, use);
}

// The grid's columns of the kinds in the order given; PostgreSQL holds the
// names in lower case, so the quoted "To" is "to" there.
std::string gridSelect(const char *to, const std::string &order)
{
    return std::string("SELECT Nazev, Interval, DniPred, Te, ") + to
        + ", TypUdr, Diagnostika, RidU, PeriodaDg, TolerDg, DnuNaPerDg, PrDenNapoc, ImplHodin, "
          "TrvaniMin, Prostoj, ProstojMin, Popis40 FROM StupneUdrzby ORDER BY "
        + order;
}

// Floor: the grid's visible rows, by name, straight from SQLite.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(),
                                 gridSelect("\"To\"", "Nazev" + nameCollation()) + " LIMIT ?",
                                 visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of a million rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, kindCount, gridColumns, QSize(900, 600));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The register's first screenful: the menu item triggered on a program whose
// kinds are closed, the modal window made, shown on its kinds and painted,
// then closed (a modal register is freed when it closes).
void kindRegisterFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    core::data::Dataset &kinds = p.module<core::modules::TDM>().fftStupneUdrzby;
    if (!bench::timeModalFirstScreenful<maintenance::forms::TfrmStupneUdrzby>(
            p, state, u"Stupndrby1"_s, kinds))
        return;
    state.counters["kinds"] = kindCount;
    state.counters["rows_fetched"] = kinds.fetchedCount();
}
void BM_KindRegisterFirstScreenful(benchmark::State &state)
{
    kindRegisterFirstScreenful(state, program());
}
BENCHMARK(BM_KindRegisterFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor of a save: the same writes as one transaction on the SQLite C API.
void BM_RawSqliteSaveKindWithResources(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    sqlite3_stmt *update = raw.prepare("UPDATE StupneUdrzby SET Popis40 = ? WHERE Nazev = ?" + nameCollation());
    sqlite3_stmt *profession =
        raw.prepare("INSERT INTO StupneUdrzbyProfs (IDprof, KodProfs, Hodiny) VALUES (?, ?, 1)");
    sqlite3_stmt *worker = raw.prepare(
        "INSERT INTO StupneUdrzbyPrac (IDprof, KodProfs, OsobniCislo, Hodiny) VALUES (?, ?, ?, 1)");
    sqlite3_stmt *material =
        raw.prepare("INSERT INTO StupneUdrzbyMat (IDprof, KodMat, Mnozstvi) VALUES (?, ?, 1)");
    const std::string kind = kindName(kindCount / 3);
    int round = 0;
    for (auto _ : state) {
        ++round;
        raw.exec("BEGIN");
        bench::bindText(update, 1, "Floor " + std::to_string(round));
        bench::bindText(update, 2, kind);
        sqlite3_step(update);
        sqlite3_reset(update);
        for (int k = 0; k < rowsPerList; ++k) {
            const std::string code = "P" + std::to_string(k);
            bench::bindText(profession, 1, kind);
            bench::bindText(profession, 2, code);
            sqlite3_step(profession);
            sqlite3_reset(profession);
            bench::bindText(worker, 1, kind);
            bench::bindText(worker, 2, code);
            sqlite3_bind_int(worker, 3, 100 + k);
            sqlite3_step(worker);
            sqlite3_reset(worker);
            bench::bindText(material, 1, kind);
            bench::bindText(material, 2, "MAT" + std::to_string(k));
            sqlite3_step(material);
            sqlite3_reset(material);
        }
        raw.exec("COMMIT");
        state.PauseTiming();
        for (const char *table : {"StupneUdrzbyProfs", "StupneUdrzbyPrac", "StupneUdrzbyMat"})
            raw.exec(std::string("DELETE FROM ") + table);
        state.ResumeTiming();
    }
    sqlite3_finalize(update);
    sqlite3_finalize(profession);
    sqlite3_finalize(worker);
    sqlite3_finalize(material);
}
BENCHMARK(BM_RawSqliteSaveKindWithResources)->Unit(benchmark::kMillisecond);

// A kind edited in the register: its short description changed, two
// professions with a worker each and two materials added through the
// register's datasets, saved as one scope.
void kindSaveWithResources(benchmark::State &state, bench::ScreenProgram &p)
{
    core::modules::TDM &dm = p.module<core::modules::TDM>();
    core::modules::TDM2 &dm2 = p.module<core::modules::TDM2>();
    const QString kind = QString::fromStdString(kindName(kindCount / 2));
    const bool shown = withRegister(p, [&](maintenance::forms::TfrmStupneUdrzby &window) {
        dm.fftStupneUdrzby.locate(u"Nazev"_s, {kind});
        window.showTab(u"tabProfese"_s);
        int round = 0;
        for (auto _ : state) {
            ++round;
            core::db::SaveScope scope(p.connection());
            dm.fftStupneUdrzby.edit();
            dm.fftStupneUdrzby.field(u"Popis40"_s).setValue(u"Údržba %1"_s.arg(round));
            dm.fftStupneUdrzby.post();
            for (int k = 0; k < rowsPerList; ++k) {
                dm2.fftStupneUdrzbyProfs.append();
                dm2.fftStupneUdrzbyProfs.field(u"KodProfs"_s).setValue(u"P%1"_s.arg(k));
                dm2.fftStupneUdrzbyProfs.field(u"Hodiny"_s).setValue(1);
                dm2.fftStupneUdrzbyProfs.post();
                dm2.fftStupneUdrzbyPrac.append();
                dm2.fftStupneUdrzbyPrac.field(u"OsobniCislo"_s).setValue(100 + k);
                dm2.fftStupneUdrzbyPrac.field(u"Hodiny"_s).setValue(1);
                dm2.fftStupneUdrzbyPrac.post();
                dm2.fftStupneUdrzbyMat.append();
                dm2.fftStupneUdrzbyMat.field(u"KodMat"_s).setValue(u"MAT%1"_s.arg(k));
                dm2.fftStupneUdrzbyMat.field(u"Mnozstvi"_s).setValue(1);
                dm2.fftStupneUdrzbyMat.post();
            }
            scope.commit();
            state.PauseTiming();
            for (const QString &table :
                 {u"StupneUdrzbyPrac"_s, u"StupneUdrzbyProfs"_s, u"StupneUdrzbyMat"_s})
                p.connection().exec(u"DELETE FROM %1"_s.arg(table));
            dm2.fftStupneUdrzbyProfs.refresh();
            dm2.fftStupneUdrzbyPrac.refresh();
            dm2.fftStupneUdrzbyMat.refresh();
            state.ResumeTiming();
        }
    });
    if (!shown)
        state.SkipWithError("the register did not open");
    state.counters["rows_per_list"] = rowsPerList;
}
void BM_KindSaveWithResources(benchmark::State &state)
{
    kindSaveWithResources(state, program());
}
BENCHMARK(BM_KindSaveWithResources)->Unit(benchmark::kMillisecond);

// The program on PostgreSQL (no writes recorded: the save's floor writes its
// rows by hand, as on SQLite).
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedKinds, [] { return std::vector<bench::Watched>(); });
}

void BM_KindRegisterFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        kindRegisterFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_KindRegisterFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the grid's visible rows read through libpq and a bare window of as
// many rows as the kinds shown and painted.
void BM_KindRegisterFirstScreenful_Pg_RawInBareWindow(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(
            state, *pg->database->raw,
            gridSelect("\"to\"", bench::keyOrderOnPostgres(u"StupneUdrzby"_s, u"byNazevAsc"_s))
                + " LIMIT $1",
            visibleRows, kindCount, gridColumns, QSize(900, 600));
}
BENCHMARK(BM_KindRegisterFirstScreenful_Pg_RawInBareWindow)->Unit(benchmark::kMillisecond);

void BM_KindSaveWithResources_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        kindSaveWithResources(state, *pg->program);
}
BENCHMARK(BM_KindSaveWithResources_Pg)->Unit(benchmark::kMillisecond);

// Floor of the save on libpq: the same writes as on SQLite, prepared
// beforehand and sent as one transaction in one round trip.
void BM_KindSaveWithResources_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->database->raw;
    // Prepared on the first of the library's runs of the case.
    static const bool prepared = [&] {
        raw.prepare("kind",
                    "UPDATE StupneUdrzby SET Popis40 = $1 WHERE Nazev = $2" + nameCollation());
        raw.prepare("profession",
                    "INSERT INTO StupneUdrzbyProfs (IDprof, KodProfs, Hodiny) VALUES ($1, $2, 1)");
        raw.prepare("worker",
                    "INSERT INTO StupneUdrzbyPrac (IDprof, KodProfs, OsobniCislo, "
                    "Hodiny) VALUES ($1, $2, $3, 1)");
        raw.prepare("material",
                    "INSERT INTO StupneUdrzbyMat (IDprof, KodMat, Mnozstvi) VALUES ($1, $2, 1)");
        return true;
    }();
    (void)prepared;
    const std::string kind = kindName(kindCount / 3);
    int round = 0;
    for (auto _ : state) {
        ++round;
        std::vector<bench::RawPostgres::Prepared> writes{
            {"kind", {"Floor " + std::to_string(round), kind}}};
        for (int k = 0; k < rowsPerList; ++k) {
            const std::string code = "P" + std::to_string(k);
            writes.push_back({"profession", {kind, code}});
            writes.push_back({"worker", {kind, code, std::to_string(100 + k)}});
            writes.push_back({"material", {kind, "MAT" + std::to_string(k)}});
        }
        raw.execPipelined(writes);
        state.PauseTiming();
        for (const char *table : {"StupneUdrzbyProfs", "StupneUdrzbyPrac", "StupneUdrzbyMat"})
            raw.exec(std::string("DELETE FROM ") + table);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KindSaveWithResources_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("kinds", std::to_string(kindCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
