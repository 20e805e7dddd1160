/*
 * Prepares the data of an issue for SAP: header defaults from the parameter row, and lines from a
 * dataset that the caller supplies. The store can be written into all lines before they are read
 * out. Both passes over the dataset move its cursor and then return it to the row it was on.
 */
#include "stock/sap/SapIssueRecord.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/schema/upgrade/ParamRow.h"

using namespace Qt::StringLiterals;

namespace stock::sap {

SapIssueRecord::SapIssueRecord(core::db::Connection &connection, core::data::Dataset &lines)
    : m_connection(connection)
    , m_lines(lines)
{
}

SapIssueHeader SapIssueRecord::defaults(const QDate &recordDate, const QDate &today) const
{
    const core::schema::ParamRow param(m_connection);
    SapIssueHeader header;
    header.documentDate = recordDate;
    // The document carries the date of the record, while the posting takes the current day passed
    // in.
    header.postingDate = today;
    header.movement = param.value(u"ImplDrPohSAP"_s).toString().trimmed();
    header.costCentre = param.value(u"ImplNSSAP"_s).toString().trimmed();
    return header;
}

QString SapIssueRecord::defaultStore(const QString &currentStore) const
{
    const QString store =
        core::schema::ParamRow(m_connection).value(u"ImplSkladSAP"_s).toString().trimmed();
    // A parameter of blanks alone counts as not set, because it was trimmed.
    return store.isEmpty() ? currentStore : store;
}

void SapIssueRecord::setStore(const QString &store)
{
    if (!m_lines.isActive() || m_lines.isEmpty())
        return;
    const auto bookmark = m_lines.bookmark();
    for (m_lines.first(); !m_lines.eof(); m_lines.next()) {
        // Each row is posted before the cursor moves on to the next.
        m_lines.edit();
        m_lines[u"Sklad"_s] = store;
        m_lines.post();
    }
    m_lines.gotoBookmark(bookmark);
}

std::vector<SapIssueLine> SapIssueRecord::lines() const
{
    std::vector<SapIssueLine> lines;
    if (!m_lines.isActive() || m_lines.isEmpty())
        return lines;
    // The unit is not taken from the lines but looked up in MatCis by the material's key, with one
    // query for each line.
    const QString unit = u"SELECT Jednotka FROM MatCis WHERE "_s
        + core::schema::keyEquals(u"MatCis"_s, u"byKodMat"_s);
    const auto bookmark = m_lines.bookmark();
    for (m_lines.first(); !m_lines.eof(); m_lines.next()) {
        const QString material = m_lines[u"KodMat"_s].asString();
        lines.push_back({material, m_lines[u"Mnozstvi"_s].asFloat(),
                         m_connection.scalar(unit, {material}).toString(),
                         m_lines[u"Sklad"_s].asString()});
    }
    // The method is const, yet it has moved the caller's cursor, so the position has to be
    // restored.
    m_lines.gotoBookmark(bookmark);
    return lines;
}

} // namespace stock::sap
