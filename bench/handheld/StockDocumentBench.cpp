// A 100-row receipt saved by the device ("ULOŽIT": the lock check and the
// one request that carries the document) through the service, on SQLite and,
// with the PostgreSQL server of VELMARIS_TEST_PG, on PostgreSQL (first
// argument 0 and 1), each beside its floor from the same run: one request
// carrying the same document over the same TLS connection, and the SQL the
// service runs for it applied directly in one transaction. The requests per
// saved document are counted in the output ("round_trips").
#include "ServedBenchDatabase.h"
#include "StockSeed.h"
#include "TwinCheck.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/StockDocument.h"
#include "handheld/shell/HandheldUser.h"
#include "handheld/stock/StockDocumentSave.h"
#include "handheld/stock/TDMsklad.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace {

constexpr int documentRows = 100;

QString material(int i)
{
    // Pads the number to three digits, so 7 gives B007 and the rows run from B000 to B099. The
    // seed, the receipt and the floor all take their codes from here and so meet the same
    // materials.
    return u"B%1"_s.arg(i, 3, 10, QChar(u'0'));
}

// The set-up both benches share through perBackend(), which needs the member served and a
// constructor taking the backend. The device is declared after served, so it is destroyed before
// the server it is connected to.
struct Backend
{
    handheldbench::ServedBenchDatabase served;
    std::unique_ptr<handheld::remote::RemoteDatabase> device;
    // Kept here rather than in the bench function because the library may call that function
    // several times; the numbers go on rising and none is used twice.
    qint64 floorNumber = 1000000; // apart from the counter's numbers

    explicit Backend(core::db::Backend backend)
        : served(backend, [](core::db::Connection &c) {
            // The stock tables come first, then each material of the receipt with a zero quantity,
            // both in the catalogue and in store S2, which the receipt names.
            handheldtest::seedStockDatabase(c);
            for (int i = 0; i < documentRows; ++i) {
                c.exec(u"INSERT INTO MatCis (KodMat, NazevMat, Mnozstvi) VALUES (?, ?, 0)"_s,
                       {material(i), u"Materiál %1"_s.arg(i)});
                c.exec(u"INSERT INTO SkladStav (KodMat, CisSklad, Mnozstvi) VALUES (?, 'S2', 0)"_s,
                       {material(i)});
            }
        })
    {
        // Leaves the device null when the backend is not there; perBackend() then skips the case
        // before anything uses it.
        if (!served.server)
            return;
        device = served.novaksDevice();
    }
};

// The one source of the receipt's figures: the program's bench copies its rows into the dataset,
// the floor sends it as JSON. Its total is 100 rows x 2 pieces x 12.5 = 2500, which the floor's
// SQL writes as 25000000, in ten-thousandths. A change here must be carried into the constants of
// that SQL.
handheld::remote::StockDocument receiptDocument(const QDate &today)
{
    handheld::remote::StockDocument document;
    document.header.zn = u"P"_s;
    document.header.drP = u"PR"_s;
    document.header.sklad = u"S2"_s;
    document.header.datumPoh = today;
    for (int i = 0; i < documentRows; ++i) {
        handheld::remote::DocumentRow row;
        row.kodPol = material(i);
        row.quantity = 2;
        row.fakCena = row.cenaMJ = Money::fromString(u"12.5");
        document.rows << row;
    }
    return document;
}

// What the last receipt saved left, its number and the stock levels before
// and after aside (they grow with every iteration): its header's kind,
// store and totals and its rows in their order.
std::vector<std::string> receiptLeft(core::db::Connection &c, qint64 number)
{
    // One string per record with its values joined by tabs, the header first. The rows are sorted
    // by Por, since without an order the database could return equal receipts differently.
    std::vector<std::string> left;
    for (const QString &read :
         {u"SELECT Zn, Sklad, DrP, SumFakCena, SumCenaMJ FROM SklDokH WHERE CDokl = ?"_s,
          u"SELECT Zn, Sklad, KodPol, Por, DrP, Prijem, FakCena, CenaMJ FROM SklDokR "
          "WHERE CDokl = ? ORDER BY Por"_s}) {
        QSqlQuery rows = c.exec(read, {number});
        while (rows.next()) {
            QStringList values;
            for (int i = 0; i < rows.record().count(); ++i)
                values << rows.value(i).toString();
            left.push_back(values.join(u'\t').toStdString());
        }
    }
    return left;
}

