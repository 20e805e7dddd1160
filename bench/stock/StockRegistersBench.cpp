// The two stock registers over 1,000,000 fixed documents of one row each,
// opened from the stock menu as the user does: "Všechny" (the register of
// stock documents, standing on the last head) and "Evidence pohybu
// skladových položek" (every row, standing on the last). Each beside the
// floors of the same run: its last screenful read straight from SQLite by
// key, and a bare Qt window with a table of as many rows. Both registers
// open on PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows
// copied from the SQLite file), each beside its floor: the last screenful
// read through libpq in one round trip and the bare window, in one round
// (*_Pg_Raw).
#include "PgScreenFloor.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/modules/TDMsklad.h"
#include "stock/forms/TfrmEvidPohybu.h"
#include "stock/forms/TfrmEvidPolozek.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int documentCount = 1000000;
constexpr int visibleRows = 30;
constexpr int headColumns = 23;
constexpr int rowColumns = 30;

void seedDocuments(const QString &file)
{
    {
        const bench::RawSqlite raw(file);
        raw.exec("INSERT INTO CisSklad (Cislo, Nazev) VALUES ('01', 'Hlavní')");
        raw.exec("INSERT INTO MatCis (KodMat, NazevMat, Jednotka, JeNeaktivni) "
                 "VALUES ('M0000001', 'Díl 1', 'ks', 0)");
    }
    bench::seedRows(file, "SklDokH",
                    "INSERT INTO SklDokH (CDokl, Zn, DrP, Sklad, Uco, DatumPoh, SumCenaMJ, "
                    "SumFakCena) VALUES (?, ?, 'X1', '01', '202403', '2024-03-20T08:00:00', "
                    "100000, 100000)",
                    documentCount, [](sqlite3_stmt *insert, int i) {
                        sqlite3_bind_int(insert, 1, i + 1);
                        bench::bindText(insert, 2, i % 2 ? "V" : "P");
                    });
    bench::seedRows(file, "SklDokR",
                    "INSERT INTO SklDokR (CDokl, Zn, Sklad, Por, KodPol, Prijem, Vydej, CenaMJ, "
                    "FakCena, Uco, DatumPoh) VALUES (?, ?, '01', 1, 'M0000001', ?, ?, 100000, "
                    "100000, '202403', '2024-03-20T08:00:00')",
                    documentCount, [](sqlite3_stmt *insert, int i) {
                        sqlite3_bind_int(insert, 1, i + 1);
                        bench::bindText(insert, 2, i % 2 ? "V" : "P");
                        sqlite3_bind_int(insert, 3, i % 2 ? 0 : 10);
                        sqlite3_bind_int(insert, 4, i % 2 ? 10 : 0);
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedDocuments);
}

// Floor: the last heads by number, straight from SQLite.
const std::string lastHeads =
    "SELECT Zn, DrP, CDokl, Sklad, SklKam, DatumPoh, Partner, SumCenaMJ, SumFakCena, Mena, "
    "CisObj, Uco, DatCasFixace, StornDokl, StorDoklkDokl, UcDokl, VS, IDstroje, Zapsal, "
    "Popis, IDprof, ProfPC, Dim1 FROM SklDokH ORDER BY CDokl DESC LIMIT ";

void BM_RawSqliteLastHeads(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), lastHeads + "?", visibleRows);
}
BENCHMARK(BM_RawSqliteLastHeads)->Unit(benchmark::kMillisecond);

void BM_BareTableWindowHeads(benchmark::State &state)
{
    bench::timeBareTableWindow(state, documentCount, headColumns, QSize(923, 525));
}
BENCHMARK(BM_BareTableWindowHeads)->Unit(benchmark::kMillisecond);

