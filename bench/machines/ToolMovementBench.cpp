// The tool movements over 1,000,000 movements of 1,000 tools: the register of
// movements and the movement journal, their first screenful opened through
// their menu items beside the floors of the same run (the first rows read
// straight from SQLite in the list's order, a bare Qt window with a table of
// as many rows). On PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG,
// the rows copied from the SQLite file), each beside one floor of both: the
// first rows read through libpq in the list's order, then the bare window
// (*_Pg_Raw).
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/modules/TDMdiag.h"
#include "PgScreenfulFloor.h"
#include "PostgresProgram.h"
#include "machines/forms/TfrmEvidDenikPoh.h"
#include "machines/forms/TfrmPohNastr.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int movementCount = 1000000;
constexpr int toolCount = 1000;
constexpr int visibleRows = 20;
constexpr int listColumns = 29;

std::string tool(int i)
{
    return "F" + std::to_string(i % toolCount);
}

void seedMovements(const QString &file)
{
    bench::seedRows(file, "Stroje",
                    "INSERT INTO Stroje (EvidCislo, Nazev, JeNastroj) VALUES (?, ?, 1)", toolCount,
                    [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, tool(i));
                        bench::bindText(insert, 2, "Forma " + std::to_string(i));
                    });
    bench::seedRows(file, "CisDrPnastr",
                    "INSERT INTO CisDrPnastr (KodStav, Stav, Nazev) VALUES (?, ?, ?)", 2,
                    [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, i == 0 ? "V" : "S");
                        bench::bindText(insert, 2, i == 0 ? "Vyroba" : "Sklad");
                        bench::bindText(insert, 3, i == 0 ? "Do výroby" : "Na sklad");
                    });
    bench::seedRows(
        file, "PohNastr",
        "INSERT INTO PohNastr (EvidCislo, KodStav, Stav, MinKodStav, MinStav, DatPoh, Popis, "
        "KdoPoh) VALUES (?, ?, ?, ?, ?, ?, 'výměna vložky', 'admin')",
        movementCount, [](sqlite3_stmt *insert, int i) {
            const bool production = i % 2 == 0;
            bench::bindText(insert, 1, tool(i));
            bench::bindText(insert, 2, production ? "V" : "S");
            bench::bindText(insert, 3, production ? "Vyroba" : "Sklad");
            bench::bindText(insert, 4, production ? "S" : "V");
            bench::bindText(insert, 5, production ? "Sklad" : "Vyroba");
            bench::bindText(insert, 6,
                            QDateTime(QDate(2000, 1, 1).addDays(i / 200), QTime(0, 0))
                                .toString(Qt::ISODateWithMs)
                                .toStdString());
        });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedMovements);
}

// The register's visible rows in its order (byDefault), the limit's
// parameter (placeholder) last; the collation's name is the same on both
// backends. last: the rows that end the order, as the journal stands on its
// last movement. nulls: where PostgreSQL's index orders nulls (first), so
// the read walks the index as the program's does.
std::string screenful(const std::string &placeholder, bool last = false, bool nulls = false)
{
    const std::string direction =
        std::string(last ? " DESC" : "") + (nulls ? (last ? " NULLS LAST" : " NULLS FIRST") : "");
    return "SELECT EvidCislo, DatPoh, PorPoh, CasPoh, Kdy, Kdo, StavDg, KodStav, Stav, MinKodStav, "
           "MinStav, PripojenK, MinPripojenK, KdoPoh, CDoklPoh, DruhOpravy, PorHlas, Popis FROM "
           "PohNastr ORDER BY "
        + bench::keyCollated("EvidCislo", u"PohNastr"_s, u"byDefault"_s) + direction + ", PorPoh"
        + direction + " LIMIT " + placeholder;
}

// Floor: the register's visible rows straight from SQLite.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), screenful("?"), visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of as many rows as the register holds.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, movementCount, listColumns, QSize(1000, 600));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The register's first screenful: its menu item triggered, the window (one
// instance, its own cursor) shown and painted.
void registerFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    if (!bench::timeRegisterFirstScreenful<machines::TfrmEvidDenikPoh>(
            p, state, u"EvidenceDenkupohyb1"_s, p.module<core::modules::TDMdiag>().fftPohNastrAll))
        return;
    state.counters["rows"] = movementCount;
}

void BM_MovementRegisterFirstScreenful(benchmark::State &state)
{
    registerFirstScreenful(state, program());
}
BENCHMARK(BM_MovementRegisterFirstScreenful)->Unit(benchmark::kMillisecond);

// The journal's first screenful: opened from its menu item on the last
// movement, shown and painted, then closed.
void journalFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    if (!bench::timeModalFirstScreenful<machines::TfrmPohNastr>(
            p, state, u"Denkpohybnstroj1"_s, p.module<core::modules::TDMdiag>().fftPohNastrAll))
        return;
    state.counters["rows"] = movementCount;
}

void BM_MovementJournalFirstScreenful(benchmark::State &state)
{
    journalFirstScreenful(state, program());
}
BENCHMARK(BM_MovementJournalFirstScreenful)->Unit(benchmark::kMillisecond);

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedMovements,
                                  [] { return std::vector<bench::Watched>(); });
}

// Floor of either screen on PostgreSQL: the visible rows, then the bare window.
void screenfulFloor(benchmark::State &state, bool last)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(state, *pg->database->raw, screenful("$1", last, true),
                                            visibleRows, movementCount, listColumns,
                                            QSize(1000, 600));
}

void BM_MovementRegisterFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        registerFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_MovementRegisterFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

void BM_MovementRegisterFirstScreenful_Pg_Raw(benchmark::State &state)
{
    screenfulFloor(state, false);
}
BENCHMARK(BM_MovementRegisterFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

void BM_MovementJournalFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        journalFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_MovementJournalFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

void BM_MovementJournalFirstScreenful_Pg_Raw(benchmark::State &state)
{
    screenfulFloor(state, true);
}
BENCHMARK(BM_MovementJournalFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