bool sameReceipt(benchmark::State &state, core::db::Connection &c, qint64 number)
{
    // The label holds the case's argument, so both benches use "receipt 0" on SQLite and "receipt
    // 1" on PostgreSQL, and each backend is compared with itself.
    return bench::sameAsTwin("receipt " + std::to_string(state.range(0)), receiptLeft(c, number));
}

// Both sides take the document's date from this fixed day, whenever the bench is run.
const core::FixedClock benchClock(QDateTime(QDate(2024, 3, 4), QTime(10, 0)));

void BM_ReceiptOfHundredRows(benchmark::State &state)
{
    Backend *b = handheldbench::perBackend<Backend>(state);
    if (!b)
        return;
    core::ScriptedPrompt prompt;
    const handheld::shell::HandheldUser user = handheldbench::novak();
    const handheld::stock::StockDocumentSave::Entry entry{u"S2"_s, {}, u"[PR] Příjem"_s,
                                                          {},      {}, {}};
    // Read after the login, so the requests that connected the device are not counted.
    const int before = b->device->requestCount();
    for (auto _ : state) {
        // Filling the dataset stands for what the user has already entered, so it stays out of the
        // time. Every round starts with a new dataset.
        state.PauseTiming();
        handheld::stock::TDMsklad dm;
        dm.kind = u"P"_s;
        dm.memSklDokR.open();
        for (const handheld::remote::DocumentRow &row : receiptDocument(benchClock.today()).rows) {
            dm.memSklDokR.append();
            dm.memSklDokR[u"KodMat"_s] = row.kodPol;
            dm.memSklDokR[u"Mnozstvi"_s] = row.quantity;
            dm.memSklDokR[u"CenaMJ"_s].setValue(row.cenaMJ);
            dm.memSklDokR.post();
        }
        state.ResumeTiming();
        handheld::stock::StockDocumentSave save(*b->device, prompt, benchClock, dm);
        handheld::stock::StockDocumentSave::Missing missing;
        // Nobody is there to answer the prompt, so a Yes is queued afresh for each round.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        // write() runs only once confirm() has agreed. If either fails, the prompt's last text
        // becomes the case's error.
        if (!save.confirm(entry, user, missing) || !save.write(entry, user))
            state.SkipWithError(prompt.lastText().toStdString().c_str());
    }
    handheldbench::countRoundTrips(state, *b->device, before);
    // The floor's receipts lie in the same table from 1000000 up, so the highest number below that
    // is the last one the service gave.
    const qint64 last =
        b->served.connection
            ->scalar(u"SELECT MAX(CDokl) FROM SklDokH WHERE CDokl < ?"_s, {qint64(1000000)})
            .toLongLong();
    if (!sameReceipt(state, *b->served.connection, last))
        state.SkipWithError("the receipt's rows differ from the floor's");
}
// Real time, because much of the work is done in the server process, which this process's CPU time
// would miss.
BENCHMARK(BM_ReceiptOfHundredRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReceiptOfHundredRowsFloor(benchmark::State &state)
{
    Backend *b = handheldbench::perBackend<Backend>(state);
    if (!b)
        return;
    auto &c = *b->served.connection;
    const QJsonObject body = receiptDocument(benchClock.today()).toJson();
    QStringList materials;
    for (int i = 0; i < documentRows; ++i)
        materials << material(i);
    // A hundred placeholders, "?, ?, ...", one for each value in materialValues.
    const QString inList = QStringList(documentRows, u"?"_s).join(u", "_s);
    // The columns the service reads.
    const QString catalogueRead =
        u"SELECT KodMat, NazevMat, Prijem, PrijemKc, Vydej, VydejKc, Cena, PocStav, PocStavKc, "
        "Mnozstvi, PoslPrijPC, DatPocPrij, MinLimit, MaxLimit, KritLimit, ObjDoba, Kategorie1, "
        "Kategorie2, JinyKodMat, Specifikace, SklUcet FROM MatCis WHERE KodMat IN ("_s;
    const QString stockRead =
        u"SELECT KodMat, CisSklad, Mnozstvi, Cena, PocStav, PocStavKc, Prijem, PrijemKc, Vydej, "
        "VydejKc, PrevodVyd, PrevodPrij, PrijemBezPrevodekKc, VydejBezPrevodekKc FROM SkladStav "
        "WHERE KodMat IN ("_s;
    const QVariantList materialValues(materials.cbegin(), materials.cend());
    // PostgreSQL locks the rows it reads until the commit. SQLite has no such clause; its write
    // transaction locks the whole database.
    const QString lock = c.backend() == core::db::Backend::Postgres ? u" FOR UPDATE"_s : QString();
    const QDateTime moved = benchClock.today().startOfDay();
    const int before = b->device->requestCount();
    for (auto _ : state) {
        // The network half of the floor: one request carrying the document's JSON. The SQL half
        // follows on the bench's own connection.
        b->device->call(u"hello"_s, body);
        const qint64 number = b->floorNumber++;
        c.beginTransaction();
        c.exec(
            u"SELECT JeInventura, JeInventuraSK, JeUzaverka, SledSkladLokace, CisSkladDokl, "
            "JeFIFO, PovolMinusStav, PodlimitMail, PodlimitMails, JeUcoSkl, AktUcoSklDokl FROM Param"_s);
        // The header is first written under the negated number, for instance -1000000, and gets
        // its final one in the later UPDATE. Both deletes clear whatever an unfinished save left
        // under that number.
        c.exec(u"DELETE FROM SklDokR WHERE CDokl = ?"_s, {-number});
        c.exec(u"DELETE FROM SklDokH WHERE CDokl = ?"_s, {-number});
        c.exec(u"INSERT INTO SklDokH (CDokl, Zn, Zapsal, Sklad, DrP, DatumPoh) "
               "VALUES (?, 'P', 'Novak', 'S2', 'PR', ?)"_s,
               {-number, moved});
        for (const QString &read : {catalogueRead, stockRead}) {
            // Closes the bracket that both reads leave open after IN. The empty loop fetches every
            // row, so the cost of reading them is counted.
            QSqlQuery rows = c.exec(read + inList + u')' + lock, materialValues);
            while (rows.next()) { }
        }
        c.exec(u"SELECT Cislo, Mail FROM CisSklad WHERE Cislo IN (?, ?)"_s, {u"S2"_s, QString()});
        c.scalar(u"SELECT CisSkladDokl FROM Param"_s);
        c.exec(u"UPDATE SklDokH SET CDokl = ?, SumFakCena = 25000000, SumCenaMJ = 25000000, "
               "Zapsal = 'Novak', DatCasFixace = ? WHERE CDokl = ?"_s,
               {number, QDateTime::currentDateTime(), -number});
        // Por counts from 1, the order receiptLeft() reads back. A row's value is 2 x 12.5 = 25,
        // written as 250000. The stock before and after are constants, which receiptLeft() does
        // not compare.
        for (int i = 0; i < documentRows; ++i) {
            c.exec(u"INSERT INTO SklDokR (CDokl, Zn, DatumPoh, Sklad, KodPol, Por, DrP, StavPred, "
                   "StavPo, Prijem, FakCena, CenaMJ, AktCenaPredFix) "
                   "VALUES (?, 'P', ?, 'S2', ?, ?, 'PR', 0, 2, 2, 125000, 125000, 0)"_s,
                   {number, moved, material(i), i + 1});
            c.exec(
                u"UPDATE SkladStav SET Prijem = Prijem + 2, PrijemKc = 250000, "
                "PrijemBezPrevodekKc = 250000, Mnozstvi = Mnozstvi + 2, Cena = 125000, "
                "JinyKodMat = '', Specifikace = '', DatPoslPoh = ? WHERE KodMat = ? AND CisSklad = 'S2'"_s,
                {moved, material(i)});
            c.exec(u"UPDATE MatCis SET Prijem = 2, PrijemKc = 250000, Mnozstvi = Mnozstvi + 2, "
                   "Cena = 125000 WHERE KodMat = ?"_s,
                   {material(i)});
        }
        // The floor pays for moving the document counter too, though its own numbers come from
        // floorNumber.
        c.exec(u"UPDATE Param SET CisSkladDokl = COALESCE(CisSkladDokl, 0) + 1"_s);
        c.commit();
    }
    handheldbench::countRoundTrips(state, *b->device, before);
    // floorNumber already points at the next receipt: after a single first round it is 1000001 and
    // the receipt written is 1000000.
    if (!sameReceipt(state, c, b->floorNumber - 1))
        state.SkipWithError("the floor's rows differ from the receipt's");
}
BENCHMARK(BM_ReceiptOfHundredRowsFloor)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // No window is shown, so QCoreApplication is enough. It outlives the release of the
    // connections and servers.
    return handheldbench::runHandheldBenchmarks<QCoreApplication>(argc, argv);
}
