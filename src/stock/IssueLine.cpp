/*
 * Builds the picture of stock that the checks and the report work on, reading the document's lines
 * and asking StockUpdate for the stock behind each one; nothing is written.
 */
#include "stock/IssueLine.h"

#include "core/schema/tables/IndexKeys.h"
#include "stock/StockUpdate.h"

#include "core/db/Connection.h"
#include "core/services/StockQuantity.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock {

QList<IssueLine> IssueLine::read(core::db::Connection &connection, qint64 cDokl,
                                 const QString &store, bool withLocations)
{
    StockUpdate stock(connection, withLocations);
    // The left join keeps a line whose code the catalogue lacks; its nazev is then empty.
    QSqlQuery rows =
        connection.exec(u"SELECT r.KodPol, m.NazevMat, r.Umisteni, r.Por, r.Vydej FROM SklDokR r "
                        "LEFT JOIN MatCis m ON m.KodMat"_s
                            + core::schema::keyCollation(u"MatCis"_s, u"byKodMat"_s, 0)
                            + u" = r.KodPol WHERE r.CDokl = ? ORDER BY r.Por, r.KodPol"_s,
                        {cDokl});
    QList<IssueLine> lines;
    while (rows.next()) {
        IssueLine line;
        line.kodPol = rows.value(0).toString();
        line.nazev = rows.value(1).toString();
        line.umisteni = rows.value(2).toString();
        line.por = rows.value(3);
        line.vydej = rows.value(4).toDouble();
        line.before = stock.stockBefore(line.kodPol, store, line.umisteni);
        // Lines are not added up: with 10 in stock, two lines of 4 and 8 for one material give 6
        // and 2, not 6 and -2.
        line.after = core::services::roundQuantity(line.before - line.vydej);
        lines.append(line);
    }
    return lines;
}

} // namespace stock
