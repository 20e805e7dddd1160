/*
 * Builds the stock tables and their seed rows before each test and gives the tests helpers for
 * reading values, changing settings and adding issues. SetUp creates the tables first, since the
 * inserts after it need them. Tests that work through the data modules call makeModules
 * afterwards, because the login it makes uses user 5, seeded by SetUp. TearDown releases those
 * modules before the base fixture finishes. whileHolding stands apart: it sets a second connection
 * on its own thread against the caller's open transaction.
 */
#include "StockDatabase.h"

#include "StockRows.h"

#include "core/data/DatasetFilter.h"
#include "core/db/Dialect.h"
#include "core/modules/CoreModules.h"
#include "core/modules/TDM.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "stock/TemporaryNumber.h"

#include <QThread>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stocktest {

void StockDatabaseTest::SetUp()
{
    DatabaseTest::SetUp();
    // A skip inside the base SetUp ends just that function, so it has to be asked about here
    // before the database is used.
    if (IsSkipped())
        return;
    createTables({u"Param"_s,          u"Uis"_s,         u"UisParam"_s,        u"CisSklad"_s,
                  u"SkladRights"_s,    u"CisSklUmist"_s, u"MatCis"_s,          u"SkladStav"_s,
                  u"SkladStavUmist"_s, u"SklDokH"_s,     u"SklDokR"_s,         u"DruhyPoh"_s,
                  u"DrPohUct"_s,       u"CisDimenze"_s,  u"DokumentySklDok"_s, u"Mail"_s,
                  u"Eparam"_s,         u"Partneri"_s,    u"Stroje"_s,          u"NaklStrediska"_s,
                  u"Pracovnici"_s,     u"Soucasti"_s,    u"Hlaseni"_s,         u"CisMJ"_s});
    insertRow(u"Param"_s, {{u"AdrKod"_s, u"K1"_s}, {u"CisSkladDokl"_s, 500}});
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 5},
               {u"JMENOUIS"_s, u"NOVAK"_s},
               {u"TypUIS"_s, 2},
               {u"CELEJMENO"_s, u"Jan Novák"_s},
               {u"Tel"_s, u"123"_s}});
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 1},
               {u"JMENOUIS"_s, u"SPRAVCE"_s},
               {u"TypUIS"_s, 1},
               {u"CELEJMENO"_s, u"Správce"_s}});
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 5}});
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 1}});
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}});
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"03"_s}, {u"Nazev"_s, u"Dílna"_s}});
    insertRow(u"SkladRights"_s, {{u"CisSklad"_s, u"01"_s}, {u"KodUIS"_s, 5}});
    // The catalogue quantity 50 is the sum of the two LOZ stock rows below, 30 in "01" and 20 in
    // "03"; change them together.
    QVariantMap bearing = materialRow(u"LOZ"_s, u"Ložisko"_s, 50, 12, 45.0);
    bearing.insert(u"JinyKodMat"_s, u"B-6204"_s);
    insertRow(u"MatCis"_s, bearing);
    insertRow(u"MatCis"_s, materialRow(u"SRB"_s, u"Šroub"_s, 0, 2, 0.0));
    insertRow(u"SkladStav"_s, stockRow(u"LOZ"_s, u"01"_s, 30, 12));
    insertRow(u"SkladStav"_s, stockRow(u"LOZ"_s, u"03"_s, 20, 11));
    insertRow(u"DruhyPoh"_s,
              {{u"Zn"_s, u"V"_s},
               {u"DrP"_s, u"V1"_s},
               {u"NazevDrP"_s, u"Spotřeba"_s},
               {u"Dim1"_s, u"L1"_s},
               {u"NaklStred"_s, u"NS1"_s}});
    insertRow(u"DruhyPoh"_s,
              {{u"Zn"_s, u"V"_s}, {u"DrP"_s, u"V2"_s}, {u"NazevDrP"_s, u"Prodej"_s}});
    insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"P"_s}, {u"DrP"_s, u"P1"_s}, {u"NazevDrP"_s, u"Nákup"_s}});
}

void StockDatabaseTest::TearDown()
{
    // The modules were built over db(), so they go before the base teardown. Resetting is harmless
    // in a test that never called makeModules.
    modules.reset();
    DatabaseTest::TearDown();
}

