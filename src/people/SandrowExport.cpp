/*
 * Supplies the query that sums worked hours per machine, cost centre, shutdown point and job. The
 * inner join drops time rows without their maintenance record, while the outer join keeps those
 * without a worker; the second date bound is itself excluded.
 */
#include "people/SandrowExport.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace people {

QString SandrowExport::sql()
{
    return u"SELECT P.NaklStredisko AS \"StrediskoPracovniku\", U.NazevStroje AS \"NazevStroje\", "
           "U.BodOdstavky AS \"StrediskoStroje\", U.CisZak AS \"PrijimaciZakazka\", "
           "SUM(UP.Hodiny) AS \"SoucetHodin\" "
           "FROM UdrzbyPrac UP "
           "INNER JOIN Udrzby U ON (UP.IDstroje = U.EvidCisloStroje AND UP.IDprof = U.DruhUdrzby "
           "AND UP.ProfPC = U.ProfPC) "
           "LEFT OUTER JOIN Pracovnici P ON (UP.OsobniCislo = P.OsobniCislo) "
           "WHERE UP.Datum >= ? AND UP.Datum < ? "
           "GROUP BY U.NazevStroje, P.NaklStredisko, U.BodOdstavky, U.CisZak "
           "ORDER BY U.NazevStroje, P.NaklStredisko, U.BodOdstavky, U.CisZak"_s;
}

} // namespace people
