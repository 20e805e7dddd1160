#pragma once

#include "statistics/planfulfilment/SourceFilter.h"
#include "statistics/reports/CountPages.h"

#include <QDate>
#include <QDateTime>

#include <vector>

namespace core::db {
class Connection;
}

namespace statistics::reports {

using planfulfilment::SourceFilter;

// The counts of one computation with the extremes of its chart pages.
struct CountResult
{
    std::vector<CountRow> rows; // in period order; a period without reports has no row
    std::vector<PageMax> pages;
};

// Reports of one machine in a period.
struct MachineCount
{
    QString EvidCislo;
    QString Nazev;
    qint64 Pocet = 0;
};

// Reports alike for every count: when made and resolved, and how they stand.
struct ReportGroup
{
    QDate made;             // the day of Kdy; invalid when empty
    QDateTime resolvedAt;   // KdyVyr of a report without Kdy
    QDate accepted;         // the day of KdyPrevzal of a report without Kdy nor KdyVyr
    QDate resolvedDay;      // the day of KdyVyr; invalid when empty
    bool resolved = false;  // Vyrizeno
    bool postponed = false; // Odsunuto
    int count = 0;
    double reaction = 0; // the sum of ReDoba
};

// How many failure reports came in, were resolved, postponed and stayed
// unresolved per ISO week (or day) and month, and how many a machine had.
// The reports are read by one grouped statement and never written: a
// report without its making time counts by its resolution (the monthly
// counts an hour before it) or its acceptance, a resolved or postponed one
// without its resolution time by its making, one both resolved and
// postponed as resolved.
class ReportCounts
{
public:
    explicit ReportCounts(core::db::Connection &connection);

    // The reports the filter passes (the screen's filter with the user's
    // rights), grouped, in the order of their making.
    std::vector<ReportGroup> read(const SourceFilter &filter) const;

    // The running balance of unresolved reports per week or day; postponed
    // reports leave it in the postponed variant.
    static CountResult weekly(const std::vector<ReportGroup> &groups, bool postponed, bool daily,
                              int perPage);
    // withRatio: drawn with the "%" series, whose share may raise a page's
    // axis.
    static CountResult monthlyCumulation(const std::vector<ReportGroup> &groups, int perPage,
                                         bool withRatio = false);
    static CountResult monthlyCut(const std::vector<ReportGroup> &groups, int perPage);

    // Reports per machine made in [from, to] (whole days; invalid dates: all
    // time), most first.
    std::vector<MachineCount> perMachine(const SourceFilter &filter, QDate from, QDate to) const;

private:
    core::db::Connection &m_connection;
};

} // namespace statistics::reports
