// Figures of the handheld's remote database over TLS, each beside its floor
// from the same run: a login, the 10,000-machine list, and 50 devices at once.
#include "HandheldServer.h"

#include "core/db/Connection.h"
#include "core/login/PasswordHash.h"
#include "handheld/remote/RemoteDatabase.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;
using handheld::remote::RemoteDatabase;

namespace {

constexpr int machineCount = 10000;

struct Setup
{
    QTemporaryDir dir;
    core::db::ConnectionParams params;
    std::unique_ptr<core::db::Connection> connection;
    std::unique_ptr<handheldtest::HandheldServer> server;

    Setup()
    {
        params.database = dir.filePath(u"bench.sqlite"_s);
        connection = std::make_unique<core::db::Connection>(u"bench"_s);
        connection->open(params);
        handheldtest::seedHandheldDatabase(*connection);
        connection->beginTransaction();
        for (int i = 0; i < machineCount; ++i)
            connection->exec(u"INSERT INTO Stroje (EvidCislo, Nazev, JeMimoProvoz) VALUES (?, ?, ?)"_s,
                             {u"M%1"_s.arg(i, 5, 10, QChar(u'0')), u"Stroj %1"_s.arg(i), false});
        connection->commit();
        server = std::make_unique<handheldtest::HandheldServer>(params);
        if (!server->start())
            qFatal("the server did not start");
    }

    std::unique_ptr<RemoteDatabase> device() const
    {
        auto d = std::make_unique<RemoteDatabase>();
        d->setAddress(server->address());
        d->setCaFile(handheldtest::certificate().certificateFile);
        return d;
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

// Hello, login with the password check, logout: what a device does at start.
void BM_LoginOverTls(benchmark::State &state)
{
    for (auto _ : state) {
        auto device = setup().device();
        device->connectService();
        if (!device->login(u"Admin"_s, u"Heslo4"_s, {}).refused.isEmpty())
            state.SkipWithError("refused");
        device->disconnectService();
    }
}
BENCHMARK(BM_LoginOverTls)->Unit(benchmark::kMillisecond);

// Floor: the same user row read and its password checked on the database itself.
void BM_LoginFloor(benchmark::State &state)
{
    for (auto _ : state) {
        QSqlQuery row = setup().connection->exec(
            u"SELECT HESLO, JeMobi, Blokace FROM Uis WHERE JMENOUIS = ?"_s, {u"Admin"_s});
        row.next();
        benchmark::DoNotOptimize(core::login::PasswordHash::verify(u"Heslo4"_s, row.value(0).toString()));
    }
}
BENCHMARK(BM_LoginFloor)->Unit(benchmark::kMillisecond);

void BM_MachineListOverTls(benchmark::State &state)
{
    auto device = setup().device();
    device->connectService();
    device->login(u"Admin"_s, u"Heslo4"_s, {});
    for (auto _ : state) {
        const auto rows = device->query(u"tblStroje"_s);
        if (rows.count() < machineCount)
            state.SkipWithError("rows missing");
    }
}
BENCHMARK(BM_MachineListOverTls)->Unit(benchmark::kMillisecond);

// Floor: the list's query read whole on the database itself.
void BM_MachineListFloor(benchmark::State &state)
{
    for (auto _ : state) {
        QSqlQuery rows = setup().connection->exec(
            u"SELECT EvidCislo, Nazev, JineEvidCislo, Poznamka, JeStop, JeVystraha, NaklStredisko, "
            "BodOdstavky, Umisteni, Utvar, JeNastroj, Riziko, Typ1, Typ2, Typ3, Typ4, ZodOsobaStroj, "
            "ZodOsobaSafety, SkMod, CenaProstoje, Diagnostika, TypOdectu, StavDg, DatZapDg, "
            "DatCasOdectu, KodStav, Stav, DatCasPoh, PripojenK, ID, ParentID FROM Stroje "
            "WHERE JeMimoProvoz = ? ORDER BY EvidCislo"_s,
            {false});
        int n = 0;
        while (rows.next()) {
            for (int i = 0; i < 31; ++i)
                benchmark::DoNotOptimize(rows.value(i));
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_MachineListFloor)->Unit(benchmark::kMillisecond);

// 50 devices, each logged in on its own thread, read the installation's
// parameters ten times at once.
void BM_FiftySessions(benchmark::State &state)
{
    constexpr int devices = 50;
    for (auto _ : state) {
        std::vector<std::unique_ptr<QThread>> threads;
        std::atomic<int> failed{0};
        for (int i = 0; i < devices; ++i) {
            threads.emplace_back(QThread::create([&failed] {
                try {
                    auto device = setup().device();
                    device->connectService();
                    device->login(u"Novak"_s, u"Heslo1"_s, {});
                    for (int q = 0; q < 10; ++q)
                        device->query(u"tblParam"_s);
                    device->disconnectService();
                } catch (...) {
                    ++failed;
                }
            }));
            threads.back()->start();
        }
        for (auto &thread : threads)
            thread->wait();
        if (failed > 0)
            state.SkipWithError("a device failed");
    }
}
BENCHMARK(BM_FiftySessions)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    setup();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
