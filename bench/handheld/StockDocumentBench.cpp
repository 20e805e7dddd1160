// A 100-row receipt written through the service by the device's writer, on
// SQLite and, with the PostgreSQL server of VELMARIS_TEST_PG, on PostgreSQL
// (first argument 0 and 1), each beside its floor from the same run: the
// document's own writes (its rows, their stock and catalogue rows) run in one
// transaction on the database itself.
#include "ServedBenchDatabase.h"
#include "StockSeed.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/stock/StockDocumentWriter.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace {

constexpr int documentRows = 100;

QString material(int i)
{
    return u"B%1"_s.arg(i, 3, 10, QChar(u'0'));
}

struct Backend
{
    handheldbench::ServedBenchDatabase served;
    std::unique_ptr<handheld::remote::RemoteDatabase> device;
    qint64 floorNumber = 1;

    explicit Backend(core::db::Backend backend)
        : served(backend, [](core::db::Connection &c) {
            handheldtest::seedStockDatabase(c);
            for (int i = 0; i < documentRows; ++i) {
                c.exec(u"INSERT INTO MatCis (KodMat, NazevMat, Mnozstvi) VALUES (?, ?, 0)"_s,
                       {material(i), u"Materiál %1"_s.arg(i)});
                c.exec(u"INSERT INTO SkladStav (KodMat, CisSklad, Mnozstvi) VALUES (?, 'S2', 0)"_s,
                       {material(i)});
            }
        })
    {
        if (!served.server)
            return;
        device = served.device();
        device->connectService();
        if (!device->login(u"Novak"_s, u"Heslo1"_s, {}).refused.isEmpty())
            qFatal("the login was refused");
    }
};

void BM_ReceiptOfHundredRows(benchmark::State &state)
{
    Backend *b = handheldbench::perBackend<Backend>(state);
    if (!b)
        return;
    core::ScriptedPrompt prompt;
    const core::FixedClock clock(QDateTime(QDate(2024, 3, 4), QTime(10, 0)));
    handheld::stock::DocumentHeader header;
    header.zn = u"P"_s;
    header.drP = u"PR"_s;
    header.sklad = u"S1"_s;
    header.datumPoh = clock.today();
    QList<handheld::stock::DocumentRow> rows;
    for (int i = 0; i < documentRows; ++i) {
        handheld::stock::DocumentRow row;
        row.kodPol = material(i);
        row.quantity = 2;
        row.fakCena = row.cenaMJ = Money::fromString(u"12.5");
        rows << row;
    }
    for (auto _ : state) {
        handheld::stock::StockDocumentWriter writer(*b->device, prompt, clock, u"Novak"_s);
        b->device->begin();
        if (!writer.write(header, rows).written)
            state.SkipWithError("not written");
        b->device->commit();
    }
}
BENCHMARK(BM_ReceiptOfHundredRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReceiptOfHundredRowsFloor(benchmark::State &state)
{
    Backend *b = handheldbench::perBackend<Backend>(state);
    if (!b)
        return;
    auto &c = *b->served.connection;
    for (auto _ : state) {
        const qint64 number = b->floorNumber++;
        c.beginTransaction();
        c.exec(u"INSERT INTO SklDokH (CDokl, Zn, Sklad, DrP) VALUES (?, 'P', 'S2', 'PR')"_s, {number});
        for (int i = 0; i < documentRows; ++i) {
            c.exec(u"INSERT INTO SklDokR (CDokl, Zn, Sklad, Por, KodPol, Prijem, CenaMJ) "
                   "VALUES (?, 'P', 'S2', ?, ?, 2, 125000)"_s,
                   {number, i + 1, material(i)});
            c.exec(u"UPDATE SkladStav SET Mnozstvi = Mnozstvi + 2, Prijem = Prijem + 2 "
                   "WHERE KodMat = ? AND CisSklad = 'S2'"_s,
                   {material(i)});
            c.exec(u"UPDATE MatCis SET Mnozstvi = Mnozstvi + 2 WHERE KodMat = ?"_s, {material(i)});
        }
        c.commit();
    }
}
BENCHMARK(BM_ReceiptOfHundredRowsFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    handheldbench::releasePerBackend();
    benchmark::Shutdown();
    return 0;
}
