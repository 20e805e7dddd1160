/*
 * Puts a small, known stock on the database before each stock test and offers helpers that add
 * stores, rights and document headers or count rows. The base fixture goes first, then the stock
 * tables are created and filled, and last the stock module is fetched into sklad. The helpers
 * write straight to the tables, so a dataset that is already open shows their rows only after a
 * refresh.
 */
#include "StockFixture.h"

#include "core/modules/TDMsklad.h"
#include "core/services/Money.h"

using namespace Qt::StringLiterals;
using core::services::Money;

namespace modulestest {

void StockTest::SetUp()
{
    MaintenanceRecordTest::SetUp();
    // A skip inside the base SetUp returns from that function alone, so without this check the
    // inserts would still run.
    if (IsSkipped())
        return;
    createTables({u"CisSklad"_s,    u"SkladRights"_s,    u"CisSklUmist"_s, u"SkupUmist"_s,
                  u"CisSkupMat"_s,  u"DruhyPoh"_s,       u"DrPohUct"_s,    u"SklDokH"_s,
                  u"SklDokR"_s,     u"DokumentySklDok"_s, u"SkladStavUmist"_s, u"InvHl"_s,
                  u"InvRd"_s,       u"InvRdUmist"_s,     u"SkladSmStavUco"_s, u"SklPrijPol"_s,
                  u"ZadankyH"_s,    u"ZadankyR"_s,       u"ZadankyRady"_s, u"Kurzy"_s,
                  u"CisDimenze"_s,  u"DokumentyMat"_s});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 1}, {u"JMENOUIS"_s, u"SPRAVCE"_s}, {u"TypUIS"_s, 1}});
    addStore(u"01"_s, u"Hlavní"_s);
    addStore(u"03"_s, u"Dílna"_s);
    grantStore(u"01"_s, 5);
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"LOZ"_s},
                            {u"NazevMat"_s, u"Ložisko"_s},
                            {u"Cena"_s, Money::fromWhole(10).toSqlValue()},
                            {u"Mnozstvi"_s, 50.0},
                            {u"Vydej"_s, 0.0},
                            {u"VydejKc"_s, Money().toSqlValue()},
                            {u"SklUcet"_s, u"112"_s}});
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"SRB"_s},
                            {u"NazevMat"_s, u"Šroub"_s},
                            {u"Cena"_s, Money::fromWhole(2).toSqlValue()},
                            {u"Mnozstvi"_s, 0.0}});
    // 30 here and 20 in "03" add up to the 50 in MatCis, and the store prices 12 and 11 differ
    // from the catalogue's 10, so a result tells which price was used.
    insertRow(u"SkladStav"_s, {{u"KodMat"_s, u"LOZ"_s},
                               {u"CisSklad"_s, u"01"_s},
                               {u"Mnozstvi"_s, 30.0},
                               {u"Cena"_s, Money::fromWhole(12).toSqlValue()}});
    insertRow(u"SkladStav"_s, {{u"KodMat"_s, u"LOZ"_s},
                               {u"CisSklad"_s, u"03"_s},
                               {u"Mnozstvi"_s, 20.0},
                               {u"Cena"_s, Money::fromWhole(11).toSqlValue()}});
    sklad = &modules->get<core::modules::TDMsklad>();
}

void StockTest::addStore(const QString &number, const QString &name)
{
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, number}, {u"Nazev"_s, name}});
}

void StockTest::grantStore(const QString &store, int user)
{
    insertRow(u"SkladRights"_s, {{u"CisSklad"_s, store}, {u"KodUIS"_s, user}});
}

int StockTest::addDocument(const QString &zn, const QString &store, const QVariantMap &more)
{
    // An empty table gives NULL, which COALESCE turns into 0, so the first document is 1.
    const int number = scalar(u"SELECT COALESCE(MAX(CDokl), 0) + 1 FROM SklDokH"_s).toInt();
    QVariantMap header{{u"CDokl"_s, number}, {u"Zn"_s, zn}, {u"Sklad"_s, store}};
    // Entries of more replace the defaults of the same name, but the returned number stays the
    // computed one, so more must not carry CDokl.
    header.insert(more);
    insertRow(u"SklDokH"_s, header);
    return number;
}

int StockTest::count(const QString &table, const QString &where, const QVariantList &values)
{
    return scalar(u"SELECT COUNT(*) FROM "_s + table
                      + (where.isEmpty() ? QString() : u" WHERE "_s + where),
                  values)
        .toInt();
}

} // namespace modulestest
