/*
 * Finds who is to be notified: one query joins active recipients with their active rules, then
 * each rule's stored filter is tested against the report. Results are kept per filter number, so
 * recipients sharing a filter cost one test. run also leaves the numbers of the filters it found
 * in m_testedNumbers, and the two questions about the last run rest on them, so run has to come
 * first.
 */
#include "failures/notify/RecipientWalk.h"

#include "core/db/Connection.h"
#include "failures/notify/ReportFilterMatch.h"
#include "failures/notify/StoredReportFilter.h"

#include <QSqlQuery>
#include <QVariant>

#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace failures::notify {

RecipientWalk::RecipientWalk(const core::db::Connection &connection, const ReportFilterMatch &match)
    : m_connection(connection)
    , m_match(match)
{
}

std::vector<NotificationRecipient> RecipientWalk::run(const QString &event, Order order)
{
    m_testedNumbers.clear();
    QSqlQuery query = m_connection.exec(
        u"SELECT s.CisPager, s.Adresa, s.Mobil, s.TypAdr, s.KodUIS, s.UISgr, s.Pozice, s.PorFP, "
        u"f.FiltrHlas, f.Podnet, f.SablonaMailu, f.JeNazevPorHlas "
        u"FROM SznPager s JOIN FiltrPager f ON f.PorFP = s.PorFP "
        u"WHERE s.JeAkt = ? AND f.JeAkt = ? ORDER BY "_s
            + (order == Order::ByCode ? u"s.CisPager, s.PorFP"_s : u"s.PorFP, s.CisPager"_s),
        {true, true});
    // All rows are collected before the filters are looked up, so those lookups do not run in the
    // middle of reading this result.
    std::vector<NotificationRecipient> rows;
    while (query.next()) {
        NotificationRecipient row;
        row.CisPager = query.value(0).toString();
        row.Adresa = query.value(1).toString();
        row.Mobil = query.value(2).toString();
        row.TypAdr = query.value(3).toString();
        row.KodUIS = query.value(4).toInt();
        row.UISgr = query.value(5).toString();
        row.Pozice = query.value(6).toString();
        row.PorFP = query.value(7).toInt();
        row.FiltrHlas = query.value(8).toInt();
        row.Podnet = query.value(9).toString();
        row.SablonaMailu = query.value(10).toString();
        // NULL counts as true, matching the default in NotificationRecipient.
        row.JeNazevPorHlas = query.value(11).isNull() || query.value(11).toBool();
        rows.push_back(std::move(row));
    }
    // Each stored filter is read and tested once per walk.
    std::map<int, std::optional<StoredReportFilter>> filters;
    // Kept apart from the filters because a filter is looked up for every row, but matched only
    // once a row has passed the event test.
    std::map<int, bool> matched;
    std::vector<NotificationRecipient> result;
    for (NotificationRecipient &row : rows) {
        auto stored = filters.find(row.FiltrHlas);
        if (stored == filters.end()) {
            stored =
                filters
                    .emplace(row.FiltrHlas, StoredReportFilter::find(m_connection, row.FiltrHlas))
                    .first;
            // Reached on the first lookup of a number only, so each stands in the list once. A
            // filter that does not exist is remembered as empty and not added.
            if (stored->second)
                m_testedNumbers.push_back(row.FiltrHlas);
        }
        if (!stored->second || (!event.isEmpty() && row.Podnet != event))
            continue;
        auto passes = matched.find(row.FiltrHlas);
        if (passes == matched.end())
            passes = matched.emplace(row.FiltrHlas, m_match.matches(*stored->second)).first;
        // The row is moved out, so nothing may read it after this point.
        if (passes->second)
            result.push_back(std::move(row));
    }
    return result;
}

// Reads each filter again by its number and stops at the first that selects a report. With no
// numbers from the last run the answer is false.
bool RecipientWalk::anyFilterSelects() const
{
    for (int number : m_testedNumbers) {
        const std::optional<StoredReportFilter> stored =
            StoredReportFilter::find(m_connection, number);
        if (stored && m_match.selectsAnyReport(*stored))
            return true;
    }
    return false;
}

} // namespace failures::notify
