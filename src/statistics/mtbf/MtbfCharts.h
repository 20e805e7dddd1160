#pragma once

#include "statistics/charts/ChartModel.h"
#include "statistics/charts/ChartPaging.h"
#include "statistics/charts/TargetLine.h"
#include "statistics/mtbf/MtbfByPeriod.h"
#include "statistics/mtbf/MtbfFigures.h"

#include <QColor>
#include <QCoreApplication>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace statistics::mtbf {

// The MTBF charts draw on the shared chart frame.
using charts::ChartLine;
using charts::ChartLineKind;
using charts::ChartPicture;
using charts::TargetKind;
using charts::TargetLine;
using Paging = charts::ChartPaging;

// How a figure of tab "MTBF" is charted.
struct FigureLook
{
    QString title;
    bool pieOffered = false;
    TargetKind target = TargetKind::Down;
    bool hasSummary = false; // MTBF, MTTR and the repair share have a summary line
};

// The bars' labels: the machine's number, its name, or (one installation)
// its cost centre.
enum class BarLabel { Number, Name, CostCentre };

// The choices of tab "MTBF" that shape its bar chart.
struct BarSettings
{
    bool lines = false;                 // "MTBF za linku"
    bool summaryLine = true;            // "Sumární line v grafu"
    std::optional<double> optionalLine; // "Volitelná linie v grafu" with its value
    BarLabel label = BarLabel::Number;  // "Název místo Evid.č."
    QString periodLine;                 // "od : … do : …"
    QString filterLines;                // the machine filter, already cut to three lines
    TargetLine target;
};

struct PieSlice
{
    QString label;
    double value = 0;
    QColor colour; // invalid: the chart's own colour
};

// The trend chart of tab "MTBF II".
struct PeriodChartSettings
{
    bool mttr = false; // MTTR in place of MTBF
    bool meanSummary = true;
    std::optional<double> optionalLine;
    QString targetText; // the target edit of the shown figure
    QString from;
    QString to;
    QString kindText; // "týden" or "měsíc"
    QString filterText;
    QStringList picked;
    int perPage = 12;
};

class MtbfCharts
{
    Q_DECLARE_TR_FUNCTIONS(statistics::MtbfCharts)

public:
    static FigureLook lookOf(Figure figure, bool lines);
    // "#,##0.##": the value with at most two decimals.
    static QString markOf(double value);
    static ChartPicture barChartOf(const Chart &chart, Figure figure, const BarSettings &settings);
    // The pie of a figure: the first ten chart rows, then one slice
    // "Ostatní" summing the others once there are ten or more.
    static std::vector<MtbfRow> pieRowsOf(const Chart &chart);
    static std::vector<PieSlice> pieOf(const Chart &chart, Figure figure);
    static ChartPicture periodChartOf(const PeriodResult &result,
                                      const PeriodChartSettings &settings);
};

} // namespace statistics::mtbf
