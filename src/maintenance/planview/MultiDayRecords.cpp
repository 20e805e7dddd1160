/*
 * Reads the unfinished maintenance records into plain rows and tells whether a user may open one
 * of them. read() first collects the keys of the records the worker takes part in with a single
 * query, then walks the caller's dataset and marks each row whose key is in that set. The rows
 * therefore follow whatever filter the dataset carries, while the participation query is
 * independent of it.
 */
#include "maintenance/planview/MultiDayRecords.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "maintenance/planview/calendar/StoredDay.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace maintenance::planview {

std::vector<MultiDayRecords::Row> MultiDayRecords::read(core::data::Dataset &records,
                                                        core::db::Connection &connection,
                                                        quint32 worker)
{
    // The worker's rows among the unfinished records, read once.
    QSet<QString> own;
    const auto participating = connection.select(
        u"SELECT W.IDstroje, W.IDprof, W.ProfPC FROM UdrzbyPrac W JOIN Udrzby U"
        " ON U.EvidCisloStroje = W.IDstroje AND U.DruhUdrzby = W.IDprof AND U.ProfPC = W.ProfPC"
        " WHERE W.OsobniCislo = ? AND U.JeNP = ?"_s,
        {worker, true});
    // Both sides of the comparison go through this key, lower-cased, so machine M01 and m01 meet.
    // The separator keeps the parts apart: without it AB with C and A with BC would give the same
    // text.
    const auto key = [](const QString &machine, const QString &kind, int pc) -> QString {
        return machine.toLower() + u'\x1f' + kind.toLower() + u'\x1f' + QString::number(pc);
    };
    while (participating->next())
        own.insert(key(participating->value(0).toString(), participating->value(1).toString(),
                       participating->value(2).toInt()));

    std::vector<Row> rows;
    if (!records.isActive())
        records.open();
    // The walk uses the caller's own cursor and leaves it past the last record.
    for (records.first(); !records.eof(); records.next()) {
        Row row{records[u"EvidCisloStroje"_s].asString(),
                records[u"NazevStroje"_s].asString(),
                records[u"DruhUdrzby"_s].asString(),
                records[u"Popis40"_s].asString(),
                records[u"ProfPC"_s].asInt(),
                calendar::storedDay(records[u"Datum"_s].value()),
                false};
        row.ownParticipation = own.contains(key(row.machine, row.kind, row.pc));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool MultiDayRecords::machineAllowed(core::db::Connection &connection, int user, bool administrator,
                                     bool rightsByFilters, const QString &machine)
{
    // Either flag settles the answer without a query; otherwise one matching row in the rights
    // table is enough.
    if (administrator || rightsByFilters)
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
