#pragma once

#include "statistics/mtbf/MtbfByPeriod.h"
#include "statistics/mtbf/MtbfFigures.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace statistics::mtbf {

// Which side of a target line is good: "Up" above it, "Down" below it.
enum class TargetKind { None, Up, Down };

struct TargetLine
{
    TargetKind kind = TargetKind::None;
    double y = 0;

    // A value typed by the user: a text that is not a number draws no line.
    static TargetLine of(TargetKind kind, const QString &text);
};

// The points of a chart shown a page at a time.
struct Paging
{
    int perPage = 10;
    int count = 0;

    int pages() const;
    // The page showing a point; pages and points count from 0.
    int pageOf(int point) const;
    int firstOf(int page) const;
    // One past the last point of the page.
    int endOf(int page) const;
    // A page that exists: the first or last one when out of range.
    int bounded(int page) const;
};

enum class ChartLineKind { Summary, Optional, Machine };

// A line over the chart's points; an empty value leaves its point out.
struct ChartLine
{
    ChartLineKind kind = ChartLineKind::Summary;
    QString title;
    std::vector<std::optional<double>> values;
};

// What a bar or line chart shows, independent of its drawing.
struct ChartPicture
{
    QString title; // lines parted by "\n"
    QStringList labels;
    std::vector<double> bars; // none: a chart of lines only
    QStringList marks;        // the bars' value marks
    std::vector<ChartLine> lines;
    QString rightTitle;
    TargetLine target;
    int perPage = 10;

    // The value axis of the points [first, end): from 0 or the lowest value
    // to the highest, widened to hold the target line.
    std::pair<double, double> rangeOf(int first, int end) const;
};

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
    // A number typed in the workstation's or the C format.
    static std::optional<double> numberOf(const QString &text);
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
