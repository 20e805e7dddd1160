// The failure-report register over 1,000,000 reports, opened through the
// program's own wiring (its menu item "Hlášení"), beside the floors of the
// same run: the rows of its first screenful read straight from SQLite and a
// bare Qt window with a table of as many rows; a report saved with its
// material and document rows, and a new report stored by the entry's save,
// each beside the rows it wrote written again on the SQLite C API; and a
// resolved report taken over on the register ("Převzít", a comment,
// "Uložit") beside the rows the take-over wrote, written again on the SQLite
// C API and checked to leave the same rows, the reports counted and the
// list's screenful from it read and painted in a bare window.
// The two saves run on PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG,
// the rows copied from the SQLite file), beside the same floors on libpq.
#include "PostgresProgram.h"
#include "RecordedWrites.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/data/Dataset.h"
#include "core/db/SaveScope.h"
#include "core/db/SqliteDialect.h"
#include "core/modules/TDMdiag.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/SchemaTables.h"
#include "failures/entry/NewReportSave.h"
#include "failures/forms/TakeOverPanel.h"
#include "failures/forms/TfrmHlaseni.h"
#include "shell/forms/WindowHost.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int reportCount = 1000000;
constexpr int machineCount = 1000;
// Rows of the list the register's smallest window shows, and its columns.
constexpr int visibleRows = 28;
constexpr int listColumns = 53;
// The register's smallest window.
constexpr QSize listWindow(983, 566);
constexpr int materialPerSave = 3;
constexpr int documentsPerSave = 2;

std::string machineNumber(int i)
{
    return "M" + std::to_string(100000 + i % machineCount);
}

void seedReports(const QString &file)
{
    bench::seedRows(file, "Stroje",
                    "INSERT INTO Stroje (EvidCislo, Nazev, NaklStredisko, JeMimoProvoz) "
                    "VALUES (?, ?, ?, ?)",
                    machineCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i));
                        bench::bindText(insert, 2, "Stroj " + std::to_string(i));
                        bench::bindText(insert, 3, "S" + std::to_string(i % 40));
                        sqlite3_bind_int(insert, 4, i % 97 == 0);
                    });
    bench::seedRows(
        file, "Hlaseni",
        "INSERT INTO Hlaseni (PorHlas, EvidCislo, Kdy, Kdo, TypHlas, Vyrizeno, Odsunuto, "
        "Prevzato, NaklStredisko, ZkratkaHlas, Popis, JeDok) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        reportCount, [](sqlite3_stmt *insert, int i) {
            sqlite3_bind_int(insert, 1, i + 1);
            bench::bindText(insert, 2, machineNumber(i));
            bench::bindText(insert, 3,
                            QDateTime(QDate(2020, 1, 1), QTime(6, 0))
                                .addSecs(qint64(i) * 90)
                                .toString(Qt::ISODate)
                                .toStdString());
            bench::bindText(insert, 4, "U" + std::to_string(i % 50));
            bench::bindText(insert, 5, "T" + std::to_string(i % 8));
            const bool resolved = i % 4 != 0;
            sqlite3_bind_int(insert, 6, resolved);
            sqlite3_bind_int(insert, 7, i % 4 == 1 ? 0 : i % 9 == 0);
            sqlite3_bind_int(insert, 8, resolved && i % 3 == 0);
            bench::bindText(insert, 9, "S" + std::to_string(i % 40));
            bench::bindText(insert, 10, "Porucha " + std::to_string(i % 300));
            bench::bindText(insert, 11, "Stroj stojí, porucha číslo " + std::to_string(i));
            sqlite3_bind_int(insert, 12, i % 11 == 0);
        });
    // The administrator takes reports over.
    const bench::RawSqlite raw(file);
    raw.exec("UPDATE Rights SET PrevzitHlas = 1 WHERE TYPUIS = 1");
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedReports);
}

// The list's columns of the reports.
const std::string listColumnsFrom =
    "SELECT PorHlas, Kdy, Kdo, EvidCislo, ZkratkaHlas, TypHlas, Vyrizeno, Odsunuto, Prevzato, "
    "KdyVyr, KdoVyr, ReDoba, JineEvidCislo, BodOdstavky, NaklStredisko, Umisteni, TypRes, "
    "VyresitDo, KontrolaDne, Nazev, KdoPrevzal, KdyPrevzal, Popis, JeDok FROM Hlaseni ";

