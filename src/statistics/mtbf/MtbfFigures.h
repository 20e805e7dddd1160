#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace statistics::mtbf {

// One row of the MTBF statistics: a machine or a line, over the whole date
// range or one period. Times in hours; a figure that cannot be computed (no
// failure for the MTTR, no available time for the share) is none.
struct MtbfRow
{
    QString key;  // registration number or line key
    QString name; // machine or line name
    QString costCentre;
    QString period; // "2025_1": only by week or month
    int failures = 0;
    double availableHours = 0;
    double failureHours = 0;
    double intensity = 0; // failures per operating hour
    std::optional<double> mtbf;
    std::optional<double> mttr;
    std::optional<double> share; // failure time in % of the available time

    // The figures of the sums: intensity F / (A − D), MTBF 1 / intensity or,
    // without one, the available hours (none when those are 0).
    void settle();
};

// The pooled figures over all machines of a machine-mode run.
struct Pooled
{
    double mtbf = 0;
    double mttr = 0;
    double share = 0;
};

// The figure the rows are ranked by, in the order the screen offers them.
enum class Figure { Mtbf, Intensity, FailureTime, AvailableTime, Failures, Mttr, Share };

double valueOf(const MtbfRow &row, Figure figure);

// MTBF is ranked from the highest down, every other figure from the lowest
// up (the chart then walks them in reverse), names ignoring case on ties.
void sortRows(std::vector<MtbfRow> &rows, Figure figure);

// The options of the chart rows.
struct ChartOptions
{
    Figure figure = Figure::Mtbf;
    bool withoutFailures = false; // "MTBF i bez poruch"
    bool minutes = false;         // "MTBF minuty"
    bool meanSummary = false;     // "MTBFsum=průměr"
    int perPage = 10;
};

// A row as the chart, the grid and the list show it.
struct ChartRow
{
    MtbfRow row;  // MTBF in minutes with ChartOptions::minutes
    QString rank; // "1."
    int page = 1;
};

struct Chart
{
    std::vector<ChartRow> rows;
    double mtbfSummary = 0;
    double mttrSummary = 0;
    double shareSummary = 0;
};

// The chart rows of sorted rows: walked from the last to the first; for the
// MTBF figure rows without an MTBF (and without failures unless asked) left
// out. The summary MTBF is the mean of the rows' MTBF with meanSummary, else
// the pooled MTBF itself.
Chart chartOf(const std::vector<MtbfRow> &sorted, const Pooled &pooled,
              const ChartOptions &options);

} // namespace statistics::mtbf
