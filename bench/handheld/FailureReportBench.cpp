// A new failure report with two photos and a voice note saved by the device
// (FailureReportSave: the report, a document row and a blob per item, in one
// remote transaction, then the notification call) through the service, on
// SQLite and, with the PostgreSQL server of VELMARIS_TEST_PG, on PostgreSQL
// (first argument 0 and 1), each beside its floor from the same run: the same
// rows inserted directly on the database in one transaction. The requests
// per saved report are counted in the output ("round_trips").
#include "ServedBenchDatabase.h"
#include "maintenance/ReportSeed.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "handheld/maintenance/FailureReportSave.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/shell/HandheldInstallations.h"
#include "handheld/shell/HandheldUser.h"

#include <QFile>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString docPath()
{
    return u"\\\\srv\\docs"_s;
}

// A camera-sized photo file.
QString photo(const QTemporaryDir &dir, const QString &name, int width, int height)
{
    const QString path = dir.filePath(name);
    if (!maintenancetest::writeNoisePicture(path, width, height))
        qFatal("no photo file");
    return path;
}

struct Backend
{
    handheldbench::ServedBenchDatabase served;
    std::unique_ptr<handheld::remote::RemoteDatabase> device;
    QTemporaryDir files;
    handheld::maintenance::NewReport report;
    QByteArray photo1, photo2, voice;

    explicit Backend(core::db::Backend backend)
        : served(backend, [](core::db::Connection &c) {
            maintenancetest::seedReportTables(c);
            // The server files a report's documents under the plant's folder only.
            c.exec(u"UPDATE Param SET DocPath = ?"_s, {docPath()});
        })
    {
        if (!served.server)
            return;
        device = served.novaksDevice();
        report.machine.evidCislo = u"A1"_s;
        report.machine.nazev = u"Stroj A1"_s;
        report.machine.umisteni = u"Hala 1"_s;
        report.typHlas = u"POR"_s;
        report.popis = u"Ložisko hučí\r\n[Hlášení obsahuje hlasovou zprávu]\r\n"_s;
        report.photo1 = photo(files, u"foto1.png"_s, 640, 480);
        report.photo2 = photo(files, u"foto2.png"_s, 640, 480);
        report.voiceFile = files.filePath(u"Pocketa_Voice_Hlas.wav"_s);
        QFile wav(report.voiceFile);
        if (!wav.open(QIODevice::WriteOnly))
            qFatal("no voice file");
        // A WAVE header, as the recorder writes it, then 10 s of 8 kHz 16-bit sound.
        const QByteArray header = QByteArray("RIFF") + QByteArray(4, '\0') + "WAVE";
        wav.write(header + QByteArray(160 * 1024 - header.size(), 'v'));
        wav.close();
        for (auto [path, bytes] : {std::pair{report.photo1, &photo1},
                                   std::pair{report.photo2, &photo2},
                                   std::pair{report.voiceFile, &voice}}) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                qFatal("no item file");
            *bytes = file.readAll();
        }
    }
};

const core::FixedClock benchClock(QDateTime(QDate(2026, 12, 18), QTime(13, 0)));

void BM_ReportWithTwoPhotosAndVoice(benchmark::State &state)
{
    Backend *b = handheldbench::perBackend<Backend>(state);
    if (!b)
        return;
    core::ScriptedPrompt prompt;
    handheld::shell::HandheldInstallations installations;
    handheld::shell::HandheldUser user = handheldbench::novak();
    user.paramValues = {{u"docpath"_s, docPath()}};
    handheld::maintenance::FailureReportSave save(*b->device, prompt, benchClock, installations);
    const int before = b->device->requestCount();
    for (auto _ : state) {
        if (!save.write(b->report, user).saved)
            state.SkipWithError(prompt.lastText().toStdString().c_str());
    }
    handheldbench::countRoundTrips(state, *b->device, before);
}
BENCHMARK(BM_ReportWithTwoPhotosAndVoice)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReportWithTwoPhotosAndVoiceFloor(benchmark::State &state)
{
    Backend *b = handheldbench::perBackend<Backend>(state);
    if (!b)
        return;
    auto &c = *b->served.connection;
    const QDateTime now = benchClock.now();
    for (auto _ : state) {
        c.beginTransaction();
        c.exec(u"INSERT INTO Hlaseni (EvidCislo, Nazev, TypHlas, JeStop, JeVystraha, Popis, Kdo, "
               "Kdy, ZkratkaHlas, Umisteni, JeDok) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
               {u"A1"_s, u"Stroj A1"_s, u"POR"_s, false, false, b->report.popis, u"Novak"_s, now,
                u"Ložisko hučí"_s, u"Hala 1"_s, true});
        const int number = c.scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
        int kind = 0;
        for (const auto &[name, bytes] : {std::pair{u"foto1.png"_s, &b->photo1},
                                          std::pair{u"foto2.png"_s, &b->photo2},
                                          std::pair{u"Pocketa_Voice_Hlas.wav"_s, &b->voice}}) {
            ++kind;
            const QString path = u"\\\\srv\\docs\\HLAS\\HLAS_%1\\"_s.arg(number) + name;
            c.exec(u"INSERT INTO DokumentyHla (PorHlas, FileName, FilePath, FilePopis) "
                   "VALUES (?, ?, ?, ?)"_s,
                   {number, name, path, u"%1_Pocketa"_s.arg(kind)});
            c.exec(u"INSERT INTO Pocketa (PorHlas, Foto, ProfPC, IDstroje) VALUES (?, ?, ?, ?)"_s,
                   {number, QVariant(*bytes), kind, kind == 3 ? u"Voice.wav"_s : QString()});
        }
        c.commit();
    }
}
BENCHMARK(BM_ReportWithTwoPhotosAndVoiceFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Photos are checked as pictures on the device.
    return handheldbench::runHandheldBenchmarks<QGuiApplication>(argc, argv);
}