// Floor: the list's visible rows, by the list's order, straight from SQLite.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(),
                                 listColumnsFrom + "ORDER BY PorHlas LIMIT ?", visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of a million rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, reportCount, listColumns, listWindow);
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The register's first screenful: the menu item triggered on a program whose
// report cursor is closed and whose register does not exist yet, the window
// shown on its list (colours, pictures and count included) and painted.
void BM_ReportRegisterFirstScreenful(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    core::data::Dataset &reports = p.module<core::modules::TDMdiag>().fftHlaseniAll;
    if (!bench::timeRegisterFirstScreenful(p, state, u"Hlen1"_s, reports))
        return;
    state.counters["reports"] = reportCount;
    state.counters["rows_fetched"] = reports.fetchedCount();
}
BENCHMARK(BM_ReportRegisterFirstScreenful)->Unit(benchmark::kMillisecond);

// Every table of the schema; of the reports only those reports names (SQL).
std::vector<bench::RecordedWrites::Watched> watchedWith(const std::string &reports)
{
    std::vector<bench::RecordedWrites::Watched> tables;
    tables.push_back({core::schema::sqlnames::counters.toStdString(), {}});
    for (const core::schema::TableDef &table : core::schema::allTables())
        tables.push_back(
            {table.name.toStdString(), table.name == u"Hlaseni"_s ? reports : std::string()});
    return tables;
}

// What a save case wrote, recorded on its first iteration and put back
// after each through the program's own connection, so the program meets
// the rows put back as it meets its own writes; its floor writes them again
// on a connection of its own.
struct RecordedSave
{
    explicit RecordedSave(const std::string &reports)
        : writes(onProgram, watchedWith(reports))
    {
    }
    bench::RawSqlite onProgram{core::db::SqliteDialect::handle(program().connection().database())};
    bench::RecordedWrites writes;
    bench::RawSqlite onFloor{program().file()};
};

// A floor's writes: what the case recorded, on the floor's connection.
void timeFloorOf(benchmark::State &state, const RecordedSave &save, const std::string &recordedBy)
{
    const bench::RecordedWrites writes(save.onFloor, save.writes);
    bench::timeRecordedWrites(state, writes, recordedBy);
}

// The report saved with its material and documents.
constexpr int savedReport = reportCount / 2;
const std::string savedReportIs = "PorHlas = " + std::to_string(savedReport);
// The reports stored new (the seed numbers its reports from 1).
const std::string newReportsAre = "PorHlas > " + std::to_string(reportCount);

RecordedSave &reportSave()
{
    static RecordedSave instance(savedReportIs);
    return instance;
}

// The reports stored new (the seed numbers its reports from 1).
RecordedSave &newReportSave()
{
    static RecordedSave instance(newReportsAre);
    return instance;
}

// A report of the register edited with its material and documents: the
// description changed, three material and two document rows added to a
// report that has none, saved as one scope through the program's datasets
// with the register standing on the report's material tab. Outside the
// timing the rows are put back and the list and tabs read again, so every round
// saves the same report as a user would, not one whose tabs grew.
void reportSaveWithMaterialAndDocuments(benchmark::State &state, bench::ScreenProgram &p,
                                        bench::Recorded &writes)
{
    auto *window = p.openRegister<failures::TfrmHlaseni>(state, u"Hlen1"_s);
    if (!window)
        return;
    core::modules::TDMdiag &diag = p.module<core::modules::TDMdiag>();
    core::data::Dataset &reports = diag.fftHlaseniAll;
    reports.locate(u"PorHlas"_s, {savedReport});
    window->showTab(u"tabHlaseniMat"_s);
    core::data::Dataset &material = diag.nxHlaseniMat;
    core::data::Dataset &documents = diag.nxDokumentyHla;
    if (!documents.isActive())
        documents.open();
    int round = 0;
    const auto stored = [&](const QString &sql) {
        return p.connection().scalar(sql, {savedReport});
    };
    bench::timeRecordedCase(
        state, writes,
        [&]() -> std::optional<std::string> {
            ++round;
            core::db::SaveScope scope(p.connection());
            reports.edit();
            reports.field(u"Popis"_s).setValue(u"Popis %1"_s.arg(round));
            reports.post();
            for (int k = 0; k < materialPerSave; ++k) {
                material.append();
                material.field(u"KodMat"_s).setValue(u"MAT%1"_s.arg(k));
                material.field(u"Mnozstvi"_s).setValue(1.5);
                material.field(u"Pozn"_s).setValue(u"Náhradní díl"_s);
                material.post();
            }
            for (int k = 0; k < documentsPerSave; ++k) {
                documents.append();
                documents.field(u"FileName"_s).setValue(u"D%1-%2"_s.arg(round).arg(k));
                documents.field(u"FilePopis"_s).setValue(u"Foto"_s);
                documents.field(u"FilePath"_s).setValue(u"C:\\Dokumenty\\foto.jpg"_s);
                documents.post();
            }
            scope.commit();
            return std::nullopt;
        },
        [&] {
            return stored(u"SELECT Popis FROM Hlaseni WHERE PorHlas = ?"_s).toString()
                == u"Popis %1"_s.arg(round)
                && stored(u"SELECT COUNT(*) FROM HlaseniMat WHERE PorHlas = ?"_s).toInt()
                == materialPerSave
                && stored(u"SELECT COUNT(*) FROM DokumentyHla WHERE PorHlas = ?"_s).toInt()
                == documentsPerSave;
        },
        "the report was not stored with its material and documents",
        [&] {
            reports.refresh();
            material.refresh();
            documents.refresh();
        });
    state.counters["material"] = materialPerSave;
    state.counters["documents"] = documentsPerSave;
}
void BM_ReportSaveWithMaterialAndDocuments(benchmark::State &state)
{
    reportSaveWithMaterialAndDocuments(state, program(), reportSave().writes);
}
BENCHMARK(BM_ReportSaveWithMaterialAndDocuments)->Unit(benchmark::kMillisecond)->Iterations(300);

