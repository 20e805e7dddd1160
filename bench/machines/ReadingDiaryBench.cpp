// The readings diary: its first screenful over 1,000,000 readings opened
// through its menu item beside the floors of the same run (the first rows
// read straight from SQLite, a bare Qt window with a table of as many rows),
// and the import of a batch of 100,000 readings (its load into the work table
// and the import) beside the same inserts and updates made raw in one
// transaction. Both on PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG,
// the rows copied from the SQLite file): the first screenful beside the rows
// read through libpq and the bare window, the import beside the rows it
// wrote written again in one transaction sent in one round trip, checked to
// leave the same rows (*_Pg_Raw).
#include "PostgresProgram.h"
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/app/AppContext.h"
#include "core/modules/TDMdiag.h"
#include "core/schema/SqlNames.h"
#include "machines/diagnostics/BatchFile.h"
#include "machines/diagnostics/BatchImport.h"
#include "machines/forms/TfrmDenikDg.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int readingCount = 1000000;
constexpr int batchRows = 100000;
constexpr int toolCount = 1000;
constexpr int visibleRows = 20;
constexpr int listColumns = 24;

std::string tool(int i)
{
    return "T" + std::to_string(i % toolCount);
}

std::string day(int n, int year = 2015)
{
    return QDateTime(QDate(year, 1, 1).addDays(n), QTime(0, 0))
        .toString(Qt::ISODateWithMs)
        .toStdString();
}

void seedReadings(const QString &file)
{
    bench::seedRows(file, "Stroje",
                    "INSERT INTO Stroje (EvidCislo, Nazev, JeNastroj, TypOdectu, StavDg) VALUES "
                    "(?, ?, 1, 'Napocet', 0)",
                    toolCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, tool(i));
                        bench::bindText(insert, 2, "Forma " + std::to_string(i));
                    });
    bench::seedRows(file, "DenikDg",
                    "INSERT INTO DenikDg (EvidCislo, TypOdectu, MinStavDg, DavkaDg, StavDg, "
                    "DatOdectu, PorOdectu) VALUES (?, 'Napocet', ?, 1, ?, ?, ?)",
                    readingCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, tool(i));
                        sqlite3_bind_double(insert, 2, i / toolCount);
                        sqlite3_bind_double(insert, 3, i / toolCount + 1);
                        bench::bindText(insert, 4, day(i / toolCount));
                        sqlite3_bind_int(insert, 5, i + 1);
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedReadings);
}

// Floor: the diary's visible rows, straight from SQLite.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    const std::string select =
        "SELECT PorOdectu, EvidCislo, JineEvCis, DatOdectu, CasOdectu, TypOdectu, StavDg, "
        "MinStavDg, DavkaDg, Kdo, Kdy FROM DenikDg ORDER BY row_seq DESC LIMIT ?";
    bench::timeRawFirstScreenful(state, program().file(), select, visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of as many rows as the diary holds.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, readingCount, listColumns, QSize(980, 640));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The diary's first screenful: its menu item triggered, the window shown on
// the newest reading and painted, then closed.
void readingDiaryFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    if (!bench::timeModalFirstScreenful<machines::TfrmDenikDg>(
            p, state, u"Denkdiagnostik1"_s, p.module<core::modules::TDMdiag>().fftDenikDgAll))
        return;
    state.counters["rows"] = readingCount;
}

void BM_ReadingDiaryFirstScreenful(benchmark::State &state)
{
    readingDiaryFirstScreenful(state, program());
}
BENCHMARK(BM_ReadingDiaryFirstScreenful)->Unit(benchmark::kMillisecond);

// The batch's records, each a reading of 1 on a tool, dated after the
// seeded ones.
void writeBatch(const QString &path)
{
    using machines::diagnostics::BatchFile;
    BatchFile::create(path, BatchFile::standardColumns());
    BatchFile file(path);
    for (int i = 0; i < batchRows; ++i)
        file.append({QString::fromStdString(tool(i)), QString(),
                     QDate(2030, 1, 1).addDays(i / toolCount), 1.0, QString(), false, QString()});
}