// "Všechny" from the stock menu: every head, the last one's rows below.
void BM_DocumentRegisterFirstScreenful(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    core::data::Dataset &heads = p.module<core::modules::TDMsklad>().fftSklDokH;
    if (!bench::timeModalFirstScreenful<stock::TfrmEvidPohybu>(p, state, u"Vechny3"_s, heads))
        return;
    state.counters["heads"] = documentCount;
    state.counters["rows_fetched"] = heads.fetchedCount();
}
BENCHMARK(BM_DocumentRegisterFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: the last movements in the order of the rows' key, straight from SQLite.
const std::string lastMovements =
    "SELECT CDokl, Zn, Sklad, Por, KodPol, DatumPoh, Prijem, Vydej, Prevod, StavPred, StavPo, "
    "CenaMJ, FakCena, SklUcet, Dim1, Dim2, NaklStred, Dim4, Umisteni, UmisteniKam, SklKam, "
    "IDstroje, IDprof, ProfPC, Uco, PrijPC, CisObj, StornDokl, StorDoklKdokl, DrP "
    "FROM SklDokR ORDER BY CDokl DESC, "
    + bench::keyCollated("Zn", u"SklDokR"_s, u"byCDokl"_s, 1) + " DESC, "
    + bench::keyCollated("Sklad", u"SklDokR"_s, u"byCDokl"_s, 2) + " DESC, Por DESC, "
    + bench::keyCollated("KodPol", u"SklDokR"_s, u"byCDokl"_s, 4) + " DESC LIMIT ";

void BM_RawSqliteLastMovements(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), lastMovements + "?", visibleRows);
}
BENCHMARK(BM_RawSqliteLastMovements)->Unit(benchmark::kMillisecond);

void BM_BareTableWindowMovements(benchmark::State &state)
{
    bench::timeBareTableWindow(state, documentCount, rowColumns, QSize(923, 525));
}
BENCHMARK(BM_BareTableWindowMovements)->Unit(benchmark::kMillisecond);

// "Evidence pohybu skladových položek" from the stock menu: every row,
// standing on the last.
void BM_MovementRegisterFirstScreenful(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    core::data::Dataset &rows = p.module<core::modules::TDMsklad>().fftSklDokRAll;
    if (!bench::timeModalFirstScreenful<stock::TfrmEvidPolozek>(
            p, state, u"Evidencepohybuskladovchpoloek1"_s, rows))
        return;
    state.counters["movements"] = documentCount;
    state.counters["rows_fetched"] = rows.fetchedCount();
}
BENCHMARK(BM_MovementRegisterFirstScreenful)->Unit(benchmark::kMillisecond);

// The registers only read: nothing is watched.
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedDocuments,
                                  [] { return std::vector<bench::Watched>{}; });
}

void BM_DocumentRegisterFirstScreenful_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    core::data::Dataset &heads = pg->program->module<core::modules::TDMsklad>().fftSklDokH;
    if (bench::timeModalFirstScreenful<stock::TfrmEvidPohybu>(*pg->program, state, u"Vechny3"_s,
                                                              heads))
        state.counters["rows_fetched"] = heads.fetchedCount();
}
BENCHMARK(BM_DocumentRegisterFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// The floors on PostgreSQL: the last screenful through libpq and the bare
// window, each round.
void timeScreenFloorOnPg(benchmark::State &state, const std::string &select, int columns)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(state, *pg->database->raw, select, visibleRows,
                                                 documentCount, columns, QSize(923, 525));
}

void BM_DocumentRegisterFirstScreenful_Pg_Raw(benchmark::State &state)
{
    timeScreenFloorOnPg(state, bench::nullsAsIndexed(lastHeads) + "$1", headColumns);
}
BENCHMARK(BM_DocumentRegisterFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

void BM_MovementRegisterFirstScreenful_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    core::data::Dataset &rows = pg->program->module<core::modules::TDMsklad>().fftSklDokRAll;
    if (bench::timeModalFirstScreenful<stock::TfrmEvidPolozek>(
            *pg->program, state, u"Evidencepohybuskladovchpoloek1"_s, rows))
        state.counters["rows_fetched"] = rows.fetchedCount();
}
BENCHMARK(BM_MovementRegisterFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

void BM_MovementRegisterFirstScreenful_Pg_Raw(benchmark::State &state)
{
    timeScreenFloorOnPg(state, bench::nullsAsIndexed(lastMovements) + "$1", rowColumns);
}
BENCHMARK(BM_MovementRegisterFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("documents", std::to_string(documentCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
