// The failure-report register over 1,000,000 reports, opened through the
// program's own wiring (its menu item "Hlášení"), beside the floors of the
// same run: the rows of its first screenful read straight from SQLite and a
// bare Qt window with a table of as many rows; and a report saved with its
// material and document rows beside the same writes on the SQLite C API;
// and a new report stored by the entry's save beside its raw insert; and a
// resolved report taken over on the register ("Převzít", a comment,
// "Uložit") beside the rows the take-over wrote, written again on the SQLite
// C API and checked to leave the same rows, and the list's screenful from it.
#include "RecordedWrites.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/data/Dataset.h"
#include "core/db/SaveScope.h"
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
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int reportCount = 1000000;
constexpr int machineCount = 1000;
// Rows of the list the register's smallest window shows, and its columns.
constexpr int visibleRows = 28;
constexpr int listColumns = 53;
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
    bench::timeBareTableWindow(state, reportCount, listColumns, QSize(983, 566));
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

// Floor of a save: the same writes as one transaction on the SQLite C API.
void BM_RawSqliteSaveWithMaterialAndDocuments(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    sqlite3_stmt *update = raw.prepare("UPDATE Hlaseni SET Popis = ? WHERE PorHlas = ?");
    sqlite3_stmt *material =
        raw.prepare("INSERT INTO HlaseniMat (PorHlas, KodMat, Mnozstvi, Pozn) VALUES (?, ?, ?, ?)");
    sqlite3_stmt *document = raw.prepare(
        "INSERT INTO DokumentyHla (PorHlas, FileName, FilePopis, FilePath) VALUES (?, ?, ?, ?)");
    const int report = reportCount / 3;
    int round = 0;
    for (auto _ : state) {
        ++round;
        raw.exec("BEGIN");
        bench::bindText(update, 1, "Floor " + std::to_string(round));
        sqlite3_bind_int(update, 2, report);
        sqlite3_step(update);
        sqlite3_reset(update);
        for (int k = 0; k < materialPerSave; ++k) {
            sqlite3_bind_int(material, 1, report);
            bench::bindText(material, 2, "MAT" + std::to_string(k));
            sqlite3_bind_double(material, 3, 1.5);
            bench::bindText(material, 4, "Náhradní díl");
            sqlite3_step(material);
            sqlite3_reset(material);
        }
        for (int k = 0; k < documentsPerSave; ++k) {
            sqlite3_bind_int(document, 1, report);
            bench::bindText(document, 2, "F" + std::to_string(round) + "-" + std::to_string(k));
            bench::bindText(document, 3, "Foto");
            bench::bindText(document, 4, "C:\\Dokumenty\\foto.jpg");
            sqlite3_step(document);
            sqlite3_reset(document);
        }
        raw.exec("COMMIT");
    }
    sqlite3_finalize(update);
    sqlite3_finalize(material);
    sqlite3_finalize(document);
}
BENCHMARK(BM_RawSqliteSaveWithMaterialAndDocuments)->Unit(benchmark::kMillisecond);

// A report of the register edited with its material and documents: the
// description changed, material and document rows added, saved as one scope
// through the program's datasets.
void BM_ReportSaveWithMaterialAndDocuments(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    auto *window = p.openRegister<failures::TfrmHlaseni>(state, u"Hlen1"_s);
    if (!window)
        return;
    core::modules::TDMdiag &diag = p.module<core::modules::TDMdiag>();
    core::data::Dataset &reports = diag.fftHlaseniAll;
    const int report = reportCount / 2;
    reports.locate(u"PorHlas"_s, {report});
    window->showTab(u"tabHlaseniMat"_s);
    core::data::Dataset &material = diag.nxHlaseniMat;
    core::data::Dataset &documents = diag.nxDokumentyHla;
    if (!documents.isActive())
        documents.open();
    int round = 0;
    for (auto _ : state) {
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
    }
    state.counters["material"] = materialPerSave;
    state.counters["documents"] = documentsPerSave;
}
BENCHMARK(BM_ReportSaveWithMaterialAndDocuments)->Unit(benchmark::kMillisecond);

