/*
 * Decides whether a stored filter fits a report, in two ways. matches() tests the text in memory
 * against the values of the report the dataset stands on, after replacing a "today" filter through
 * the optional callback. selectsAnyReport() and refusal() instead compile the text to SQL and run
 * it over Hlaseni through countReports(). A blank text counts as no match in both ways, and
 * FilterError is caught in the public methods, while a database error from the counting goes on to
 * the caller.
 */
#include "failures/notify/ReportFilterMatch.h"

#include "core/data/Dataset.h"
#include "core/data/DatasetFilter.h"
#include "core/db/Connection.h"
#include "core/filter/FilterError.h"
#include "core/filter/TodayMacros.h"

using namespace Qt::StringLiterals;

namespace failures::notify {

// The connection, clock and dataset are held by reference and have to outlive this object; the
// dataset's current row at the time of the call decides what matches() tests.
ReportFilterMatch::ReportFilterMatch(const core::db::Connection &connection,
                                     const core::Clock &clock, const core::data::Dataset &report,
                                     std::function<void(const QString &)> log)
    : m_connection(connection)
    , m_clock(clock)
    , m_report(report)
    , m_log(std::move(log))
{
}

void ReportFilterMatch::logRefusal(const StoredReportFilter &stored, const QString &reason) const
{
    // Without a log function a refusal is silent. The reason is filled in last, so a "%1" inside
    // it is left as it stands.
    if (m_log)
        m_log(u"Filtr č. %1 nelze použít pro upozornění: %2"_s.arg(stored.Cis).arg(reason));
}

bool ReportFilterMatch::matches(const StoredReportFilter &stored) const
{
    // Works on a copy, since the text may be replaced and the flag is changed below while the
    // stored filter stays const.
    ui::filters::FilterResult filter = stored.filter;
    if (m_today && core::filter::TodayMacros::contains(filter.Filter)) {
        const std::optional<ui::filters::FilterResult> today = m_today(stored.Cis);
        if (!today) {
            // A "today" filter that cannot be evaluated matches nothing; falling back to its
            // stored text could notify on an outdated day.
            logRefusal(stored, u"today"_s);
            return false;
        }
        filter = *today;
    }
    // An empty stored text would pass every report: it is no filter.
    if (filter.Filter.trimmed().isEmpty()) {
        logRefusal(stored, u"Empty Filter!"_s);
        return false;
    }
    // Overrides the saved flag, so the filter is handed over as switched on whatever state it was
    // stored in.
    filter.Filtered = true;
    try {
        return ui::filters::ListFilter::matches(filter, m_report, m_connection.dialect(), m_clock);
    } catch (const core::filter::FilterError &error) {
        logRefusal(stored, error.userText());
        return false;
    }
}

int ReportFilterMatch::countReports(const StoredReportFilter &stored) const
{
    core::data::FilterOptions options = stored.filter.FilterOptions;
    options.sqlWhere = stored.filter.SQL;
    // The report dataset is what the text is compiled against; the count itself runs over the
    // whole table. The compiled condition and its bound values come from the same object and must
    // be passed together.
    const core::data::DatasetFilter filter(stored.filter.Filter, m_report, options,
                                           m_connection.dialect(), m_clock);
    return m_connection
        .scalar(u"SELECT COUNT(*) FROM Hlaseni WHERE "_s + filter.sql(), filter.values())
        .toInt();
}

bool ReportFilterMatch::selectsAnyReport(const StoredReportFilter &stored) const
{
    if (stored.filter.Filter.trimmed().isEmpty())
        return false;
    try {
        return countReports(stored) > 0;
    } catch (const core::filter::FilterError &) {
        // Unlike matches(), a refused text is not logged here; refusal() gives the reason to a
        // caller who needs it.
        return false;
    }
}

std::optional<QString> ReportFilterMatch::refusal(const StoredReportFilter &stored) const
{
    if (stored.filter.Filter.trimmed().isEmpty())
        return u"Empty Filter!"_s;
    try {
        // The count is thrown away. Running the query is the point, because it lets the database
        // check the compiled condition too.
        countReports(stored);
    } catch (const core::filter::FilterError &error) {
        return error.userText();
    }
    return std::nullopt;
}

} // namespace failures::notify
