#include "ClosingDatabase.h"

#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "stock/closing/CatalogueSums.h"
#include "stock/closing/CatalogueZeroing.h"
#include "stock/closing/OrderDates.h"
#include "stock/closing/UnfinishedDocuments.h"

#include <functional>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace closingtest {
namespace {

// The catalogue and store rows of each case are its own: the fixture's
// materials are gone.
class CatalogueRepairsTest : public ClosingDatabaseTest
{
protected:
    void SetUp() override
    {
        ClosingDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"ObjR"_s, u"PoptH"_s, u"PoptR"_s, u"Login"_s});
        db().exec(u"DELETE FROM MatCis"_s);
        db().exec(u"DELETE FROM SkladStav"_s);
    }

    struct Material
    {
        QString code;
        double quantity;
        double price;
        double receipts = 0;
        double receiptValue = 0;
    };
    void addMaterial(const Material &m)
    {
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, m.code},
                   {u"NazevMat"_s, m.code},
                   {u"Mnozstvi"_s, m.quantity},
                   {u"Cena"_s, Money::fromDouble(m.price).toSqlValue()},
                   {u"Prijem"_s, m.receipts},
                   {u"PrijemKc"_s, Money::fromDouble(m.receiptValue).toSqlValue()},
                   {u"Vydej"_s, 0.0},
                   {u"VydejKc"_s, 0}});
    }
    struct Store
    {
        QString code;
        QString store;
        double quantity;
        double price;
        double receipts = 0;
        double receiptValue = 0;
        double issues = 0;
        double transfersIn = 0;
        double transfersOut = 0;
    };
    void addStore(const Store &s)
    {
        insertRow(u"SkladStav"_s,
                  {{u"KodMat"_s, s.code},
                   {u"CisSklad"_s, s.store},
                   {u"Mnozstvi"_s, s.quantity},
                   {u"Cena"_s, Money::fromDouble(s.price).toSqlValue()},
                   {u"Prijem"_s, s.receipts},
                   {u"PrijemKc"_s, Money::fromDouble(s.receiptValue).toSqlValue()},
                   {u"Vydej"_s, s.issues},
                   {u"VydejKc"_s, 0},
                   {u"PrevodPrij"_s, s.transfersIn},
                   {u"PrevodVyd"_s, s.transfersOut},
                   {u"Umisteni"_s, u"A1"_s}});
    }

    // An issue of 1 at 11 from "03" and a transfer of 5 at 11 from "01" to "03".
    void addIssueIn03()
    {
        addLine({.number = 101,
                 .zn = u"V"_s,
                 .material = u"LOZ"_s,
                 .quantity = 1,
                 .price = Money::fromWhole(11),
                 .store = u"03"_s});
        addLine({.number = 102,
                 .zn = u"M"_s,
                 .material = u"LOZ"_s,
                 .quantity = 5,
                 .price = Money::fromWhole(11),
                 .target = u"03"_s});
    }

    QStringList sum(bool rebuild = false)
    {
        stock::closing::CatalogueSums sums(db(), progress);
        sums.setRebuildStoreRows(rebuild);
        return sums.run();
    }

    stock::closing::ClosingProgress progress;
};

TEST_P(CatalogueRepairsTest, StoreRowsWithoutTheirMaterialAreListed)
{
    addMaterial({u"LOZ"_s, 30, 12});
    addStore({u"LOZ"_s, u"01"_s, 30, 12});
    stock::closing::CatalogueSums sums(db(), progress);
    EXPECT_TRUE(sums.missingMaterials().isEmpty());
    addStore({u"XYZ"_s, u"03"_s, 2.5, 1});
    EXPECT_EQ(sums.missingMaterials(),
              QStringList{u"Položka XYZ na místním skladu 03 se stavem 2.5 na umístění A1 nemá "
                          u"větu v hlavním číselníku. Doplňte!"_s});
}