// Floor of a new report: its row, the writer's last seen report and the
// machine's STOP mark in one transaction on the SQLite C API.
void BM_RawSqliteNewReport(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    sqlite3_stmt *insert = raw.prepare(
        "INSERT INTO Hlaseni (EvidCislo, Nazev, Kdy, DatumUdalosti, Kdo, TypHlas, JeStop, Popis) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    sqlite3_stmt *seen = raw.prepare("UPDATE UisParam SET PoslProhlHlas = ? WHERE KodUIS = ?");
    sqlite3_stmt *flag = raw.prepare("UPDATE Stroje SET JeStop = ? WHERE EvidCislo = ?");
    const std::string now = "2025-01-03T08:00:00";
    for (auto _ : state) {
        raw.exec("BEGIN");
        bench::bindText(insert, 1, machineNumber(7));
        bench::bindText(insert, 2, "Stroj 7");
        bench::bindText(insert, 3, now);
        bench::bindText(insert, 4, now);
        bench::bindText(insert, 5, "MASTER");
        bench::bindText(insert, 6, "T1");
        sqlite3_bind_int(insert, 7, 1);
        bench::bindText(insert, 8, "Stroj stojí\r\n");
        sqlite3_step(insert);
        sqlite3_reset(insert);
        bench::bindText(seen, 1, now);
        sqlite3_bind_int(seen, 2, 1);
        sqlite3_step(seen);
        sqlite3_reset(seen);
        sqlite3_bind_int(flag, 1, 1);
        bench::bindText(flag, 2, machineNumber(7));
        sqlite3_step(flag);
        sqlite3_reset(flag);
        raw.exec("COMMIT");
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(seen);
    sqlite3_finalize(flag);
}
BENCHMARK(BM_RawSqliteNewReport)->Unit(benchmark::kMillisecond);

// A new STOP report entered on the register and stored by the entry's save:
// the checks' reads, the row, the writer's last seen report, the machine's
// flag and the login journal in one transaction, the list standing on it.
void BM_NewReportSave(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    auto *window = p.openRegister<failures::TfrmHlaseni>(state, u"Hlen1"_s);
    if (!window)
        return;
    core::data::Dataset &reports = p.module<core::modules::TDMdiag>().fftHlaseniAll;
    const QString machine = QString::fromStdString(machineNumber(7));
    for (auto _ : state) {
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
    }
    state.counters["reports"] = reportCount;
}
BENCHMARK(BM_NewReportSave)->Unit(benchmark::kMillisecond);

// A resolved report not taken over yet (the seed's 500,006th: resolved,
// not postponed, not taken over).
constexpr int takenOver = 500006;

// Every table of the schema; of the reports only the one taken over.
std::vector<bench::RecordedWrites::Watched> watchedByTakeOver()
{
    std::vector<bench::RecordedWrites::Watched> tables;
    tables.push_back({core::schema::sqlnames::counters.toStdString(), {}});
    for (const core::schema::TableDef &table : core::schema::allTables())
        tables.push_back({table.name.toStdString(),
                          table.name == u"Hlaseni"_s ? "\"PorHlas\" = " + std::to_string(takenOver)
                                                     : std::string()});
    return tables;
}

struct TakeOver
{
    bench::RawSqlite raw{program().file()};
    bench::RecordedWrites writes{raw, watchedByTakeOver()};
    // The reports the list holds from the one taken over on, as the register
    // shows them after the take-over.
    std::vector<std::string> shown;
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
// written again by hand, each by its identity, in one transaction, then the
// list's screenful from the report read straight, as the register shows it
// after; checked to leave the same rows and to read the reports the
// register showed.
void BM_ReportTakeOver_Raw(benchmark::State &state)
{
    TakeOver &t = takeOver();
    const std::string fromReport = listColumnsFrom + "WHERE PorHlas >= " + std::to_string(takenOver)
        + " ORDER BY PorHlas LIMIT ?";
    bench::timeRecordedWrites(state, t.writes, "BM_ReportTakeOver", [&] {
        benchmark::DoNotOptimize(bench::rawFirstScreenful(t.raw, fromReport, visibleRows));
    });
    std::vector<std::string> read;
    sqlite3_stmt *keys = t.raw.prepare(fromReport);
    sqlite3_bind_int(keys, 1, visibleRows);
    while (sqlite3_step(keys) == SQLITE_ROW)
        read.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(keys, 0)));
    sqlite3_finalize(keys);
    if (t.writes.recorded() && read != t.shown)
        state.SkipWithError("the floor read other reports than the register shows");
}
BENCHMARK(BM_ReportTakeOver_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("reports", std::to_string(reportCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
