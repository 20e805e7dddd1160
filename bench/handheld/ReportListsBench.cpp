// The report lists' figures through the service, on SQLite and, with the
// PostgreSQL server of VELMARIS_TEST_PG, on PostgreSQL (first argument 0 and
// 1), each beside its floor from the same run (the same statements on the
// database itself): a postponement with a photo (ReportActions: the report
// read, its row updated, a document row and the photo, one remote
// transaction; "round_trips" per postponement, "rows" written), the pending
// list over 100,000 reports (PendingReports, "vše") and one poll
// (NewReportPoll).
#include "ServedBenchDatabase.h"
#include "maintenance/ReportSeed.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "handheld/maintenance/NewReportPoll.h"
#include "handheld/maintenance/PendingReports.h"
#include "handheld/maintenance/ReportActions.h"
#include "handheld/maintenance/ReportNotice.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/shell/HandheldInstallations.h"
#include "handheld/shell/HandheldUser.h"
#include "handheld/shell/PocketaSettings.h"

#include <QFile>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Compares three jobs of the report lists with their bare SQL: postponing a report with a photo,
// loading the pending list and polling for new reports. Each job has a benchmark that goes through
// the device and a floor that uses the served connection directly. The postponements change the
// database, so both draw fresh report numbers from the counter in Backend; the list and the poll
// are written to be repeated on the same data. The floors' SQL is a hand-kept copy and has to
// follow the queries of the classes it stands beside.
constexpr int reports = 100000;
const core::FixedClock benchClock(QDateTime(QDate(2026, 12, 18), QTime(13, 0)));

void seed(core::db::Connection &c)
{
    // Must come first: the inserts below need the table Hlaseni, which this function does not make
    // itself.
    maintenancetest::seedReportTables(c);
    handheldtest::makeTables(c, {u"CisTypRes"_s});
    c.exec(u"INSERT INTO CisTypRes (Typ, Nazev) VALUES ('R1', 'Čeká na díl')"_s);
    c.beginTransaction();
    const QStringList machines{u"A1"_s, u"A2"_s, u"B1"_s};
    // The machines take turns, A1, A2, B1, so 66,667 of these reports belong to machines beginning
    // with A and 33,333 to B1. The times are a minute apart, from 1 January 8:00 to 11 March
    // 18:39, all before the fixed clock.
    for (int i = 0; i < reports; ++i)
        c.exec(u"INSERT INTO Hlaseni (EvidCislo, Nazev, TypHlas, Kdo, Kdy, Popis, Vyrizeno, "
               "ZkratkaHlas) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
               {machines.at(i % 3), u"Stroj"_s, u"POR"_s, u"Novak"_s,
                QDateTime(QDate(2026, 1, 1), QTime(8, 0)).addSecs(i * 60),
                u"Teče olej z hydrauliky"_s, false, u"Teče olej"_s});
    c.commit();
}

// The poll needs a notice to talk to; this one does nothing, so showing a notice adds no time to
// the poll.
class NoNotice : public handheld::maintenance::ReportNotice
{
public:
    void present(const QString &, const QString &) override { }
    void withdraw(const QString &) override { }
};

// The picture is kept in two forms: its path for the postponement through the device, its bytes
// for the floor. The file lives in the temporary directory and disappears with this object.
struct Backend
{
    handheldbench::ServedBenchDatabase served;
    std::unique_ptr<handheld::remote::RemoteDatabase> device;
    QTemporaryDir files;
    QString photo;
    QByteArray photoBytes;
    int next = 1; // the report the next postponement takes

