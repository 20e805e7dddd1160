/*
 * Pairs each store short of a material with other stores holding it, then keeps the pairs where
 * the giver can cover the shortage alone.
 */
#include "stock/catalogue/MoveProposal.h"

#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/StockQuantity.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock::catalogue {

// The statement picks rows below their own limit in watched stores and joins the same material's
// rows in other watched stores. A row without a limit cannot be short, but it can give.
std::vector<MoveProposal::Row> MoveProposal::read(core::db::Connection &connection)
{
    using core::schema::keyCollation;
    // The comparison of surplus and shortage is made on the rounded values,
    // so it is left to the code; the statement only pairs the rows.
    QSqlQuery pairs = connection.exec(
        u"SELECT s1.CisSklad, k1.Nazev, s1.KodMat, s1.MinLimit, s1.Mnozstvi, "
        "s2.CisSklad, k2.Nazev, s2.MinLimit, s2.Mnozstvi "
        "FROM SkladStav s1 "
        "JOIN CisSklad k1 ON k1.Cislo = s1.CisSklad AND k1.JeHlidaniMinim = ? "
        "JOIN SkladStav s2 ON s2.KodMat"_s
            + keyCollation(u"SkladStav"_s, u"byKodMat"_s, 0)
            + u" = s1.KodMat AND s2.CisSklad <> s1.CisSklad "
              "JOIN CisSklad k2 ON k2.Cislo = s2.CisSklad AND k2.JeHlidaniMinim = ? "
              "WHERE s1.MinLimit IS NOT NULL AND s1.Mnozstvi < s1.MinLimit "
              "ORDER BY k1.Cislo, s1.KodMat, k2.Cislo"_s,
        {true, true});
    std::vector<Row> rows;
    while (pairs.next()) {
        Row row;
        row.store1 = pairs.value(0).toString();
        row.name1 = pairs.value(1).toString();
        row.material = pairs.value(2).toString();
        row.minLimit1 = pairs.value(3).toDouble();
        row.quantity1 = pairs.value(4).toDouble();
        // Both differences are rounded before they are compared, because in doubles 0.3 - 0.1 is
        // not exactly 0.2 and a tie could be lost.
        row.shortage = core::services::roundQuantity(row.minLimit1 - row.quantity1);
        row.store2 = pairs.value(5).toString();
        row.name2 = pairs.value(6).toString();
        row.minLimit2 = pairs.value(7).toDouble(); // none counts as 0
        row.quantity2 = pairs.value(8).toDouble();
        row.surplus = core::services::roundQuantity(row.quantity2 - row.minLimit2);
        // With a limit of 10 and a stock of 4 the shortage is 6. A giver with limit 2 and stock 8
        // has a surplus of 6 and is listed; with stock 7 it has 5 and is dropped.
        if (row.surplus >= row.shortage)
            rows.push_back(row);
    }
    return rows;
}

} // namespace stock::catalogue
