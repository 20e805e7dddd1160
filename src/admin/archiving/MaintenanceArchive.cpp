#include "admin/archiving/MaintenanceArchive.h"

#include "admin/archiving/ArchiveMove.h"
#include "admin/archiving/MaintenanceKeyTables.h"
#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"
#include "core/db/SaveScope.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace admin::archiving {

namespace {

// The whole of the last day belongs to the period.
QVariantList period(const QDate &first, const QDate &last)
{
    return {first.startOfDay(), last.addDays(1).startOfDay()};
}

const QString inPeriod = u"{Datum} >= ? AND {Datum} < ?"_s;

// Rows of a detail table whose record lies in the period: the records' keys
// are read once into a set (a correlated look-up per row would compare keys
// of differing collations and read the records again for every row).
QString ofRecordsInPeriod(const MaintenanceKeyTable &detail)
{
    return u"({%1}, {%2}, {ProfPC}) IN (SELECT {EvidCisloStroje}, {DruhUdrzby}, {ProfPC} "
           "FROM {Udrzby} WHERE {Datum} >= ? AND {Datum} < ?)"_s.arg(detail.machine, detail.kind);
}

} // namespace

MaintenanceArchive::MaintenanceArchive(core::db::Connection &connection)
    : m_connection(connection)
{
}

int MaintenanceArchive::count(const QDate &first, const QDate &last) const
{
    return m_connection
        .scalar(
            core::db::quotedSql(m_connection, u"SELECT COUNT(*) FROM {Udrzby} WHERE "_s + inPeriod),
            period(first, last))
        .toInt();
}

MaintenanceArchive::Outcome MaintenanceArchive::archive(const QDate &first, const QDate &last,
                                                        const service::RunProgress &progress)
{
    const QVariantList values = period(first, last);
    core::db::SaveScope scope(m_connection);
    const auto step = [&progress](const QString &label) {
        if (progress.step)
            progress.step(label);
        progress.advance(0, 1);
    };
    Outcome outcome;
    step(u"Fix"_s);
    ArchiveClashRepair repair(m_connection);
    repair.repairZeroNumbers();
    outcome.renumbered =
        repair.renumberClashes(values.at(0).toDateTime(), values.at(1).toDateTime());
    progress.advance(1, 1);
    ArchiveMove move(m_connection);
    // Every copy before the first deletion: a deleted record or profession
    // row takes its dependent rows along (the tables cascade), and the
    // details' condition reads the records still live.
    step(u"1/3"_s);
    outcome.records =
        move.copy(maintenanceRecords.live, maintenanceRecords.archive, inPeriod, values);
    progress.advance(1, 2);
    const MaintenanceKeyTable &professions = maintenanceDetails[0];
    move.copy(professions.live, professions.archive, ofRecordsInPeriod(professions), values);
    progress.advance(2, 2);
    step(u"2/3"_s);
    const int others = int(std::size(maintenanceDetails)) - 1;
    for (int i = 1; i <= others; ++i) {
        const MaintenanceKeyTable &detail = maintenanceDetails[i];
        move.copy(detail.live, detail.archive, ofRecordsInPeriod(detail), values);
        progress.advance(i, others);
    }
    step(u"3/3"_s);
    const int deletions = int(std::size(maintenanceDetails)) + 1;
    int done = 0;
    for (const MaintenanceKeyTable &detail : maintenanceDetails) {
        move.remove(detail.live, ofRecordsInPeriod(detail), values);
        progress.advance(++done, deletions);
    }
    move.remove(maintenanceRecords.live, inPeriod, values);
    progress.advance(++done, deletions);
    scope.commit();
    return outcome;
}

void MaintenanceArchive::removeLive(const QString &machine, const QString &kind, qint64 number)
{
    core::db::SaveScope scope(m_connection);
    ArchiveMove move(m_connection);
    const QVariantList key{machine, kind, number};
    for (const MaintenanceKeyTable &detail : maintenanceDetails)
        move.remove(detail.live,
                    u"{%1} = ? AND {%2} = ? AND {ProfPC} = ?"_s.arg(detail.machine, detail.kind),
                    key);
    move.remove(u"StrSledPro"_s, u"{EvidCisStroje} = ? AND {IDprof} = ? AND {ProfPC} = ?"_s, key);
    move.remove(maintenanceRecords.live,
                u"{EvidCisloStroje} = ? AND {DruhUdrzby} = ? AND {ProfPC} = ?"_s, key);
    scope.commit();
}

} // namespace admin::archiving
