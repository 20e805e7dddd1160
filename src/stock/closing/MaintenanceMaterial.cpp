#include "stock/closing/MaintenanceMaterial.h"

#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace stock::closing {

void priceMaintenanceMaterial(const core::db::Connection &connection, const QString &p,
                              bool laterCancellations)
{
    QString issued = u"SELECT r.CDokl FROM SklDokR r WHERE r.Uco = ? AND r.Zn = 'V'"_s;
    QVariantList values{p};
    if (!laterCancellations) {
        issued += u" AND NOT EXISTS (SELECT 1 FROM SklDokH h WHERE r.StorDoklKdokl > 0 "
                  u"AND h.CDokl = r.StorDoklKdokl AND (h.Uco IS NULL OR h.Uco <> ?))"_s;
        values.append(p);
    }
    connection.exec(
        u"UPDATE UdrzbyMat SET CenaMJ = (SELECT r.CenaMJ FROM SklDokR r WHERE r.CDokl = "
        u"UdrzbyMat.CisVyd AND r.KodPol = UdrzbyMat.KodMat AND r.Zn = 'V' ORDER BY r.Por LIMIT 1) "
        u"WHERE CisVyd IN (%1) AND EXISTS (SELECT 1 FROM SklDokR r WHERE r.CDokl = "
        u"UdrzbyMat.CisVyd AND r.KodPol = UdrzbyMat.KodMat AND r.Zn = 'V' AND r.Uco = ?)"_s.arg(
            issued),
        values + QVariantList{p});
    connection.exec(u"UPDATE Udrzby SET Prepocti = ? WHERE EXISTS (SELECT 1 FROM UdrzbyMat m "
                    u"WHERE m.IDstroje = Udrzby.EvidCisloStroje AND m.IDprof = Udrzby.DruhUdrzby "
                    u"AND m.ProfPC = Udrzby.ProfPC AND m.CisVyd IN (%1) AND EXISTS (SELECT 1 "
                    u"FROM SklDokR r WHERE r.CDokl = m.CisVyd AND r.KodPol = m.KodMat "
                    u"AND r.Uco = ?))"_s.arg(issued),
                    QVariantList{true} + values + QVariantList{p});
}

} // namespace stock::closing