// Floor of the save: the rows it wrote (recorded by the case above) written
// again on the SQLite C API, each by its identity, in one transaction, and
// checked to leave the same rows.
void BM_RawSqliteSaveWithMaterialAndDocuments(benchmark::State &state)
{
    timeFloorOf(state, reportSave(), "BM_ReportSaveWithMaterialAndDocuments");
}
BENCHMARK(BM_RawSqliteSaveWithMaterialAndDocuments)->Unit(benchmark::kMillisecond)->Iterations(300);

// A new STOP report entered on the register and stored by the entry's save:
// the checks' reads, the row, the writer's last seen report, the machine's
// flag and the login journal in one transaction, the list standing on it.
// Outside the timing the rows are put back (the machine without its mark
// again) and the list read again.
void storeNewReport(benchmark::State &state, bench::ScreenProgram &p, bench::Recorded &writes)
{
    auto *window = p.openRegister<failures::TfrmHlaseni>(state, u"Hlen1"_s);
    if (!window)
        return;
    core::data::Dataset &reports = p.module<core::modules::TDMdiag>().fftHlaseniAll;
    const QString machine = QString::fromStdString(machineNumber(7));
    bench::timeRecordedCase(
        state, writes,
        [&]() -> std::optional<std::string> {
            reports.insert();
            reports.field(u"EvidCislo"_s).setValue(machine);
            reports.field(u"Nazev"_s).setValue(u"Stroj 7"_s);
            reports.field(u"TypHlas"_s).setValue(u"T1"_s);
            reports.field(u"JeStop"_s).setValue(true);
            reports.field(u"Popis"_s).setValue(u"Stroj stojí"_s);
            reports.field(u"Kdy"_s).setValue(p.context().clock.now());
            reports.field(u"DatumUdalosti"_s).setValue(p.context().clock.now());
            failures::entry::NewReportSave save(p.context(), {});
            save.store();
            save.notify({});
            return std::nullopt;
        },
        [&] {
            return !reports.isEditing() && reports.field(u"PorHlas"_s).asInt() > reportCount
                && p.connection()
                       .scalar(u"SELECT JeStop FROM Hlaseni WHERE PorHlas = ?"_s,
                               {reports.field(u"PorHlas"_s).value()})
                       .toBool()
                && p.connection()
                       .scalar(u"SELECT JeStop FROM Stroje WHERE EvidCislo = ?"_s, {machine})
                       .toBool();
        },
        "the new report was not stored", [&] { reports.refresh(); });
    state.counters["reports"] = reportCount;
}
void BM_NewReportSave(benchmark::State &state)
{
    storeNewReport(state, program(), newReportSave().writes);
}
BENCHMARK(BM_NewReportSave)->Unit(benchmark::kMillisecond)->Iterations(200);

