#pragma once

#include "statistics/overview/OverviewFigures.h"

#include <QCoreApplication>

#include <optional>

namespace statistics::overview {

// The filters of the report, machine and stock charts and the filters their
// clicks hand to the registers. A chart's filter is kept as the user entered
// it (the title line and the registers get that text) and compiled by the
// filter language with bound values; a text that does not compile is never
// applied.
class OverviewFilters
{
    Q_DECLARE_TR_FUNCTIONS(statistics::TfrmManazPrehled)

public:
    explicit OverviewFilters(const SourceCondition &conditions);

    // 0 reports, 1 machines, 2 stock.
    static Source sourceOf(int filter);
    static std::optional<int> filterOf(Chart chart);

    // Takes the chart's filter; none when taken. A text that is no filter
    // leaves the chart unfiltered and answers "Tento filtr nelze aplikovat!"
    // with the reason.
    std::optional<QString> apply(int filter, const QString &text);
    void clear(int filter);
    bool isFiltered(int filter) const { return !m_filters.texts[std::size_t(filter)].isEmpty(); }
    const QString &text(int filter) const { return m_filters.texts[std::size_t(filter)]; }
    const OverviewFigures::Filters &filters() const { return m_filters; }

    // The failure-report register's filter of a slice (0 pending, 1 resolved,
    // 2 postponed, 3 accepted; under "jen dnešek" any slice is the day's new
    // reports); none for a click on no slice.
    static std::optional<QString> reportJump(Period period, int slice, QDate today,
                                             const QString &filter);
    // The machine register's filter of a bar: 0 out of operation, 1 STOP, 2 warning.
    static std::optional<QString> machineJump(int bar, const QString &filter);
    // The material catalogue's filter of a bar: 0 below the minimum, 1 below the critical limit.
    static std::optional<QString> stockJump(int bar, const QString &filter);

private:
    static QString joined(const QString &condition, const QString &filter);

    const SourceCondition &m_conditions;
    OverviewFigures::Filters m_filters;
};

} // namespace statistics::overview
