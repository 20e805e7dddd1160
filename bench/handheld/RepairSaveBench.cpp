// The repair save through the service, on SQLite and, with the PostgreSQL
// server of VELMARIS_TEST_PG, on PostgreSQL (argument 0 and 1): one repair
// of three workers (the entry's most) over three days with 20 materials,
// its record, rows, cost totals and report step in one call; beside the
// floor of the same run, the same save rule run on the database itself.
// Second argument 1: the same repair with two photos and a voice note of
// about 1 MiB each, each sent ahead of the save in a request of its own,
// its bytes after the call's JSON.
#include "ServedBenchDatabase.h"

#include "handheld/maintenance/entry/EntryState.h"
#include "handheld/maintenance/save/RepairSave.h"
#include "handheld/maintenance/save/SaveRequest.h"
#include "handheld/remote/RemoteDatabase.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::EntryState;

namespace {

constexpr int materials = 20;

void seed(core::db::Connection &c)
{
    handheldtest::makeTables(c,
                             {u"StupneUdrzby"_s, u"StrojeOpr"_s, u"Plan"_s, u"Udrzby"_s,
                              u"UdrzbyMat"_s, u"UdrzbyProfs"_s, u"UkonyUdrzby"_s, u"DokProvUdr"_s,
                              u"StrSledPro"_s, u"CisProstoj"_s, u"Pracovnici"_s, u"Pocketa"_s});
    c.beginTransaction();
    c.exec(u"INSERT INTO StupneUdrzby (Nazev, Interval, TypUdr) VALUES ('OPR', 1, 'Oprava')"_s);
    c.exec(u"INSERT INTO StrojeOpr (EvidCislostroje, IDstupneU) VALUES ('A1', 'OPR')"_s);
    for (int i = 0; i < 3; ++i)
        c.exec(u"INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno, KodProfs, HodSazba, "
               "JePracUdrzby) VALUES (?, ?, 'Jan', ?, ?, ?)"_s,
               {101 + i, u"Pracovník %1"_s.arg(i), u"U%1"_s.arg(i % 2), qint64(2'500'000), true});
    c.commit();
}

EntryState entry()
{
    EntryState e;
    e.evidCislo = u"A1"_s;
    e.nazev = u"Stroj A1"_s;
    e.druhOpravy = u"OPR"_s;
    e.odDate = QDate(2026, 12, 18);
    e.odTime = QTime(8, 0);
    e.doDate = QDate(2026, 12, 20);
    e.doTime = QTime(16, 0);
    for (int i = 0; i < 3; ++i)
        e.workers[size_t(i)].item = u"[%1] Pracovník %2 Jan"_s.arg(101 + i).arg(i);
    e.note = u"Výměna ložisek a seřízení"_s;
    for (int i = 0; i < materials; ++i)
        e.material.append({u"M%1"_s.arg(i, 3, 10, QChar(u'0')), u"Materiál %1"_s.arg(i), 2,
                           core::services::Money::fromString(u"12.5")});
    return e;
}

// Two photos of noise (they do not pack) and a WAVE file, about 1 MiB each.
QList<handheld::maintenance::EntryItem> items()
{
    QList<handheld::maintenance::EntryItem> list;
    for (int kind : {1, 2}) {
        QImage image(512, 512, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, QRandomGenerator::global()->generate());
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        list.append({kind, u"IMG_%1.png"_s.arg(kind), png});
    }
    list.append({4, u"Pocketa_Voice_Udr.wav"_s,
                 QByteArray("RIFF") + QByteArray(4, '\0') + "WAVE" + QByteArray(1 << 20, 'v')});
    return list;
}

struct Backend
{
    handheldbench::ServedBenchDatabase served;
    std::unique_ptr<handheld::remote::RemoteDatabase> device;

    explicit Backend(core::db::Backend backend)
        : served(backend, seed)
    {
        if (served.server)
            device = served.novaksDevice();
    }
};

bool withItems(const benchmark::State &state)
{
    return state.range(1) == 1;
}

void BM_RepairSaveOverService(benchmark::State &state)
{
    const bool attached = withItems(state);
    Backend *b = handheldbench::perBackend<Backend>(state);
    if (!b)
        return;
    EntryState e = entry();
    QList<handheld::maintenance::EntryItem> sent;
    if (attached) {
        sent = items();
        for (const auto &item : std::as_const(sent))
            e.items.append({item.kind, {}, {}});
        e.photos = {u"IMG_1.png"_s, u"IMG_2.png"_s};
        e.voiceFile = u"Pocketa_Voice_Udr.wav"_s;
    }
    const QJsonObject body = handheld::maintenance::SaveRequest::toJson(e);
    const int before = b->device->requestCount();
    for (auto _ : state) {
        // As the device sends them: the file's bytes after the call's JSON.
        for (const auto &item : std::as_const(sent))
            b->device->call(QString::fromLatin1(handheld::maintenance::SaveRequest::itemCall),
                            {{u"kind"_s, item.kind}, {u"name"_s, item.fileName}}, item.bytes);
        const QJsonObject answer = b->device->call(
            QString::fromLatin1(handheld::maintenance::SaveRequest::repairCall), body);
        if (!answer.contains(u"ProfPC"_s))
            state.SkipWithError("the save was refused");
    }
    handheldbench::countRoundTrips(state, *b->device, before);
}
BENCHMARK(BM_RepairSaveOverService)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RepairSaveFloor(benchmark::State &state)
{
    Backend *b = handheldbench::perBackend<Backend>(state);
    if (!b)
        return;
    EntryState e = entry();
    if (withItems(state))
        e.items = items();
    const handheld::maintenance::EntryRecord::Issue noIssue = [](const auto &) {
        return QJsonObject();
    };
    for (auto _ : state)
        handheld::maintenance::RepairSave(*b->served.connection, {1, u"Novak"_s, u"Jan Novák"_s},
                                          QDateTime(QDate(2026, 12, 20), QTime(17, 0)))
            .save(e, noIssue);
}
BENCHMARK(BM_RepairSaveFloor)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return handheldbench::runHandheldBenchmarks<QCoreApplication>(argc, argv);
}
