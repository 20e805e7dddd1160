// The material card over 1,000,000 materials, opened as the user does
// ("Číselník materiálu", its list shown), and the per-store stock list over
// 1,000,000 stock rows of one store, opened as the "Kód" opens it;
// each beside the floors of the same run: the rows of its first screenful
// read straight from SQLite and a bare Qt window with a table of as many rows.
// The same screens open on PostgreSQL too (*_Pg, the server of
// VELMARIS_TEST_PG, the rows copied from the SQLite file), each beside its
// floor: the first screenful read through libpq in one round trip and the
// bare window, in one round (*_Pg_Raw).
#include "PgScreenFloor.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "shell/Shell.h"
#include "shell/forms/TfrmMain.h"
#include "stock/forms/StockLevelPick.h"
#include "stock/forms/TfrmCisMat.h"
#include "stock/forms/TfrmStavNaSkladech.h"

#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int materialCount = 1000000;
constexpr int visibleRows = 30;
constexpr int cardColumns = 43;
constexpr int storeColumns = 16;
// The groups and kinds whose names the list shows beside their codes.
constexpr int codeListRows = 20;

std::string code(int i)
{
    std::string text = std::to_string(i + 1);
    return "M" + std::string(7 - std::min<size_t>(7, text.size()), '0') + text;
}

void seedStock(const QString &file)
{
    {
        const bench::RawSqlite raw(file);
        raw.exec("INSERT INTO CisSklad (Cislo, Nazev) VALUES ('01', 'Hlavní')");
        for (int i = 0; i < codeListRows; ++i) {
            const std::string n = std::to_string(i);
            raw.exec("INSERT INTO CisSkupMat (Skupina, Nazev) VALUES ('G" + n + "', 'Skupina " + n
                     + "')");
            raw.exec("INSERT INTO CisDruhyMat (Druh, Nazev) VALUES ('D" + n + "', 'Druh " + n
                     + "')");
        }
    }
    bench::seedRows(file, "MatCis",
                    "INSERT INTO MatCis (KodMat, NazevMat, Jednotka, Mnozstvi, MinLimit, "
                    "JeNeaktivni, ArtGrp, DruhMat, DatObj, DatPoslVyd, PuvKodMat, CenaPlan) "
                    "VALUES (?, ?, 'ks', ?, 5, 0, ?, ?, '2024-03-01', '2024-05-02', ?, 12)",
                    materialCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, code(i));
                        bench::bindText(insert, 2, "Díl " + std::to_string(i + 1));
                        sqlite3_bind_int(insert, 3, i % 20);
                        bench::bindText(insert, 4, "G" + std::to_string(i % codeListRows));
                        bench::bindText(insert, 5, "D" + std::to_string(i % codeListRows));
                        bench::bindText(insert, 6, "P" + code(i));
                    });
    bench::seedRows(file, "SkladStav",
                    "INSERT INTO SkladStav (KodMat, CisSklad, Mnozstvi, Umisteni, JeNeaktivni) "
                    "VALUES (?, '01', ?, 'A1', 0)",
                    materialCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, code(i));
                        sqlite3_bind_int(insert, 2, i % 20);
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedStock);
}

// Floor: the card's list, the first materials by code, straight from SQLite.
// The first screenfuls' statements, the value of "LIMIT" and the boolean
// false left to the backend's text.
std::string catalogueScreenful(const std::string &no, const std::string &limit)
{
    return "SELECT KodMat, NazevMat, Mnozstvi, Cena, Jednotka, DruhMat, d.Nazev, MinLimit, "
           "MaxLimit, "
           "ObjDoba, m.ArtGrp, g.Nazev, Umisteni, JeNeskl, ObjMnoz, Termin, JinyKodMat, SklUcet, "
           "Vyrobce, DatObj, DatPopt, JeTiskEtiketNaKs, Specifikace, CenaPlan, PocStroj, "
           "PocKritStroj, JeNew, Kategorie1, Kategorie2, Kategorie3, CisObj, PuvKodMat, StrM01, "
           "StrM02, StrM03, DatPoslVyd, UcO, NazevMat2, DatPocPrij, KritLimit, PoslPrijPC, "
           "JeKriticky, m.JeNeaktivni FROM MatCis m LEFT JOIN CisDruhyMat d ON d.Druh = m.DruhMat "
           "LEFT JOIN CisSkupMat g ON g.Skupina = m.ArtGrp WHERE m.JeNeaktivni = "
        + no + " ORDER BY " + bench::keyCollated("KodMat", u"MatCis"_s, u"byKodMat"_s)
        + " ASC LIMIT " + limit;
}

std::string storeScreenful(const std::string &no, const std::string &limit)
{
    return "SELECT KodMat, CisSklad, Umisteni, Mnozstvi, Cena, MinLimit, JinyKodMat, PrevodPrij, "
           "PrevodVyd, DatPoslPoh, Specifikace, JeNeaktivni, PocStav, Prijem, Vydej, Inven "
           "FROM SkladStav WHERE "
        + bench::keyCollated("CisSklad", u"SkladStav"_s, u"byKodMat"_s, 1)
        + " = '01' AND JeNeaktivni = " + no + " ORDER BY "
        + bench::keyCollated("KodMat", u"SkladStav"_s, u"byKodMat"_s) + " ASC LIMIT " + limit;
}

void BM_RawSqliteCatalogueFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), catalogueScreenful("0", "?"),
                                 visibleRows);
}
BENCHMARK(BM_RawSqliteCatalogueFirstScreenful)->Unit(benchmark::kMillisecond);

