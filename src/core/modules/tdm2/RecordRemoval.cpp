/*
 * Deletes a record's dependent rows first and the record last, then recomputes the invoices its
 * lines were booked on. The three values of the key are bound by position in the deletes, so their
 * order matters more than the column names.
 */
#include "core/modules/tdm2/RecordRemoval.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace core::modules::tdm2 {

void removeMaintenanceRecord(db::Connection &connection, const QVariantList &key)
{
    const QString detailKey = u" WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s;
    QStringList invoices;
    // The invoice numbers are read before the loop below deletes the FEXTNR rows that hold them.
    QSqlQuery lines = connection.exec(u"SELECT DISTINCT ICF FROM FEXTNR"_s + detailKey, key);
    while (lines.next())
        invoices << lines.value(0).toString();
    // The workers go with their professions' cascade too; a worker row
    // without its profession must not stay behind either.
    for (const QString &table : {u"UdrzbyPrac"_s, u"UdrzbyProfs"_s, u"UdrzbyMat"_s,
                                 u"UkonyUdrzby"_s, u"DokProvUdr"_s, u"FEXTNR"_s})
        connection.exec(u"DELETE FROM "_s + table + detailKey, key);
    connection.exec(
        u"DELETE FROM StrSledPro WHERE EvidCisStroje = ? AND IDprof = ? AND ProfPC = ?"_s, key);
    const QString recordKey = u" WHERE EvidCisloStroje = ? AND DruhUdrzby = ? AND ProfPC = ?"_s;
    for (const QString &table : {u"EWO"_s, u"PMcard"_s, u"Udrzby"_s})
        connection.exec(u"DELETE FROM "_s + table + recordKey, key);
    // Amounts are whole ten-thousandths, so the sums are exact.
    const QString distributed =
        u"COALESCE(MimoUdrzbuKc, 0) + COALESCE((SELECT SUM(r.Castka) FROM FEXTNR r"
        " WHERE r.ICF = FEXTNH.ICF), 0)"_s;
    // The sums see the lines that are left. With Castka 1000, MimoUdrzbuKc 100 and remaining lines
    // of 300, RozCastka becomes 400 and ZbyvaRoz 600.
    for (const QString &invoice : std::as_const(invoices))
        connection.exec(u"UPDATE FEXTNH SET RozCastka = "_s + distributed
                            + u", ZbyvaRoz = Castka - ("_s + distributed + u") WHERE ICF = ?"_s,
                        {invoice});
}

} // namespace core::modules::tdm2
