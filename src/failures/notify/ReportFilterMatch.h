#pragma once

#include "failures/notify/StoredReportFilter.h"

#include <QString>

#include <functional>
#include <optional>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}
namespace core::data {
class Dataset;
}

namespace failures::notify {

// Whether the one report a dataset stands on passes a stored filter: the text
// is compiled by the filter language and tested on the report's values. A
// text the language refuses matches nothing and is logged; it never widens.
class ReportFilterMatch
{
public:
    // The filter to apply for today to a stored filter holding "today"; none
    // when it cannot be evaluated.
    using TodayFilter = std::function<std::optional<ui::filters::FilterResult>(int cis)>;

    ReportFilterMatch(const core::db::Connection &connection, const core::Clock &clock,
                      const core::data::Dataset &report, std::function<void(const QString &)> log);

    // The e-mail walks evaluate "today" filters through this; the other
    // walks apply them as they stand.
    void setTodayFilter(TodayFilter today) { m_today = std::move(today); }

    bool matches(const StoredReportFilter &stored) const;
    // Whether the filter selects any report at all.
    bool selectsAnyReport(const StoredReportFilter &stored) const;
    // Why the language cannot use the filter, or none when it runs over the
    // reports; the database's own refusal is thrown (core::db::DbError).
    std::optional<QString> refusal(const StoredReportFilter &stored) const;

private:
    // Reports the filter selects; throws FilterError or the database's error.
    int countReports(const StoredReportFilter &stored) const;
    void logRefusal(const StoredReportFilter &stored, const QString &reason) const;

    const core::db::Connection &m_connection;
    const core::Clock &m_clock;
    const core::data::Dataset &m_report;
    std::function<void(const QString &)> m_log;
    TodayFilter m_today;
};

} // namespace failures::notify
