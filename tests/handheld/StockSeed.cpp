/*
 * Creates the stock tables and fills them with the small set of data the handheld tests count on.
 * Tables come first, since the inserts need them. SkladRights and Param are written but not named
 * in the list of tables, so the connection must already be seeded for the handheld.
 */
#include "StockSeed.h"

#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace handheldtest {

void seedStockDatabase(core::db::Connection &c)
{
    core::log::VypisLog log;
    // Each name must be known to the schema, as the result of findTable is dereferenced unchecked.
    for (const QString &table :
         {u"CisSklad"_s, u"CisSklUmist"_s, u"DruhyPoh"_s, u"SklDokH"_s, u"DokumentySklDok"_s,
          u"SklDokR"_s, u"SkladStav"_s, u"SkladStavUmist"_s, u"MatCis"_s, u"InvHl"_s})
        core::schema::TableDesigner(c, *core::schema::findTable(table), core::schema::allTables(), log)
            .makeTable();
    for (const auto &[store, name] :
         QList<std::pair<QString, QString>>{{u"S1"_s, u"Hlavní sklad"_s}, {u"S2"_s, u"Dílna"_s}}) {
        c.exec(u"INSERT INTO CisSklad (Cislo, Nazev) VALUES (?, ?)"_s, {store, name});
        // User 1 is the kodUis StockFixture::novak() carries; a store added without such a row is
        // foreign to him.
        c.exec(u"INSERT INTO SkladRights (CisSklad, KodUIS) VALUES (?, 1)"_s, {store});
    }
    for (const auto &[kind, code, name] : QList<std::tuple<QString, QString, QString>>{
             {u"P"_s, u"PR"_s, u"Příjem"_s}, {u"V"_s, u"VY"_s, u"Výdej"_s}, {u"M"_s, u"PV"_s, u"Převod"_s}})
        c.exec(u"INSERT INTO DruhyPoh (Zn, DrP, NazevDrP) VALUES (?, ?, ?)"_s, {kind, code, name});
    // The materials start at 0 and without a SkladStav row, so stock exists only once a test books
    // or sets it.
    for (const auto &[code, name] : QList<std::pair<QString, QString>>{{u"M1"_s, u"Ložisko"_s},
                                                                       {u"M2"_s, u"Těsnění"_s}})
        c.exec(u"INSERT INTO MatCis (KodMat, NazevMat, Jednotka, Mnozstvi) VALUES (?, ?, ?, 0)"_s,
               {code, name, u"ks"_s});
    // The boolean is bound, not written into the text, so the driver gives it in the form its
    // database takes.
    c.exec(u"UPDATE Param SET CisSkladDokl = 500, PovolMinusStav = ?"_s, {false});
}

} // namespace handheldtest
