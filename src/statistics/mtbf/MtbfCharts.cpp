/*
 * Builds the pictures that MtbfChartFrame later cuts into pages: ranked bars, pie slices and lines
 * over periods. Bars and slices come from the rows of a Chart through valueOf, and the period
 * lines from the sums of a PeriodResult. In each picture the labels, bars, marks and line values
 * run in parallel, one entry per row or period, because they are matched by index when drawn.
 */
#include "statistics/mtbf/MtbfCharts.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace statistics::mtbf {

namespace {

QString twoDecimals(double value)
{
    return QLocale().toString(value, 'f', 2);
}

// A level line needs one equal value for each label, as lines are drawn point by point.
std::vector<std::optional<double>> flat(double value, std::size_t count)
{
    return std::vector<std::optional<double>>(count, value);
}

} // namespace

FigureLook MtbfCharts::lookOf(Figure figure, bool lines)
{
    // The values fill FigureLook by position, so their order must follow its fields. The target
    // kind tells whether a higher or a lower figure is the better one.
    switch (figure) {
    case Figure::Mtbf:
        return {lines ? tr("Sumární MTBF za linku") : tr("MTBF"), false, TargetKind::Up, true};
    case Figure::Intensity: return {tr("Intenzita poruch"), false, TargetKind::Down, false};
    case Figure::FailureTime: return {tr("Doba poruch"), true, TargetKind::Down, false};
    case Figure::AvailableTime: return {tr("Disponibilní čas"), true, TargetKind::Up, false};
    case Figure::Failures: return {tr("Počet poruch"), true, TargetKind::Down, false};
    case Figure::Mttr: return {tr("MTTR"), false, TargetKind::Down, true};
    case Figure::Share: return {tr("% doby oprav z disp.doby"), false, TargetKind::Down, true};
    }
    return {};
}