// Floor of a new report: the rows its save wrote (recorded by the case
// above: the report, the writer's last seen report, the machine's STOP mark,
// the login journal) written again on the SQLite C API, each by its
// identity, in one transaction, and checked to leave the same rows.
void BM_RawSqliteNewReport(benchmark::State &state)
{
    timeFloorOf(state, newReportSave(), "BM_NewReportSave");
}
BENCHMARK(BM_RawSqliteNewReport)->Unit(benchmark::kMillisecond)->Iterations(200);

// The program on PostgreSQL; its recorder watches the report saved with its
// material and documents, another the reports stored new.
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedReports, [] { return watchedWith(savedReportIs); });
}

bench::PgRecordedWrites &newReportWritesOnPostgres(bench::PostgresProgram &pg)
{
    static bench::PgRecordedWrites writes(*pg.database->raw, watchedWith(newReportsAre));
    return writes;
}

void BM_ReportSaveWithMaterialAndDocuments_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        reportSaveWithMaterialAndDocuments(state, *pg->program, *pg->database->writes);
}
BENCHMARK(BM_ReportSaveWithMaterialAndDocuments_Pg)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_ReportSaveWithMaterialAndDocuments_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRecordedWrites(state, *pg->database->writes,
                                  "BM_ReportSaveWithMaterialAndDocuments_Pg");
}
BENCHMARK(BM_ReportSaveWithMaterialAndDocuments_Pg_Raw)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

