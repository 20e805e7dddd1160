#include "maintenance/shortrepair/ReportEntryDefaults.h"

#include "core/db/Connection.h"
#include "core/schema/upgrade/ParamRow.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::shortrepair {

std::optional<ReportEntry> ReportEntryDefaults::of(core::db::Connection &connection, quint32 report,
                                                   const QDateTime &now)
{
    QSqlQuery row = connection.exec(
        u"SELECT EvidCislo, Popis, Dat1Reakce, Kdy FROM Hlaseni WHERE PorHlas = ?"_s, {report});
    if (!row.next())
        return std::nullopt;
    ReportEntry entry;
    entry.machine = row.value(0).toString();
    entry.description = row.value(1).toString();
    const QDateTime firstReaction = row.value(2).toDateTime();
    const QDateTime written = row.value(3).toDateTime();
    row.finish();
    const core::schema::ParamRow param(connection);
    // The first reaction is asked first; without one the start stays the
    // entry's own, as it would for a report nobody has reacted to yet.
    if (param.value(u"WendrikZacUdr"_s).toBool()) {
        if (firstReaction.isValid())
            entry.start = firstReaction;
    } else if (param.value(u"ZkrZapisZacUdr"_s).toBool() && written.isValid()) {
        entry.start = written;
    }
    if (param.value(u"WendrikKonUdr"_s).toBool())
        entry.end = now;
    return entry;
}

} // namespace maintenance::shortrepair
