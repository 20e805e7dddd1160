/*
 * Clears number trouble out of the maintenance archive UdrzbyA in two separate passes: one for
 * rows numbered zero or less, one for rows whose machine, kind and number also belong to a live
 * record. Both read their whole list into memory before writing and address each row by its old
 * three-part key. The second also carries the new number into the detail tables and hands back the
 * old and new pairs.
 */
#include "admin/archiving/ArchiveClashRepair.h"

#include "admin/archiving/MaintenanceKeyTables.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/QuotedSql.h"

#include <QCoreApplication>

#include <vector>

using namespace Qt::StringLiterals;

namespace admin::archiving {

namespace {

// number is kept although it is about to be replaced: it may be zero or negative, and the key
// matches the row only with the value as read.
struct ZeroRecord
{
    QString machine;
    QString kind;
    qint64 number = 0;
    QString workOrder;
};

} // namespace

ArchiveClashRepair::ArchiveClashRepair(core::db::Connection &connection)
    : m_connection(connection)
{
}

void ArchiveClashRepair::repairZeroNumbers()
{
    std::vector<ZeroRecord> records;
    {
        // The inner block lets go of the query before the loop below changes the table it reads. A
        // NULL ProfPC does not satisfy <= 0, so such a row is not picked up.
        auto rows = m_connection.select(
            core::db::quotedSql(m_connection,
                                u"SELECT {EvidCisloStroje}, {DruhUdrzby}, {ProfPC}, "
                                "{CisPracPri} FROM {UdrzbyA} WHERE {ProfPC} <= 0"_s));
        while (rows->next())
            records.push_back({rows->value(0).toString(), rows->value(1).toString(),
                               rows->value(2).toLongLong(), rows->value(3).toString()});
    }
    const QString key = u" WHERE {EvidCisloStroje} = ? AND {DruhUdrzby} = ? AND {ProfPC} = ?"_s;
    for (const ZeroRecord &record : records) {
        const QVariantList keyValues{record.machine, record.kind, record.number};
        if (record.workOrder.trimmed().isEmpty()) {
            m_connection.exec(core::db::quotedSql(m_connection, u"DELETE FROM {UdrzbyA}"_s + key),
                              keyValues);
            continue;
        }
        // "machine/kind/number": from the kind on, the part after its slash.
        const qsizetype at = record.workOrder.indexOf(record.kind);
        // With kind TO, "12/TO/7" is cut to "TO/7" and yields "7". Where the kind does not occur,
        // the whole text is searched, so "12/7" also yields "7". Everything after the slash
        // counts: "TO/7/1" gives "7/1", which throws below.
        const QString fromKind = at < 0 ? record.workOrder : record.workOrder.mid(at);
        const qsizetype slash = fromKind.indexOf(u'/');
        const QString part = slash < 0 ? QString() : fromKind.mid(slash + 1).trimmed();
        if (part.isEmpty())
            continue;
        bool ok = false;
        const qint64 number = part.toLongLong(&ok);
        if (!ok)
            throw core::db::DbError(
                core::db::DbError::Kind::Other,
                QCoreApplication::translate("admin::archiving::ArchiveClashRepair",
                                            "Číslo pracovního příkazu %1 neobsahuje pořadové "
                                            "číslo údržby.")
                    .arg(record.workOrder));
        m_connection.exec(
            core::db::quotedSql(m_connection, u"UPDATE {UdrzbyA} SET {ProfPC} = ?"_s + key),
            QVariantList{number} + keyValues);
    }
}

QList<ArchiveClashRepair::Renumbering> ArchiveClashRepair::renumberClashes(const QDateTime &from,
                                                                           const QDateTime &to)
{
    QList<Renumbering> clashes;
    {
        auto rows = m_connection.select(
            core::db::quotedSql(m_connection,
                                u"SELECT r.{EvidCisloStroje}, r.{DruhUdrzby}, r.{ProfPC} "
                                "FROM {Udrzby} r WHERE r.{Datum} >= ? AND r.{Datum} < ? "
                                "AND (r.{EvidCisloStroje}, r.{DruhUdrzby}, r.{ProfPC}) IN "
                                "(SELECT {EvidCisloStroje}, {DruhUdrzby}, {ProfPC} FROM {UdrzbyA}) "
                                "ORDER BY r.{EvidCisloStroje}, r.{DruhUdrzby}, r.{ProfPC}"_s),
            {from, to});
        while (rows->next())
            clashes.append({rows->value(0).toString(), rows->value(1).toString(),
                            rows->value(2).toLongLong(), 0});
    }
    for (Renumbering &clash : clashes) {
        // Asked anew for each clash, since the one before may have raised the maximum. If 5 and 6
        // clash for one machine and kind whose highest is 40, 5 becomes 100000, then 6 finds
        // 100000 and becomes 100001.
        const qint64 highest =
            m_connection
                .scalar(core::db::quotedSql(m_connection,
                                            u"SELECT MAX({ProfPC}) FROM {UdrzbyA} "
                                            "WHERE {EvidCisloStroje} = ? AND {DruhUdrzby} = ?"_s),
                        {clash.machine, clash.kind})
                .toLongLong();
        clash.newNumber = highest >= firstFreeNumber ? highest + 1 : firstFreeNumber;
        renumber(clash);
    }
    return clashes;
}

void ArchiveClashRepair::renumber(const Renumbering &change)
{
    const QVariantList values{change.newNumber, change.machine, change.kind, change.oldNumber};
    // The right side of SET reads the row as it was before the update, so OldProfPC receives the
    // old number, not the new one.
    m_connection.exec(
        core::db::quotedSql(m_connection,
                            u"UPDATE {UdrzbyA} SET {ProfPC} = ?, {OldProfPC} = {ProfPC} "
                            "WHERE {EvidCisloStroje} = ? AND {DruhUdrzby} = ? AND {ProfPC} = ?"_s),
        values);
    // The detail rows still carry the old number and are matched by it. Their placeholders stand
    // in the same order as above, so one list of values serves every statement.
    for (const MaintenanceKeyTable &detail : maintenanceDetails)
        m_connection.exec(
            core::db::quotedSql(
                m_connection,
                u"UPDATE {%1} SET {ProfPC} = ? WHERE {%2} = ? AND {%3} = ? "
                "AND {ProfPC} = ?"_s.arg(detail.archive, detail.machine, detail.kind)),
            values);
}

} // namespace admin::archiving