void BM_NewReportSave_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        storeNewReport(state, *pg->program, newReportWritesOnPostgres(*pg));
}
BENCHMARK(BM_NewReportSave_Pg)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_NewReportSave_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRecordedWrites(state, newReportWritesOnPostgres(*pg), "BM_NewReportSave_Pg");
}
BENCHMARK(BM_NewReportSave_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(200);

// A resolved report not taken over yet (the seed's 500,006th: resolved,
// not postponed, not taken over).
constexpr int takenOver = 500006;

// Every table of the schema; of the reports only the one taken over.
std::vector<bench::RecordedWrites::Watched> watchedByTakeOver()
{
    return watchedWith("PorHlas = " + std::to_string(takenOver));
}

struct TakeOver
{
    bench::RawSqlite raw{program().file()};
    bench::RecordedWrites writes{raw, watchedByTakeOver()};
    // The reports the list holds from the one taken over on, and the count
    // it shows, as the register shows them after the take-over.
    std::vector<std::string> shown;
    int shownCount = 0;
};

TakeOver &takeOver()
{
    static TakeOver instance;
    return instance;
}

// The list's reports from the current one on, visibleRows of them at most.
std::vector<std::string> shownFromCurrent(core::data::Dataset &reports)
{
    int number = 0;
    while (reports.fieldAt(number).name() != u"PorHlas"_s)
        ++number;
    std::vector<std::string> keys;
    for (int row = reports.recNo(); row < reports.fetchedCount() && int(keys.size()) < visibleRows;
         ++row)
        keys.push_back(reports.valueAt(row, number).toString().toStdString());
    return keys;
}

// The take-over as a user makes it on the register standing on the report:
// "Převzít", a comment typed, "Uložit" and its "Yes", the list shown again.
// The register is met as after the user closed it once (every opening but a
// session's first): its list under the default filter, the reports not
// taken over, which the take-over turns off and the list's return to the
// report on again. Before each round, untimed, the report is
// put back as not taken over and the list read again.
void BM_ReportTakeOver(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    p.window().windowHost().closeRegisters();
    QApplication::processEvents();
    auto *window = p.openRegister<failures::TfrmHlaseni>(state, u"Hlen1"_s);
    if (!window)
        return;
    window->close();
    window = p.openRegister<failures::TfrmHlaseni>(state, u"Hlen1"_s);
    if (!window)
        return;
    core::data::Dataset &reports = p.module<core::modules::TDMdiag>().fftHlaseniAll;
    auto *start = window->findChild<QPushButton *>(u"btnPrevzit"_s);
    QPushButton *save = nullptr; // on the take-over tab, built when it first shows
    TakeOver &t = takeOver();
    bool filtered = window->listFiltered();
    for (auto _ : state) {
        state.PauseTiming();
        const bool found = reports.locate(u"PorHlas"_s, {takenOver});
        if (found && !t.writes.recorded())
            t.writes.before();
        bench::paintNow(*window);
        state.ResumeTiming();
        start->click();
        const bool opened = window->takeOverPanel().isOpen();
        if (opened) {
            window->takeOverPanel().comment()->setPlainText(u"Stroj běží bez vady"_s);
            p.prompt().queueAnswer(core::Prompt::Answer::Yes);
            if (!save)
                save = window->findChild<QPushButton *>(u"LMDButton8"_s);
            save->click();
        }
        // The list shown again: what the take-over left for the event loop,
        // the window's changed parts painted among it.
        QApplication::processEvents();
        state.PauseTiming();
        const bool stored = opened && !window->takeOverPanel().isOpen()
            && p.connection()
                   .scalar(u"SELECT Prevzato FROM Hlaseni WHERE PorHlas = ?"_s, {takenOver})
                   .toBool()
            && !reports.isEmpty() && reports.field(u"PorHlas"_s).asInt() == takenOver;
        if (stored && !t.writes.recorded()) {
            t.writes.after();
            t.shown = shownFromCurrent(reports);
            t.shownCount = reports.recordCount();
        }
        if (t.writes.recorded())
            t.writes.undo();
        // As the report timer finds the list: read again, under its filter.
        window->ZapniFiltrSeznamu();
        reports.refresh();
        filtered = filtered && window->listFiltered();
        state.ResumeTiming();
        // The error is said with the timer running: the library refuses to
        // pause or resume a case it was told failed.
        if (!stored) {
            state.SkipWithError(!found ? "the report was not found"
                                    : !opened
                                    ? "the take-over did not start"
                                    : p.prompt().texts().join(u" | "_s).toStdString().c_str());
            break;
        }
    }
    state.counters["rows"] = double(t.writes.rowsWritten());
    state.counters["filtered"] = filtered;
}
BENCHMARK(BM_ReportTakeOver)->Unit(benchmark::kMillisecond)->Iterations(20);

// Floor of the take-over: the rows it wrote (recorded by the case above)
// written again by hand, each by its identity, in one transaction on a
// connection of its own; the reports counted and the list's screenful from
// the report read straight, and painted again in a bare window of the
// register's size and columns standing open, its rows as many as counted. Outside the timing the rows
// are put back on the case's connection, so each round counts after another
// connection's commit, as the register does after the case's. Checked to
// leave the same rows and to read the reports and count the register showed.
void BM_ReportTakeOver_Raw(benchmark::State &state)
{
    TakeOver &t = takeOver();
    const bench::RawSqlite onFloor(program().file());
    const bench::RecordedWrites writes(onFloor, t.writes);
    const std::string fromReport = listColumnsFrom + "WHERE PorHlas >= " + std::to_string(takenOver)
        + " ORDER BY PorHlas LIMIT ?";
    int count = 0;
    std::vector<std::vector<QString>> rows;
    const bench::CellText cell = [&](int row, int column) {
        // The list's calculated columns stand on the row's values: each
        // column beyond those read shows one of them.
        if (row >= int(rows.size()))
            return QString();
        const std::vector<QString> &values = rows[size_t(row)];
        return values[size_t(column) % values.size()];
    };
    // Made and shown before the rounds, as the register stands open.
    bench::BareTableWindow window(reportCount, listColumns, listWindow, cell);
    bench::timeRecordedWrites(
        state, writes, "BM_ReportTakeOver",
        [&] {
            sqlite3_stmt *counted = onFloor.prepare("SELECT COUNT(*) FROM Hlaseni");
            count = sqlite3_step(counted) == SQLITE_ROW ? sqlite3_column_int(counted, 0) : -1;
            sqlite3_finalize(counted);
            rows.clear();
            sqlite3_stmt *shown = onFloor.prepare(fromReport);
            sqlite3_bind_int(shown, 1, visibleRows);
            const int columns = sqlite3_column_count(shown);
            while (sqlite3_step(shown) == SQLITE_ROW) {
                std::vector<QString> &values = rows.emplace_back();
                for (int c = 0; c < columns; ++c)
                    values.push_back(QString::fromUtf8(
                        reinterpret_cast<const char *>(sqlite3_column_text(shown, c))));
            }
            sqlite3_finalize(shown);
            window.showAgain(count);
        },
        &t.writes);
    std::vector<std::string> read;
    for (const std::vector<QString> &values : rows)
        read.push_back(values.front().toStdString());
    if (t.writes.recorded() && (read != t.shown || count != t.shownCount))
        state.SkipWithError("the floor read other reports or count than the register shows");
    state.counters["count"] = count;
}
BENCHMARK(BM_ReportTakeOver_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("reports", std::to_string(reportCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
