// Figures of the handheld's remote database over TLS, each beside its floor
// from the same run: a login, the 10,000-machine list as read and as the
// machine screen loads it, and 50 devices at once.
// Argument 0 serves a SQLite file; 1 a database on the PostgreSQL server of
// VELMARIS_TEST_PG (skipped without it).
#include "ServedBenchDatabase.h"

#include "core/db/Connection.h"
#include "core/login/PasswordHash.h"
#include "handheld/maintenance/MachineList.h"
#include "handheld/maintenance/MachineListModel.h"
#include "handheld/remote/RemoteDatabase.h"

#include <QApplication>
#include <QSqlQuery>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;
using handheld::remote::RemoteDatabase;

namespace {

constexpr int machineCount = 10000;

struct Setup
{
    handheldbench::ServedBenchDatabase served;

    explicit Setup(core::db::Backend backend)
        : served(backend, [](core::db::Connection &c) {
            c.beginTransaction();
            for (int i = 0; i < machineCount; ++i)
                c.exec(u"INSERT INTO Stroje (EvidCislo, Nazev, JeMimoProvoz) VALUES (?, ?, ?)"_s,
                       {u"M%1"_s.arg(i, 5, 10, QChar(u'0')), u"Stroj %1"_s.arg(i), false});
            c.commit();
        })
    {
    }

    std::unique_ptr<RemoteDatabase> device() const { return served.device(); }
    // A device logged in as the administrator, who sees every machine.
    std::unique_ptr<RemoteDatabase> administrator() const
    {
        auto device = served.device();
        device->connectService();
        device->login(u"Admin"_s, u"Heslo4"_s, {});
        return device;
    }
};

// The setup of the case's backend; null (the case skipped) without its server.
Setup *setup(benchmark::State &state)
{
    return handheldbench::perBackend<Setup>(state);
}

// Hello, login with the password check, logout: what a device does at start.
void BM_LoginOverTls(benchmark::State &state)
{
    Setup *s = setup(state);
    if (!s)
        return;
    for (auto _ : state) {
        auto device = s->device();
        device->connectService();
        if (!device->login(u"Admin"_s, u"Heslo4"_s, {}).refused.isEmpty())
            state.SkipWithError("refused");
        device->disconnectService();
    }
}
BENCHMARK(BM_LoginOverTls)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Floor: the same user row read and its password checked on the database itself.
void BM_LoginFloor(benchmark::State &state)
{
    Setup *s = setup(state);
    if (!s)
        return;
    for (auto _ : state) {
        QSqlQuery row = s->served.connection->exec(
            u"SELECT HESLO, JeMobi, Blokace FROM Uis WHERE JMENOUIS = ?"_s, {u"Admin"_s});
        row.next();
        benchmark::DoNotOptimize(core::login::PasswordHash::verify(u"Heslo4"_s, row.value(0).toString()));
    }
}
BENCHMARK(BM_LoginFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MachineListOverTls(benchmark::State &state)
{
    Setup *s = setup(state);
    if (!s)
        return;
    auto device = s->administrator();
    for (auto _ : state) {
        const auto rows = device->query(u"tblStroje"_s);
        if (rows.count() < machineCount)
            state.SkipWithError("rows missing");
    }
}
BENCHMARK(BM_MachineListOverTls)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The machine screen's load: the list read again over the service and shown
// through its model. Its floor is BM_MachineListOverTls, the rows alone.
void BM_MachineListLoad(benchmark::State &state)
{
    Setup *s = setup(state);
    if (!s)
        return;
    auto device = s->administrator();
    handheld::maintenance::MachineList list(*device);
    handheld::maintenance::MachineListModel model(list);
    for (auto _ : state) {
        list.refresh();
        if (model.rowCount() < machineCount)
            state.SkipWithError("rows missing");
    }
}
BENCHMARK(BM_MachineListLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Floor: the list's query read whole on the database itself.
void BM_MachineListFloor(benchmark::State &state)
{
    Setup *s = setup(state);
    if (!s)
        return;
    for (auto _ : state) {
        QSqlQuery rows = s->served.connection->exec(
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
BENCHMARK(BM_MachineListFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 50 devices, each logged in on its own thread, read the installation's
// parameters ten times at once.
void BM_FiftySessions(benchmark::State &state)
{
    constexpr int devices = 50;
    Setup *s = setup(state);
    if (!s)
        return;
    for (auto _ : state) {
        std::vector<std::unique_ptr<QThread>> threads;
        std::atomic<int> failed{0};
        for (int i = 0; i < devices; ++i) {
            threads.emplace_back(QThread::create([&failed, s] {
                try {
                    auto device = s->device();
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
BENCHMARK(BM_FiftySessions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The tree view's figures need widgets, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return handheldbench::runHandheldBenchmarks<QApplication>(argc, argv);
}