TEST_P(CatalogueRepairsTest, TheCatalogueTakesTheStoresSums)
{
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        QStringList log;
        QStringList rows; // KodMat|Mnozstvi|Cena|Prijem|PrijemKc|Vydej|VydejKc in ten-thousandths
    };
    const auto twoStores = [this](double first, double second) {
        addStore({u"LOZ"_s, u"01"_s, first, 12, first});
        addStore({u"LOZ"_s, u"03"_s, second, 11, second});
    };
    const Case cases[] = {
        {"store rows of 3 and 4 under a catalogue of 5",
         [&] {
             addMaterial({u"LOZ"_s, 5, 12, 7});
             twoStores(3, 4);
         },
         {u"U položky LOZ změněno množství z : 5 na : 7 dle stavu v SkladStav"_s},
         {u"LOZ|7|114286|7|0|0|0"_s}},
        {"a price of 0 takes the weighted price",
         [&] {
             addMaterial({u"LOZ"_s, 50, 0, 50});
             twoStores(30, 20);
         },
         {u"U položky LOZ změna ceny z 0  na : 11.6"_s},
         {u"LOZ|50|116000|50|0|0|0"_s}},
        {"receipts off by 0.3 change nothing",
         [&] {
             addMaterial({u"LOZ"_s, 50, 11.6, 50.3});
             twoStores(30, 20);
         },
         {},
         {u"LOZ|50|116000|50.3|0|0|0"_s}},
        {"receipts off by 0.6 are corrected",
         [&] {
             addMaterial({u"LOZ"_s, 50, 11, 50.6});
             twoStores(30, 20);
         },
         {u"U položky LOZ změna údajů o příjmu a výdeji"_s},
         {u"LOZ|50|116000|50|0|0|0"_s}},
        {"the documents' values without transfers",
         [&] {
             addMaterial({u"LOZ"_s, 50, 11.6, 50});
             twoStores(30, 20);
             addLine({100, u"P"_s, u"LOZ"_s, 2, Money::fromDouble(12.5)});
             addIssueIn03();
         },
         {u"U položky LOZ změna údajů o příjmu a výdeji"_s},
         {u"LOZ|50|116000|50|250000|0|110000"_s}},
        {"a material without store rows",
         [&] {
             addMaterial({u"SRB"_s, 0, 12});
             addMaterial({u"MAT"_s, -2, 0});
         },
         {u"U položky SRB změněno množství z : 0 na 0 z důvodu nenalezení položky v místních "
          u"skladech"_s},
         {u"MAT|-2|0|0|0|0|0"_s, u"SRB|0|0|0|0|0|0"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM MatCis"_s);
        db().exec(u"DELETE FROM SkladStav"_s);
        db().exec(u"DELETE FROM SklDokR"_s);
        c.arrange();
        EXPECT_EQ(sum(), c.log);
        EXPECT_EQ(rowsOf(u"(SELECT KodMat, Mnozstvi, Cena, Prijem, PrijemKc, Vydej, VydejKc "
                         u"FROM MatCis) x"_s,
                         u"1"_s),
                  c.rows);
        // A second run finds nothing more to do.
        EXPECT_EQ(sum(), QStringList());
    }
}

TEST_P(CatalogueRepairsTest, StoreRowsCarryTheirDocumentsValuesWithoutTransfers)
{
    addMaterial({u"LOZ"_s, 50, 11.6, 50});
    addStore({u"LOZ"_s, u"01"_s, 30, 12, 30});
    addStore({u"LOZ"_s, u"03"_s, 20, 11, 20});
    addLine({100, u"P"_s, u"LOZ"_s, 2, Money::fromDouble(12.5)});
    addIssueIn03();
    sum();
    EXPECT_EQ(rowsOf(u"(SELECT CisSklad, PrijemBezPrevodekKc, VydejBezPrevodekKc FROM "
                     u"SkladStav) x"_s,
                     u"1"_s),
              (QStringList{u"01|250000|0"_s, u"03|0|110000"_s}));
}

TEST_P(CatalogueRepairsTest, OneInstallationRebuildsTheStoreRowsFromTheirDocuments)
{
    addMaterial({u"LOZ"_s, 3, 12, 5});
    // "01": 9 against 4 received, 1 issued and 1 transferred to "03".
    addStore({u"LOZ"_s, u"01"_s, 9, 12, 4, 50});
    // "03" agrees with its one transfer in, whatever its price says.
    addStore({u"LOZ"_s, u"03"_s, 1, 99, 1, 0, 0, 1});
    addLine({100, u"P"_s, u"LOZ"_s, 4, Money::fromDouble(12.5)});
    addLine({101, u"V"_s, u"LOZ"_s, 1, Money::fromWhole(10)});
    addLine({.number = 102,
             .zn = u"M"_s,
             .material = u"LOZ"_s,
             .quantity = 1,
             .price = Money::fromWhole(10),
             .target = u"03"_s});
    db().exec(u"UPDATE SklDokR SET StavPred = 7, StavPo = 99"_s);
    // "SRB" received and issued 2: no movement left to price it by.
    addMaterial({u"SRB"_s, 5, 7, 0});
    addStore({u"SRB"_s, u"01"_s, 5, 7});
    addLine({103, u"P"_s, u"SRB"_s, 2, Money::fromWhole(3)});
    addLine({104, u"V"_s, u"SRB"_s, 2, Money::fromWhole(3)});

    const QStringList log = sum(true);
    const QString rule(67, u'=');
    EXPECT_EQ(log.mid(0, 6),
              (QStringList{rule, u"U položky LOZ [01] změněno množství z : 9 na : 2 dle SklDokR"_s,
                           u"U položky LOZ [01] změna Vydej z : 0 na : 2 dle SklDokR"_s,
                           u"U položky LOZ [01] změna VydejKc z : 0 na : 20 dle SklDokR"_s,
                           u"U položky LOZ [01] změna PrevodV z : 0 na : 1 dle SklDokR"_s,
                           u"U položky LOZ [01] změna Cena z : 12 na : 15 dle SklDokR"_s}))
        << log.join(u'\n').toStdString();
    EXPECT_EQ(log.filter(u"[03]"_s), QStringList());
    EXPECT_TRUE(log.contains(u"U položky SRB [01] změněno množství z : 5 na : 0 dle SklDokR"_s));
    EXPECT_TRUE(log.filter(u"SRB [01] změna Cena"_s).isEmpty());
    EXPECT_EQ(rowsOf(u"(SELECT KodMat, CisSklad, Mnozstvi, Cena, Prijem, Vydej, VydejKc, "
                     u"PrevodVyd, PrevodPrij FROM SkladStav) x"_s,
                     u"1, 2"_s),
              (QStringList{u"LOZ|01|2|150000|4|2|200000|1|0"_s, u"LOZ|03|1|990000|1|0|0|0|1"_s,
                           u"SRB|01|0|70000|2|2|60000|0|0"_s}));
    // The stock before and after each row chained from the first one's.
    EXPECT_EQ(
        rowsOf(u"(SELECT CDokl, StavPred, StavPo FROM SklDokR) x"_s, u"1"_s),
        (QStringList{u"100|7|11"_s, u"101|11|10"_s, u"102|10|9"_s, u"103|0|2"_s, u"104|2|0"_s}));
}

TEST_P(CatalogueRepairsTest, EscRollsTheSumBackWhole)
{
    for (int i = 0; i < 300; ++i)
        addMaterial({u"M%1"_s.arg(i, 3, 10, QChar(u'0')), 0, 5});
    progress.stopRequested = [] { return true; };
    EXPECT_THROW(sum(), stock::closing::ClosingStopped);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM MatCis WHERE Cena = 0"_s).toInt(), 0);
}

// A failure at any step of the sum leaves catalogue, store rows and document
// rows as they were.
TEST_P(CatalogueRepairsTest, AFailureAtAnyStepOfTheSumLeavesEveryRow)
{
    using Step = stock::closing::CatalogueSums::Step;
    addMaterial({u"LOZ"_s, 5, 12, 5});
    addStore({u"LOZ"_s, u"01"_s, 9, 12, 4, 50});
    addLine({100, u"P"_s, u"LOZ"_s, 4, Money::fromDouble(12.5)});
    addLine({101, u"V"_s, u"LOZ"_s, 1, Money::fromWhole(10)});
    db().exec(u"UPDATE SklDokR SET StavPred = 7, StavPo = 99"_s);
    const auto everyRow = [this] {
        return rowsOf(u"MatCis"_s, u"KodMat"_s) + rowsOf(u"SkladStav"_s, u"KodMat, CisSklad"_s)
            + rowsOf(u"SklDokR"_s, u"CDokl"_s);
    };
    const QStringList before = everyRow();
    const auto sumFailingAt = [&](std::optional<Step> failing) {
        stock::closing::CatalogueSums sums(db(), progress);
        sums.setRebuildStoreRows(true);
        sums.setStepHook([failing](Step step) {
            if (step == failing)
                throw std::runtime_error("injected");
        });
        return sums.run();
    };
    for (const Step step : {Step::ReadRows, Step::SumMaterials, Step::StoreRows, Step::DocumentRows,
                            Step::CatalogueRows, Step::Commit}) {
        SCOPED_TRACE(int(step));
        EXPECT_THROW(sumFailingAt(step), std::runtime_error);
        EXPECT_EQ(everyRow(), before);
    }
    EXPECT_FALSE(sumFailingAt(std::nullopt).isEmpty());
    EXPECT_EQ(value(u"SELECT Mnozstvi FROM SkladStav"_s).toDouble(), 3.0);
    EXPECT_EQ(value(u"SELECT Mnozstvi FROM MatCis"_s).toDouble(), 3.0);
    EXPECT_EQ(value(u"SELECT StavPo FROM SklDokR WHERE CDokl = 100"_s).toDouble(), 11.0);
}

TEST_P(CatalogueRepairsTest, LastOrderDatesTakeTheLatestIssueWhateverTheHeadsOrder)
{
    addMaterial({u"LOZ"_s, 0, 0});
    addMaterial({u"SRB"_s, 0, 0});
    const QDateTime june(QDate(2024, 6, 1), QTime(0, 0));
    db().exec(u"UPDATE MatCis SET DatPopt = ? WHERE KodMat = 'SRB'"_s, {june});
    int number = 0;
    for (const QDate &issued : {QDate(2024, 3, 3), QDate(2024, 1, 10), QDate(2024, 5, 5)}) {
        ++number;
        insertRow(
            u"ObjH"_s,
            {{u"CisObj"_s, number}, {u"Partner"_s, 1}, {u"DatVyst"_s, QDateTime(issued, {})}});
        insertRow(
            u"ObjR"_s,
            {{u"CisObj"_s, number}, {u"Por"_s, 1}, {u"KodMat"_s, u"LOZ"_s}, {u"Mnozstvi"_s, 1.0}});
    }
    insertRow(u"ObjR"_s,
              {{u"CisObj"_s, 1}, {u"Por"_s, 2}, {u"KodMat"_s, u"NEZNAM"_s}, {u"Mnozstvi"_s, 1.0}});
    insertRow(
        u"PoptH"_s,
        {{u"CisPopt"_s, 1}, {u"Partner"_s, 1}, {u"DatVyst"_s, QDateTime(QDate(2024, 2, 1), {})}});
    insertRow(u"PoptR"_s,
              {{u"CisPopt"_s, 1}, {u"Por"_s, 1}, {u"KodMat"_s, u"SRB"_s}, {u"Mnozstvi"_s, 1.0}});
    insertRow(u"PoptR"_s,
              {{u"CisPopt"_s, 1}, {u"Por"_s, 2}, {u"KodMat"_s, u"LOZ"_s}, {u"Mnozstvi"_s, 1.0}});

    EXPECT_EQ(stock::closing::OrderDates(db()).run(), 1);
    EXPECT_EQ(value(u"SELECT DatObj FROM MatCis WHERE KodMat = 'LOZ'"_s).toDateTime(),
              QDateTime(QDate(2024, 5, 5), {}));
    EXPECT_EQ(value(u"SELECT DatPopt FROM MatCis WHERE KodMat = 'LOZ'"_s).toDateTime(),
              QDateTime(QDate(2024, 2, 1), {}));
    // A later enquiry date stays; an unordered material keeps no date.
    EXPECT_EQ(value(u"SELECT DatPopt FROM MatCis WHERE KodMat = 'SRB'"_s).toDateTime(), june);
    EXPECT_TRUE(value(u"SELECT DatObj FROM MatCis WHERE KodMat = 'SRB'"_s).isNull());
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM MatCis"_s).toInt(), 2);
    // Run again: nothing later to take.
    EXPECT_EQ(stock::closing::OrderDates(db()).run(), 0);
}

TEST_P(CatalogueRepairsTest, OnlyUnfinishedDocumentsOfUsersNoLongerAtWorkAreDeleted)
{
    const QDateTime yesterday(QDate(2024, 3, 25), QTime(7, 0));
    // NOVAK (5) logged out yesterday; the administrator (1) is logged in.
    insertRow(u"Login"_s,
              {{u"UIS"_s, 5}, {u"Od"_s, yesterday}, {u"Do"_s, yesterday.addSecs(3600)}});
    insertRow(u"Login"_s,
              {{u"UIS"_s, 1},
               {u"Od"_s, yesterday.addDays(-1)},
               {u"Do"_s, yesterday.addDays(-1).addSecs(60)}});
    insertRow(u"Login"_s, {{u"UIS"_s, 1}, {u"Od"_s, yesterday}});
    const QDateTime created(QDate(2024, 3, 20), QTime(8, 0));
    struct Case
    {
        qint64 number;
        const char *creator;
        const char *written;
        bool fixed;
        bool deleted;
    };
    const Case cases[] = {
        {999999999 + 5, "NOVAK", "", false, true},    // NOVAK's temporary number
        {999999999 + 1, "SPRAVCE", "", false, false}, // the administrator's, still logged in
        {999999999 + 7, "NIKDO", "", false, false},   // a user who never logged in
        {999999999, "NOVAK", "", false, false},       // no one's number
        {123, "NOVAK", "", false, true},              // unfinished, its creator gone
        {124, "SPRAVCE", "", false, false},           // its creator at work
        {125, "NOVAK", "NOVAK", false, false},        // written
        {126, "NOVAK", "", true, false},              // fixed
    };
    for (const Case &c : cases) {
        QVariantMap head{{u"CDokl"_s, c.number},
                         {u"Zn"_s, u"V"_s},
                         {u"Sklad"_s, u"01"_s},
                         {u"CreateUIS"_s, QString::fromLatin1(c.creator)},
                         {u"DatCasCreate"_s, created}};
        if (*c.written)
            head.insert(u"Zapsal"_s, QString::fromLatin1(c.written));
        if (c.fixed)
            head.insert(u"DatCasFixace"_s, created);
        insertRow(u"SklDokH"_s, head);
        addLine({c.number, u"V"_s, u"LOZ"_s, 1, Money::fromWhole(1)});
    }
    const QStringList log = stock::closing::UnfinishedDocuments(db(), progress).run();
    const QString when = core::data::formatDateTime(created);
    EXPECT_EQ(
        log,
        (QStringList{u"Vymazán nedofixovaný doklad č.123 - "_s + when + u" [NOVAK]"_s,
                     u"Vymazán nedofixovaný doklad č.1000000004 - "_s + when + u" [NOVAK]"_s}));
    for (const Case &c : cases) {
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokH WHERE CDokl = ?"_s, {c.number}).toInt(),
                  c.deleted ? 0 : 1)
            << c.number;
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = ?"_s, {c.number}).toInt(),
                  c.deleted ? 0 : 1)
            << c.number;
    }
}

TEST_P(CatalogueRepairsTest, ZeroingClearsTheWholeCatalogueAndLeavesTheStores)
{
    addMaterial({u"LOZ"_s, 30, 12});
    addMaterial({u"OLD"_s, 4, 3});
    db().exec(u"UPDATE MatCis SET JeNeaktivni = ? WHERE KodMat = 'OLD'"_s, {true});
    addStore({u"LOZ"_s, u"01"_s, 30, 12});
    stock::closing::zeroCatalogue(db());
    EXPECT_EQ(rowsOf(u"(SELECT KodMat, Mnozstvi, Cena FROM MatCis) x"_s, u"1"_s),
              (QStringList{u"LOZ|0|0"_s, u"OLD|0|0"_s}));
    EXPECT_EQ(rowsOf(u"(SELECT KodMat, Mnozstvi, Cena FROM SkladStav) x"_s, u"1"_s),
              QStringList{u"LOZ|30|120000"_s});
}

VELMARIS_INSTANTIATE_BACKENDS(CatalogueRepairsTest);

} // namespace
} // namespace closingtest