void StockDatabaseTest::makeModules()
{
    // The context receives the addresses of the fixture's clock, shellValues and listing. The
    // modules member is declared after them in the class, so it is destroyed first.
    modules = std::make_unique<core::data::DataModules>(core::data::DataContext{
        db(), prompt, core::data::DatasetFilter::compiler(db().dialect(), clock),
        core::schema::findTable, &clock, &shellValues, &listing});
    core::modules::registerCoreModules(*modules);
    modules->get<core::modules::TDM>().copyLoggedUser(5);
}

void StockDatabaseTest::createTables(const QStringList &tables)
{
    core::log::VypisLog log;
    for (const QString &name : tables) {
        const core::schema::TableDef *def = core::schema::findTable(name);
        // An unknown name ends the method here, with the name in the failure message, before the
        // null definition is dereferenced.
        ASSERT_NE(def, nullptr) << name.toStdString();
        core::schema::TableDesigner(db(), *def, core::schema::allTables(), log).makeTable();
    }
}

// Writes the name as the dialect of the backend under test spells identifiers, so one statement
// text serves each backend.
QString StockDatabaseTest::column(const QString &name) const
{
    return core::db::Dialect::of(GetParam()).identifier(name);
}

QVariant StockDatabaseTest::value(const QString &sql, const QVariantList &values)
{
    return db().scalar(sql, values);
}

Money StockDatabaseTest::money(const QString &sql, const QVariantList &values)
{
    return Money::fromSqlValue(value(sql, values));
}

void StockDatabaseTest::setParam(const QString &field, const QVariant &value)
{
    // There is no WHERE, which relies on the single Param row from SetUp. The field name cannot be
    // a bound value and is put into the text; the value itself is bound.
    db().exec(u"UPDATE Param SET %1 = ?"_s.arg(column(field)), {value});
}

// Writes the header and its lines directly and leaves SkladStav alone, so the stock stays as
// seeded. Lines carry the header's CDokl, Zn and Sklad and are numbered from 1 in list order; an
// empty list gives a header alone.
qint64 StockDatabaseTest::addIssue(const QList<std::tuple<QString, double, Money>> &lines,
                                   const QString &store, int kodUis)
{
    const qint64 number = stock::temporaryNumberOf(kodUis);
    insertRow(u"SklDokH"_s,
              {{u"CDokl"_s, number},
               {u"Zn"_s, u"V"_s},
               {u"DrP"_s, u"V1"_s},
               {u"Sklad"_s, store},
               {u"DatumPoh"_s, QDateTime(QDate(2024, 3, 26), QTime())}});
    int por = 0;
    for (const auto &[material, quantity, price] : lines) {
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, number},
                   {u"Zn"_s, u"V"_s},
                   {u"Sklad"_s, store},
                   {u"KodPol"_s, material},
                   {u"Vydej"_s, quantity},
                   {u"CenaMJ"_s, price.toSqlValue()},
                   {u"Por"_s, ++por}});
    }
    return number;
}

StockDatabaseTest::SecondWriter
StockDatabaseTest::whileHolding(core::db::SaveScope &holding,
                                const std::function<qint64(core::db::Connection &)> &theirs)
{
    SecondWriter result;
    std::atomic<qint64> number = 0;
    std::atomic<bool> started = false;
    std::thread other([&] {
        core::db::Connection connection(u"other-workstation"_s);
        core::db::ConnectionParams params = testDatabase().params();
        // Much longer than the 300 ms pause below, so a blocked writer can wait for the commit
        // instead of giving up.
        params.busyTimeoutMs = 20000;
        connection.open(params);
        started = true;
        // An exception leaving a thread's function would terminate the process, so it is turned
        // into the result's error text.
        try {
            number = theirs(connection);
        } catch (const std::exception &error) {
            result.error = error.what();
        }
        connection.close();
    });
    // Waits for the second connection to be open, so that the time spent connecting does not count
    // in the 300 ms.
    while (!started)
        QThread::msleep(5);
    QThread::msleep(300);
    // The number is 0 until `theirs` returns, so `theirs` must answer a non-zero number. A caught
    // exception leaves 0 as well; read `waited` together with `error`.
    result.waited = number == 0;
    // The commit must precede the join: joined first, this thread would wait for a writer that is
    // itself waiting for this transaction.
    holding.commit();
    other.join();
    result.number = number;
    return result;
}

} // namespace stocktest
