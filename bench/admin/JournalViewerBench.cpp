// The change journal viewer over a million machine journal rows, opened
// through the program's own wiring (the factory registered under its menu
// item), beside the floors of the same run: the rows of its first screenful
// read straight from SQLite and a bare Qt window with a table of as many rows.
// On PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied
// from the SQLite file), beside one floor of both: the first screenful read
// through libpq, then the bare window (*_Pg_Raw).
#include "PgScreenfulFloor.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "admin/service/forms/TfrmJournal.h"
#include "core/app/ScreenRegistry.h"
#include "shell/Shell.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int journalRows = 1000000;
constexpr int visibleRows = 20;
constexpr int journalColumns = 13;

void seedJournal(const QString &file)
{
    static const char *states[] = {"Insert", "Edit", "Edit", "Delete"};
    static const char *stavs[] = {"New", "Old", "New", "Old"};
    bench::seedRows(file, "JouStroje",
                    "INSERT INTO JouStroje (State, Stav, KodUIS, Kdo, Kdy, EvidCislo, Nazev, "
                    "Umisteni, JeMimoProvoz) VALUES (?, ?, 1, 'ADMIN', '2025-01-02T08:00:00', ?, "
                    "?, ?, 0)",
                    journalRows, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, states[i % 4]);
                        bench::bindText(insert, 2, stavs[i % 4]);
                        bench::bindText(insert, 3, "M" + std::to_string(i / 10));
                        bench::bindText(insert, 4, "Stroj " + std::to_string(i / 10));
                        bench::bindText(insert, 5, "Hala " + std::to_string(i % 7));
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedJournal);
}

std::unique_ptr<admin::service::TfrmJournal> makeForm(bench::ScreenProgram &p)
{
    const core::Screen *screen = p.window().shell().screens.findByMenuItem(u"urnlzmn1"_s);
    if (!screen)
        return nullptr;
    core::ScreenCall call;
    call.owner = &p.window();
    call.fromMenu = true;
    return std::unique_ptr<admin::service::TfrmJournal>(
        dynamic_cast<admin::service::TfrmJournal *>(screen->create(call)));
}

// The last rows of the journal, as the viewer stands on them.
const std::string lastRows = "SELECT ID, State, Stav, KodUIS, Kdo, Kdy, EvidCislo, Nazev, "
                             "JineEvidCislo, BodOdstavky, NaklStredisko, Umisteni, JeMimoProvoz "
                             "FROM JouStroje ORDER BY ID DESC";

// Floor: the last rows of the journal.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), lastRows + " LIMIT ?", visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of as many rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, journalRows, journalColumns, QSize(928, 480));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The viewer's first screenful: made with its four journals opened on their
// last rows, the machine journal's tab shown and painted; freed between
// rounds, as the modal form is.
void journalFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    for (auto _ : state) {
        std::unique_ptr<admin::service::TfrmJournal> form = makeForm(p);
        if (!form) {
            state.SkipWithError("the viewer did not open");
            return;
        }
        form->show();
        bench::paintNow(*form);
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["journal_rows"] = journalRows;
}

void BM_JournalFirstScreenful(benchmark::State &state)
{
    journalFirstScreenful(state, program());
}
BENCHMARK(BM_JournalFirstScreenful)->Unit(benchmark::kMillisecond);

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedJournal, [] { return std::vector<bench::Watched>(); });
}

void BM_JournalFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        journalFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_JournalFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the last rows read through libpq (in the order of PostgreSQL's
// index, whose nulls come first, walked backwards), then the bare window,
// each round.
void BM_JournalFirstScreenful_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(state, *pg->database->raw,
                                            lastRows + " NULLS LAST LIMIT $1", visibleRows,
                                            journalRows, journalColumns, QSize(928, 480));
}
BENCHMARK(BM_JournalFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
