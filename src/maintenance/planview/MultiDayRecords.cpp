#include "maintenance/planview/MultiDayRecords.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "maintenance/planview/calendar/StoredDay.h"

using namespace Qt::StringLiterals;

namespace maintenance::planview {

std::vector<MultiDayRecords::Row> MultiDayRecords::read(core::db::Connection &connection,
                                                        quint32 worker)
{
    std::vector<Row> rows;
    const auto found = connection.select(
        u"SELECT U.EvidCisloStroje, U.NazevStroje, U.DruhUdrzby, U.Popis40, U.ProfPC, U.Datum, "
        "CASE WHEN EXISTS (SELECT 1 FROM UdrzbyPrac W WHERE W.IDstroje = U.EvidCisloStroje "
        "AND W.IDprof = U.DruhUdrzby AND W.ProfPC = U.ProfPC AND W.OsobniCislo = ?) "
        "THEN 1 ELSE 0 END FROM Udrzby U WHERE U.JeNP = ? ORDER BY U.Datum, U.EvidCisloStroje, U.DruhUdrzby, U.ProfPC"_s,
        {worker, true});
    while (found->next())
        rows.push_back({found->value(0).toString(), found->value(1).toString(),
                        found->value(2).toString(), found->value(3).toString(),
                        found->value(4).toInt(), calendar::storedDay(found->value(5)),
                        found->value(6).toInt() != 0});
    return rows;
}

bool MultiDayRecords::machineAllowed(core::db::Connection &connection, int user, bool administrator,
                                     bool machineRights, const QString &machine)
{
    if (administrator || !machineRights)
        return true;
    return connection
               .scalar(
                   u"SELECT COUNT(*) FROM StrojeRights WHERE EvidCisloStroje = ? AND KODUIS = ?"_s,
                   {machine, user})
               .toInt()
        > 0;
}

QString MultiDayRecords::noRightText()
{
    return tr("Nemáte přiděleno právo : Údržba") + u"\n\r"_s
        + tr("Požádejte správce programu o přidělení práva.");
}

QString MultiDayRecords::filteredText()
{
    return tr("Na provedených údržbách je aplikován filtr.") + u"\n\r"_s
        + tr("Požadovaná údržba není v tomto filtru zahrnuta!");
}

} // namespace maintenance::planview