    explicit Backend(core::db::Backend backend)
        : served(backend, seed)
    {
        // Without a server there is no device and no picture either.
        if (!served.server)
            return;
        device = served.novaksDevice();
        photo = files.filePath(u"odsun.png"_s);
        // A missing picture ends the whole program, since the postponements could not be measured
        // as meant.
        if (!maintenancetest::writeNoisePicture(photo, 640, 480))
            qFatal("no photo file");
        QFile file(photo);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("no photo file");
        photoBytes = file.readAll();
    }
    // The next report of a machine of Novak (A1, A2), not postponed yet.
    int takeReport()
    {
        // Report numbers divisible by three belong to B1 and are passed over: the calls give 1, 2,
        // 4, 5, 7 and so on. No number is given twice, and the 100,000 seeded reports are enough
        // for 66,667 calls.
        while (next % 3 == 0)
            ++next;
        return next++;
    }
};

handheld::shell::HandheldUser novak()
{
    // The namespace keeps this from calling itself. The docpath value is the folder that the
    // floor's document row also starts with.
    handheld::shell::HandheldUser user = handheldbench::novak();
    user.fullName = u"Jan Novák"_s;
    user.paramValues = {{u"docpath"_s, u"\\\\srv\\docs"_s}};
    return user;
}

void BM_PostponementWithPhoto(benchmark::State &state)
{
    Backend *b = handheldbench::perBackend<Backend>(state);
    if (!b)
        return;
    core::ScriptedPrompt prompt;
    handheld::shell::HandheldInstallations installations;
    const auto user = novak();
    handheld::maintenance::ReportActions actions(*b->device, prompt, benchClock, installations);
    const handheld::maintenance::ReportActions::ResolutionType type{u"R1"_s, u"[R1] Čeká na díl"_s};
    // Only requests made from here on count as round trips, not those of setting up the backend.
    const int before = b->device->requestCount();
    for (auto _ : state) {
        // One answer is queued for each postponement and has to be there before the call that
        // asks.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        // On failure the last text shown by the prompt becomes the error message, which tells why
        // the report was refused. The temporary string lives until the call ends, so its pointer
        // is valid there.
        if (!actions.postpone(b->takeReport(), type, u"Objednán díl"_s, b->photo, user))
            state.SkipWithError(prompt.lastText().toStdString().c_str());
    }
    handheldbench::countRoundTrips(state, *b->device, before);
    // A fixed number for one postponement: the report updated, the document row and the picture
    // row.
    state.counters["rows"] = 3;
}
BENCHMARK(BM_PostponementWithPhoto)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PostponementWithPhotoFloor(benchmark::State &state)
{
    Backend *b = handheldbench::perBackend<Backend>(state);
    if (!b)
        return;
    auto &c = *b->served.connection;
    const QDateTime now = benchClock.now();
    for (auto _ : state) {
        const int number = b->takeReport();
        // The read and the three writes share one transaction, so the floor pays for one commit
        // per postponement, as the remote side does.
        c.beginTransaction();
        QSqlQuery row =
            c.exec(u"SELECT Popis, Kdy, KdyVyr FROM Hlaseni WHERE PorHlas = ?"_s, {number});
        // Moves to the report's row; before this call the query stands ahead of the first row and
        // value(0) below would give nothing.
        row.next();
        // The description is extended, not replaced: the old text, a line break, then the new
        // word. Vyrizeno stays false, so a report postponed here still meets the condition of the
        // pending list's floor.
        c.exec(u"UPDATE Hlaseni SET Odsunuto = ?, Vyrizeno = ?, KdoVyr = ?, KdyVyr = ?, Popis = ?, "
               "TypRes = ?, Dat1Reakce = ?, ReDoba = ?, DobaStart = ? WHERE PorHlas = ?"_s,
               {true, false, u"Novak"_s, now, QString(row.value(0).toString() + u"\r\nOdsunuto"_s),
                u"R1"_s, now, 1.5, 1.5, number});
        c.exec(u"INSERT INTO DokumentyHla (PorHlas, FileName, FilePath, FilePopis) "
               "VALUES (?, ?, ?, ?)"_s,
               {number, u"odsun.png"_s, u"\\\\srv\\docs\\HLAS\\odsun.png"_s, u"5_Pocketa"_s});
        c.exec(u"INSERT INTO Pocketa (PorHlas, Foto, ProfPC) VALUES (?, ?, ?)"_s,
               {number, QVariant(b->photoBytes), 5});
        c.commit();
    }
    state.counters["rows"] = 3;
}
BENCHMARK(BM_PostponementWithPhotoFloor)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PendingList100k(benchmark::State &state)
{
    Backend *b = handheldbench::perBackend<Backend>(state);
    if (!b)
        return;
    handheld::maintenance::PendingReports list(*b->device);
    // The entries are built once outside the timing; entry 0 is then loaded again in each
    // iteration.
    list.buildEntries(u"Novak"_s, {});
    for (auto _ : state) {
        list.loadEntry(0);
        benchmark::DoNotOptimize(list.count());
    }
    state.counters["rows"] = list.count();
}
BENCHMARK(BM_PendingList100k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PendingList100kFloor(benchmark::State &state)
{
    Backend *b = handheldbench::perBackend<Backend>(state);
    if (!b)
        return;
    auto &c = *b->served.connection;
    int rows = 0;
    for (auto _ : state) {
        // The left joins keep reports that have no matching type, resolution or responsible
        // person; their columns come back null.
        QSqlQuery query = c.exec(
            u"SELECT H.PorHlas, H.EvidCislo, H.Nazev, H.TypHlas, H.TypRes, H.Kdo, H.Kdy, H.Popis, "
            "H.Vyrizeno, H.Odsunuto, H.Prevzato, H.JeVraceno, H.KontrolaDne, H.ZodOsobaStroj, "
            "H.ZodOsobaSafety, H.ZkratkaHlas, H.NaklStredisko, H.ProstojOd, T.Color, R.Color, "
            "R.ColorPoKontrolaDne, P.Prijmeni, P.Jmeno FROM Hlaseni H LEFT JOIN TypHlas T ON "
            "(T.Typ = H.TypHlas) LEFT JOIN CisTypRes R ON (R.Typ = H.TypRes) LEFT JOIN Pracovnici "
            "P "
            "ON (P.OsobniCislo = H.ZodOsobaStroj) WHERE H.Vyrizeno = ? AND H.Kdo <> '' AND "
            "H.EvidCislo <> '' AND H.EvidCislo LIKE 'A%' ORDER BY H.PorHlas DESC"_s,
            {false});
        rows = 0;
        while (query.next()) {
            // 23 is the number of columns selected above and has to change with them.
            for (int i = 0; i < 23; ++i)
                benchmark::DoNotOptimize(query.value(i));
            ++rows;
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PendingList100kFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OnePoll(benchmark::State &state)
{
    Backend *b = handheldbench::perBackend<Backend>(state);
    if (!b)
        return;
    handheld::shell::PocketaSettings settings;
    NoNotice notice;
    handheld::maintenance::NewReportPoll poll(
        *b->device, settings, [] { return true; }, notice);
    for (auto _ : state) {
        // Set back before each poll, so each one starts from number 0 as the floor does, whatever
        // the poll before it left in the settings.
        settings.lastReportNumber = 0;
        poll.poll();
    }
}
BENCHMARK(BM_OnePoll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OnePollFloor(benchmark::State &state)
{
    Backend *b = handheldbench::perBackend<Backend>(state);
    if (!b)
        return;
    auto &c = *b->served.connection;
    for (auto _ : state) {
        // The highest unresolved report of a machine beginning with A. In the seeded rows that is
        // the last one: index 99,999 is divisible by three and so belongs to A1.
        benchmark::DoNotOptimize(
            c.scalar(u"SELECT MAX(PorHlas) FROM Hlaseni WHERE Vyrizeno = ? AND PorHlas > ? AND "
                     "EvidCislo LIKE 'A%'"_s,
                     {false, 0}));
        benchmark::DoNotOptimize(c.scalar(u"SELECT DPH FROM CisDPH"_s));
    }
}
BENCHMARK(BM_OnePollFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Photos are checked as pictures on the device.
    return handheldbench::runHandheldBenchmarks<QGuiApplication>(argc, argv);
}