QString MtbfCharts::markOf(double value)
{
    QString text = QLocale().toString(value, 'f', 2);
    const QString point = QLocale().decimalPoint();
    // Zeros are cut only behind a decimal point, else 100 would shrink to 1. So 12.50 becomes
    // 12.5, and 3.00 loses its zeros and then the point to become 3. The point is the locale's
    // own, which may be a comma.
    if (text.contains(point)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

ChartPicture MtbfCharts::barChartOf(const Chart &chart, Figure figure, const BarSettings &settings)
{
    const FigureLook look = lookOf(figure, settings.lines);
    ChartPicture picture;
    picture.title = look.title + u'\n' + settings.periodLine;
    if (!settings.filterLines.isEmpty())
        picture.title += u'\n' + tr("Filtr : ") + settings.filterLines;
    for (const ChartRow &r : chart.rows) {
        const QString shown = settings.label == BarLabel::Name ? r.row.name
            : settings.label == BarLabel::CostCentre           ? r.row.costCentre
                                                               : r.row.key;
        // The rank leads the label: rank 1 of machine 305 reads "1 (305)".
        picture.labels << r.rank + u" ("_s + shown + u')';
        const double value = valueOf(r.row, figure);
        picture.bars.push_back(value);
        QString mark = markOf(value);
        // An MTBF mark also carries the failures behind it, such as "125.5 (3)".
        if (figure == Figure::Mtbf)
            mark += u" ("_s + QString::number(r.row.failures) + u')';
        picture.marks << mark;
    }
    const std::size_t count = chart.rows.size();
    // Stays 0 for the figures without a summary, which then get neither a right title nor a
    // summary line.
    double summary = 0;
    QString summaryTitle;
    if (figure == Figure::Mtbf) {
        summary = chart.mtbfSummary;
        summaryTitle = u"MTBFsum"_s;
        picture.rightTitle = tr("Sumární MTBF = ") + twoDecimals(summary);
    } else if (figure == Figure::Mttr) {
        summary = chart.mttrSummary;
        summaryTitle = u"MTTRsum"_s;
        picture.rightTitle = tr("Sumární MTTR = ") + twoDecimals(summary);
    } else if (figure == Figure::Share) {
        summary = chart.shareSummary;
        summaryTitle = u"ProcOpravSum"_s;
        picture.rightTitle = tr("Sumární % doby oprav = ") + twoDecimals(summary) + u" %"_s;
    }
    // Over lines the right title is dropped, but the summary line below can still be drawn.
    if (settings.lines)
        picture.rightTitle.clear();
    // A summary of 0 draws no line. The line has as many points as there are rows, so it spans the
    // whole chart.
    if (look.hasSummary && settings.summaryLine && summary > 0)
        picture.lines.push_back({ChartLineKind::Summary, summaryTitle, flat(summary, count)});
    // The user's own level is drawn whatever its value, but only for figures that have a summary.
    if (look.hasSummary && settings.optionalLine)
        picture.lines.push_back(
            {ChartLineKind::Optional, tr("Linie"), flat(*settings.optionalLine, count)});
    picture.target = settings.target;
    return picture;
}

std::vector<MtbfRow> MtbfCharts::pieRowsOf(const Chart &chart)
{
    // The first ten rows in the chart's order get slices of their own, and the rest is gathered
    // into one.
    constexpr std::size_t shown = 10;
    std::vector<MtbfRow> rows;
    MtbfRow others;
    others.key = others.name = tr("Ostatní");
    double mtbf = 0;
    for (std::size_t i = 0; i < chart.rows.size(); ++i) {
        const MtbfRow &row = chart.rows[i].row;
        if (i < shown) {
            rows.push_back(row);
            continue;
        }
        others.failures += row.failures;
        others.availableHours += row.availableHours;
        others.failureHours += row.failureHours;
        // Intensity and MTBF of the remainder are plain sums over its rows, so its slice weighs as
        // much as theirs would together.
        others.intensity += row.intensity;
        mtbf += row.mtbf.value_or(0);
    }
    // With fewer than ten rows there is no remainder row.
    if (chart.rows.size() >= shown) {
        others.mtbf = mtbf;
        // MTTR is worked out anew from the sums: rows of 20 hours with 4 failures and 10 hours
        // with 1 give 30 / 5 = 6, not the 15 that adding 5 and 10 would.
        if (others.failures > 0)
            others.mttr = others.failureHours / others.failures;
        rows.push_back(std::move(others));
    }
    return rows;
}

std::vector<PieSlice> MtbfCharts::pieOf(const Chart &chart, Figure figure)
{
    std::vector<PieSlice> slices;
    // Slices are labelled by key, so the remainder needs its text in the key as well as in the
    // name.
    for (const MtbfRow &row : pieRowsOf(chart))
        slices.push_back({row.key, valueOf(row, figure)});
    return slices;
}

ChartPicture MtbfCharts::periodChartOf(const PeriodResult &result,
                                       const PeriodChartSettings &settings)
{
    const QString figure = settings.mttr ? u"MTTR"_s : u"MTBF"_s;
    ChartPicture picture;
    picture.perPage = settings.perPage;
    picture.title =
        figure + u" ("_s + settings.from + u" - "_s + settings.to + u") "_s + settings.kindText;
    if (!settings.filterText.isEmpty())
        picture.title += u'\n' + tr("Filtr : ") + settings.filterText;
    ChartLine summary{ChartLineKind::Summary, figure, {}};
    for (const PeriodRow &p : result.periods) {
        picture.labels << p.period.key;
        // A period without a summary still adds an empty value. Leaving it out would move the
        // later values under the wrong labels.
        summary.values.push_back(settings.mttr ? p.mttrSummary()
                                               : p.mtbfSummary(settings.meanSummary));
    }
    picture.lines.push_back(std::move(summary));
    // The slots in the result are filled by position in the list given to MtbfByPeriod::compute,
    // so settings.picked must hold the same machines in the same order. The cap keeps k inside the
    // arrays of ten.
    const int picked = std::min<int>(int(settings.picked.size()), MtbfByPeriod::maxPicked);
    for (int k = 0; k < picked; ++k) {
        // A picked machine without a single counted row gets no line, and so no legend entry.
        if (!result.pickedHasData[std::size_t(k)])
            continue;
        ChartLine line{ChartLineKind::Machine, settings.picked[k], {}};
        // Periods in which the machine has no row give an empty value, which leaves a gap in its
        // points.
        for (const PeriodRow &p : result.periods)
            line.values.push_back(settings.mttr ? p.pickedMttr[std::size_t(k)]
                                                : p.pickedMtbf[std::size_t(k)]);
        picture.lines.push_back(std::move(line));
    }
    // The level is written into the title, so the legend shows its value: 12.5 reads "Linie(12.5)"
    // where the locale uses a point.
    if (settings.optionalLine)
        picture.lines.push_back({ChartLineKind::Optional,
                                 tr("Linie(") + markOf(*settings.optionalLine) + u')',
                                 flat(*settings.optionalLine, result.periods.size())});
    // The direction goes with the figure: MTBF is meant to rise, MTTR to fall.
    picture.target =
        TargetLine::of(settings.mttr ? TargetKind::Down : TargetKind::Up, settings.targetText);
    return picture;
}

} // namespace statistics::mtbf