void BM_BareTableWindowCatalogue(benchmark::State &state)
{
    bench::timeBareTableWindow(state, materialCount, cardColumns, QSize(800, 560));
}
BENCHMARK(BM_BareTableWindowCatalogue)->Unit(benchmark::kMillisecond);

// "Číselník materiálu" from the menu with its list shown and painted, then
// closed and freed.
void BM_MaterialCardListFirstScreenful(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    core::data::Dataset &catalogue = p.module<core::modules::TDM2>().fftMatCis;
    if (!bench::timeModalFirstScreenful<stock::TfrmCisMat>(
            p, state, u"CisMat1"_s, catalogue,
            [](stock::TfrmCisMat &card) { card.showTab(stock::TfrmCisMat::listTab); }))
        return;
    state.counters["materials"] = materialCount;
    state.counters["rows_fetched"] = catalogue.fetchedCount();
}
BENCHMARK(BM_MaterialCardListFirstScreenful)->Unit(benchmark::kMillisecond);

// "Číselník materiálu" from the menu as it opens, on the tab it shows first,
// painted, then closed and freed: beside the bare window above.
void BM_MaterialCardOpening(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    core::data::Dataset &catalogue = p.module<core::modules::TDM2>().fftMatCis;
    if (!bench::timeModalFirstScreenful<stock::TfrmCisMat>(p, state, u"CisMat1"_s, catalogue))
        return;
    state.counters["materials"] = materialCount;
}
BENCHMARK(BM_MaterialCardOpening)->Unit(benchmark::kMillisecond);

// Floor: the store's first stock rows by code, straight from SQLite.
void BM_RawSqliteStoreListFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), storeScreenful("0", "?"), visibleRows);
}
BENCHMARK(BM_RawSqliteStoreListFirstScreenful)->Unit(benchmark::kMillisecond);

void BM_BareTableWindowStoreList(benchmark::State &state)
{
    bench::timeBareTableWindow(state, materialCount, storeColumns, QSize(800, 560));
}
BENCHMARK(BM_BareTableWindowStoreList)->Unit(benchmark::kMillisecond);

// The per-store list as the "Kód" opens it: the store's rows
// filtered, the picker shown and painted on the first material, then closed.
void storeListFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    core::data::Dataset &levels = p.module<core::modules::TDMsklad>().fftSkladStavAll;
    stock::StockLevelPick pick(p.context(), p.window().shell().screens);
    for (auto _ : state) {
        state.PauseTiming();
        levels.close();
        state.ResumeTiming();
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto *list = qobject_cast<stock::StockLevelList *>(QApplication::activeModalWidget());
            if (!list)
                return;
            shown = true;
            bench::paintNow(*list);
            list->close();
        });
        stock::StockLevelPick::Row chosen;
        pick.pick(u"01"_s, false, false, QString::fromStdString(code(0)), {}, chosen);
        if (!shown) {
            state.SkipWithError("the stock list did not open");
            return;
        }
    }
    state.counters["stock_rows"] = materialCount;
    state.counters["rows_fetched"] = levels.fetchedCount();
}
void BM_StoreListFirstScreenful(benchmark::State &state)
{
    storeListFirstScreenful(state, program());
}
BENCHMARK(BM_StoreListFirstScreenful)->Unit(benchmark::kMillisecond);

// The program on PostgreSQL; the screens only read: nothing is watched.
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedStock, [] { return std::vector<bench::Watched>{}; });
}

void BM_MaterialCardListFirstScreenful_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    core::data::Dataset &catalogue = pg->program->module<core::modules::TDM2>().fftMatCis;
    if (bench::timeModalFirstScreenful<stock::TfrmCisMat>(
            *pg->program, state, u"CisMat1"_s, catalogue,
            [](stock::TfrmCisMat &card) { card.showTab(stock::TfrmCisMat::listTab); }))
        state.counters["rows_fetched"] = catalogue.fetchedCount();
}
BENCHMARK(BM_MaterialCardListFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

void BM_MaterialCardListFirstScreenful_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(
            state, *pg->database->raw, bench::nullsAsIndexed(catalogueScreenful("FALSE", "$1")),
            visibleRows, materialCount, cardColumns, QSize(800, 560));
}
BENCHMARK(BM_MaterialCardListFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

void BM_MaterialCardOpening_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    core::data::Dataset &catalogue = pg->program->module<core::modules::TDM2>().fftMatCis;
    bench::timeModalFirstScreenful<stock::TfrmCisMat>(*pg->program, state, u"CisMat1"_s, catalogue);
}
BENCHMARK(BM_MaterialCardOpening_Pg)->Unit(benchmark::kMillisecond);

// The opening's floor on PostgreSQL as on SQLite: the bare window, in the
// same run.
void BM_MaterialCardOpening_PgFloor(benchmark::State &state)
{
    if (postgres(state))
        bench::timeBareTableWindow(state, materialCount, cardColumns, QSize(800, 560));
}
BENCHMARK(BM_MaterialCardOpening_PgFloor)->Unit(benchmark::kMillisecond);

void BM_StoreListFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        storeListFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_StoreListFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

void BM_StoreListFirstScreenful_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(
            state, *pg->database->raw, bench::nullsAsIndexed(storeScreenful("FALSE", "$1")),
            visibleRows, materialCount, storeColumns, QSize(800, 560));
}
BENCHMARK(BM_StoreListFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("materials", std::to_string(materialCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