// Floor of the import: per row the work row, the reading and the machine's
// state written raw in one transaction, then undone.
void BM_RawSqliteBatchWrites(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    for (auto _ : state) {
        raw.exec("BEGIN");
        sqlite3_stmt *work = raw.prepare(
            "INSERT INTO DenikDgDav (EvidCislo, TypOdectu, DatOdectu, DavkaDg, Kdy) VALUES (?, "
            "'Napocet', ?, 1, '2030-01-01T00:00:00.000')");
        sqlite3_stmt *reading = raw.prepare(
            "INSERT INTO DenikDg (EvidCislo, TypOdectu, MinStavDg, DavkaDg, StavDg, DatOdectu, "
            "CisDavky, Kdo, Kdy) VALUES (?, 'Napocet', 0, 1, 1, ?, 1, 'bench', "
            "'2030-01-01T00:00:00.000')");
        sqlite3_stmt *machine = raw.prepare(
            "UPDATE Stroje SET StavDg = StavDg + 1, DatZapDg = '2030-01-01T00:00:00.000', "
            "PorOdectu = ?, PustitPlan = 1 WHERE EvidCislo = ?");
        for (int i = 0; i < batchRows; ++i) {
            const std::string number = tool(i);
            const std::string date = day(i / toolCount, 2030);
            for (sqlite3_stmt *insert : {work, reading}) {
                bench::bindText(insert, 1, number);
                bench::bindText(insert, 2, date);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
            sqlite3_bind_int(machine, 1, i);
            bench::bindText(machine, 2, number);
            sqlite3_step(machine);
            sqlite3_reset(machine);
        }
        for (sqlite3_stmt *statement : {work, reading, machine})
            sqlite3_finalize(statement);
        raw.exec("ROLLBACK");
    }
}
BENCHMARK(BM_RawSqliteBatchWrites)->Unit(benchmark::kMillisecond)->Iterations(1);

// The batch loaded and imported, once; writes (when given) records what it
// wrote on its first round and puts it back after each.
void batchImport(benchmark::State &state, bench::ScreenProgram &p,
                 bench::Recorded *writes = nullptr)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(u"Qvxdgdav.dbf"_s);
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writeBatch(path);
        machines::diagnostics::BatchFile file(path);
        machines::diagnostics::BatchImport batch(p.context().connection, p.context().clock,
                                                 u"bench"_s, {});
        if (writes && !writes->recorded())
            writes->before();
        state.ResumeTiming();
        const auto load = batch.load(file);
        written = batch.import(file, load).written;
        state.PauseTiming();
        if (writes) {
            if (!writes->recorded())
                writes->after();
            writes->undo();
        }
        state.ResumeTiming();
    }
    state.counters["written"] = written;
    if (written != batchRows)
        state.SkipWithError("not every reading was written");
}

void BM_BatchImport(benchmark::State &state)
{
    batchImport(state, program());
}
BENCHMARK(BM_BatchImport)->Unit(benchmark::kMillisecond)->Iterations(1);

// The program on PostgreSQL; its recorder watches what the import writes:
// the work rows, the batch's own row, the readings after the seeded ones,
// the tools' states and the batch's counter. The batch's row must be put
// back with the rest: the row numbers are set back where they stood, and a
// batch row left behind holds the number the next round gives its batch.
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedReadings, [] {
        return std::vector<bench::Watched>{{core::schema::sqlnames::counters.toStdString(), {}},
                                           {"DenikDgDav", {}},
                                           {"DenikDgDavH", {}},
                                           {"DenikDg", "DatOdectu >= '2030-01-01'"},
                                           {"Stroje", {}}};
    });
}

void BM_ReadingDiaryFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        readingDiaryFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_ReadingDiaryFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the newest readings through libpq and the bare window of as many
// rows as the diary holds.
void BM_ReadingDiaryFirstScreenful_Pg_RawInBareWindow(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(
            state, *pg->database->raw,
            "SELECT PorOdectu, EvidCislo, JineEvCis, DatOdectu, CasOdectu, TypOdectu, StavDg, "
            "MinStavDg, DavkaDg, Kdo, Kdy FROM DenikDg ORDER BY row_seq DESC LIMIT $1",
            visibleRows, readingCount, listColumns, QSize(980, 640));
}
BENCHMARK(BM_ReadingDiaryFirstScreenful_Pg_RawInBareWindow)->Unit(benchmark::kMillisecond);

void BM_BatchImport_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        batchImport(state, *pg->program, &*pg->database->writes);
}
BENCHMARK(BM_BatchImport_Pg)->Unit(benchmark::kMillisecond)->Iterations(1);

// Floor: the rows the import wrote (recorded by the case above) written
// again by their identities in one transaction sent in one round trip.
void BM_BatchImport_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRecordedWrites(state, *pg->database->writes, "BM_BatchImport_Pg");
}
BENCHMARK(BM_BatchImport_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("readings", std::to_string(readingCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
