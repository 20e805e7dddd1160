/*
 * Turns the summed hours and failure counts of each row into reliability figures, then into ranked
 * chart rows. The steps build on each other: settle() derives the figures from a row's sums,
 * sortRows() orders the rows by one figure, and chartOf() walks that order backwards, dropping
 * rows, scaling, ranking and paging as it goes. valueOf() gives sorting a plain number where a
 * figure may be none. No state is shared; chartOf() works on copies of the rows.
 */
#include "statistics/mtbf/MtbfFigures.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace statistics::mtbf {

void MtbfRow::settle()
{
    // With 100 available hours, 4 failure hours and 3 failures: 96 operating hours, intensity
    // 0.03125, MTBF 32, MTTR 1.33 and share 4 %.
    const double operating = availableHours - failureHours;
    intensity = operating > 0 ? failures / operating : 0;
    const double between = intensity > 0 ? 1 / intensity : availableHours;
    mtbf = between > 0 ? std::optional(between) : std::nullopt;
    mttr = failures > 0 ? std::optional(failureHours / failures) : std::nullopt;
    share = availableHours > 0 ? std::optional(failureHours / availableHours * 100) : std::nullopt;
}

double valueOf(const MtbfRow &row, Figure figure)
{
    // A figure that is none counts as 0 here, so it sorts level with a true zero.
    switch (figure) {
    case Figure::Mtbf: return row.mtbf.value_or(0);
    case Figure::Intensity: return row.intensity;
    case Figure::FailureTime: return row.failureHours;
    case Figure::AvailableTime: return row.availableHours;
    case Figure::Failures: return row.failures;
    case Figure::Mttr: return row.mttr.value_or(0);
    case Figure::Share: return row.share.value_or(0);
    }
    return 0;
}

void sortRows(std::vector<MtbfRow> &rows, Figure figure)
{
    const bool descending = figure == Figure::Mtbf;
    // Stable, so rows with equal figures keep the order they came in.
    std::stable_sort(rows.begin(), rows.end(), [&](const MtbfRow &a, const MtbfRow &b) {
        const double x = valueOf(a, figure);
        const double y = valueOf(b, figure);
        return descending ? x > y : x < y;
    });
}

Chart chartOf(const std::vector<MtbfRow> &sorted, const Pooled &pooled, const ChartOptions &options)
{
    Chart chart;
    // Scales the MTBF alone; the MTTR summary and the hours of the rows stay as they are.
    const double scale = options.minutes ? 60 : 1;
    chart.mtbfSummary = pooled.mtbf * scale;
    chart.mttrSummary = pooled.mttr;
    chart.shareSummary = pooled.share;
    double mtbfTotal = 0;
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        // Left-out rows are skipped before the rank is taken, so ranks and pages have no gaps.
        if (options.figure == Figure::Mtbf
            && (!it->mtbf || *it->mtbf == 0 || (it->failures == 0 && !options.withoutFailures)))
            continue;
        ChartRow row{*it};
        if (row.row.mtbf)
            row.row.mtbf = *row.row.mtbf * scale;
        mtbfTotal += row.row.mtbf.value_or(0);
        const int n = int(chart.rows.size());
        row.rank = QString::number(n + 1) + u'.';
        // With 10 a page, n = 9 is still on page 1 and n = 10 opens page 2; a page size of 0 or
        // less counts as 1, which avoids a division by zero.
        row.page = n / std::max(1, options.perPage) + 1;
        chart.rows.push_back(std::move(row));
    }
    // The total was added up from scaled values, so the mean must not be scaled again.
    if (!chart.rows.empty() && options.meanSummary)
        chart.mtbfSummary = mtbfTotal / double(chart.rows.size());
    return chart;
}

} // namespace statistics::mtbf
