/*
 * Fills empty PorOp values in ZakVyk from the matching ZakOp rows. repair stops early when needed
 * finds nothing, otherwise it collects the unambiguous matches in memory, updates them one by one
 * and describes each. Reports without a single match stay empty, so needed keeps answering true
 * while they exist.
 */
#include "jobs/WorkReportLinks.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

using core::db::quotedSql;

// Shared by both subqueries, so the count and the chosen Por cover the same operations; a null in
// one of the three columns matches nothing.
const QString sameOperation = u"o.{CisZak} = v.{CisZak} AND o.{CisVykres} = v.{CisVykres} "
                              u"AND o.{TypOp} = v.{TypOp}"_s;

} // namespace

WorkReportLinks::WorkReportLinks(core::db::Connection &connection)
    : m_connection(connection)
{
}

bool WorkReportLinks::needed() const
{
    QSqlQuery any = m_connection.exec(
        quotedSql(m_connection, u"SELECT 1 FROM {ZakVyk} WHERE {PorOp} IS NULL LIMIT 1"_s));
    return any.next();
}

QStringList WorkReportLinks::repair()
{
    if (!needed())
        return {};
    core::db::SaveScope scope(m_connection);
    // With the count held at 1, MIN just returns the single Por: 3 alone gives 3, while 3 and 7
    // drop the report.
    QSqlQuery found = m_connection.exec(quotedSql(
        m_connection,
        u"SELECT v.{row_seq}, v.{CisZak}, v.{CisVykres}, v.{TypOp}, "
        u"(SELECT MIN(o.{Por}) FROM {ZakOp} o WHERE "_s
            + sameOperation + u") FROM {ZakVyk} v WHERE v.{PorOp} IS NULL AND "
              u"(SELECT COUNT(*) FROM {ZakOp} o WHERE "_s
            + sameOperation + u") = 1 ORDER BY v.{CisZak}, v.{CisVykres}"_s));
    struct Link
    {
        QVariant row;
        QString job;
        QString drawing;
        QString type;
        QVariant operation;
    };
    std::vector<Link> links;
    // The result is read to its end before the first update runs on the same connection.
    while (found.next())
        links.push_back({found.value(0), found.value(1).toString(), found.value(2).toString(),
                         found.value(3).toString(), found.value(4)});
    QStringList filled;
    for (const Link &link : links) {
        // The repeated IS NULL keeps a number stored since the select from being overwritten.
        core::data::boundWrite(
            m_connection, u"ZakVyk"_s,
            u"UPDATE {ZakVyk} SET {PorOp} = ? WHERE {row_seq} = ? AND {PorOp} IS NULL"_s,
            {link.operation, link.row});
        filled.append(tr("Zakázka %1, podsestava %2, operace %3: výkaz propojen s operací č. %4")
                          .arg(link.job, link.drawing, link.type, link.operation.toString()));
    }
    scope.commit();
    return filled;
}

} // namespace jobs
