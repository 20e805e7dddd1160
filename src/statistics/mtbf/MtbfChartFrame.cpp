/*
 * Works out what part of a ChartPicture is in view and how it is drawn. The constructor fixes the
 * window of points from the page and the shift, and the value range, bars and lines are then all
 * taken from that one window. The answers about axes, legend and pages depend on the picture as a
 * whole. The picture is held by reference and must outlive the frame.
 */
#include "statistics/mtbf/MtbfChartFrame.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace statistics::mtbf {

MtbfChartFrame::MtbfChartFrame(const ChartPicture &picture, int page, int shift,
                               std::optional<double> frozenTop)
    : m_picture(picture)
    , m_page(page)
    , m_frozenTop(frozenTop)
{
    const Paging pages{picture.perPage, int(picture.labels.size())};
    const int count = int(picture.labels.size());
    const int width = pages.endOf(page) - pages.firstOf(page);
    // The shift moves the window without changing its width, and the clamp stops it at both ends.
    // A page of points 10 to 20 out of 25, shifted by 8, would start at 18 but is held at 15 and
    // shows 15 to 25.
    m_first = std::clamp(pages.firstOf(page) + shift, 0, std::max(0, count - width));
    m_end = std::min(count, m_first + width);
}

std::pair<double, double> MtbfChartFrame::valueRange() const
{
    const auto [low, high] = m_picture.rangeOf(m_first, m_end);
    // The frozen top goes before the user's bounds, but only over bars; a picture of lines alone
    // ignores it.
    if (m_frozenTop && !m_picture.bars.empty())
        return {0, *m_frozenTop};
    // One bound is enough: the other side falls back to what the points need. A given top is used
    // as it is, while a computed one gets the extra tenth, so 50 becomes 55.
    if (m_picture.axisMin || m_picture.axisMax)
        return {m_picture.axisMin.value_or(low), m_picture.axisMax.value_or(high * 1.1)};
    return {low, high * 1.1};
}

std::vector<MtbfChartFrame::Bar> MtbfChartFrame::bars() const
{
    std::vector<Bar> shown;
    if (m_picture.bars.empty())
        return shown;
    for (int i = m_first; i < m_end; ++i) {
        // Bars without a valid colour get a hue from their index in the whole picture, so a bar
        // keeps its colour when the window moves. Index 8 gives 376 % 360, hue 16.
        const QColor colour = i < m_picture.barColours.size() ? m_picture.barColours[i] : QColor();
        shown.push_back(
            {i < m_picture.legendTexts.size() ? m_picture.legendTexts[i] : m_picture.labels[i],
             colour.isValid() ? colour : QColor::fromHsv((i * 47) % 360, 150, 230),
             m_picture.bars[std::size_t(i)]});
    }
    return shown;
}

std::vector<double> MtbfChartFrame::shownValues(const std::vector<double> &values,
                                                std::pair<int, int> shown)
{
    std::vector<double> result;
    // A series shorter than the window just ends early, so the result can hold fewer values than
    // there are points shown.
    for (int i = shown.first; i < shown.second && i < int(values.size()); ++i)
        result.push_back(values[std::size_t(i)]);
    return result;
}

std::vector<std::pair<double, double>> MtbfChartFrame::linePoints(const ChartLine &line) const
{
    // The summary line labels its points with their values, which the label
    // format shows as they are: two decimals, as the marks.
    const bool labelled = line.kind == ChartLineKind::Summary;
    std::vector<std::pair<double, double>> points;
    // A point without a value is left out, but the others keep their x. In a window starting at
    // 10, point 12 stays at x 2 even if 11 has no value.
    for (int i = m_first; i < m_end && i < int(line.values.size()); ++i)
        if (const std::optional<double> value = line.values[std::size_t(i)])
            points.emplace_back(i - m_first, labelled ? std::round(*value * 100) / 100 : *value);
    return points;
}

MtbfChartFrame::LineLook MtbfChartFrame::lineLook(const ChartLine &line) const
{
    // Later steps override earlier ones: the kind sets the defaults, then the line's own colour
    // and dotted flag replace them.
    LineLook look{.colour = QColor(Qt::black)};
    if (line.kind == ChartLineKind::Summary) {
        look.colour = QColor(Qt::red);
        look.style = m_picture.bars.empty() ? Qt::SolidLine : Qt::DotLine;
        look.valuesLabelled = true;
    }
    if (line.colour.isValid())
        look.colour = line.colour;
    if (line.dotted)
        look.style = Qt::DotLine;
    // Only a machine line without a colour of its own is left to the chart's pen.
    look.ownPen = line.kind != ChartLineKind::Machine || line.colour.isValid();
    return look;
}

bool MtbfChartFrame::percentAxis() const
{
    return std::ranges::any_of(m_picture.lines,
                               [](const ChartLine &line) { return line.rightAxis; });
}

bool MtbfChartFrame::titleAxis() const
{
    // The percent axis takes the right side first, so the title gets an axis only when no line
    // uses it.
    return !m_picture.rightTitle.isEmpty() && !percentAxis();
}

bool MtbfChartFrame::legendShown() const
{
    // Unless the picture decides, bars go without a legend and pictures of lines alone have one.
    return m_picture.legend.value_or(m_picture.bars.empty());
}

bool MtbfChartFrame::nextEnabled() const
{
    // Pages count from 0, so the last one is pages() - 1.
    return m_page + 1 < Paging{m_picture.perPage, int(m_picture.labels.size())}.pages();
}

QString MtbfChartFrame::sliceLabel(const PieSlice &slice, double share)
{
    if (!slice.mark.isEmpty())
        return slice.mark;
    // The share is a fraction: 0.25 is shown as 25 with one decimal.
    return slice.label + u"  "_s + QLocale().toString(share * 100, 'f', 1) + u" %"_s;
}

QString MtbfChartFrame::sliceLegend(const PieSlice &slice)
{
    return slice.label + u": "_s + MtbfCharts::markOf(slice.value);
}

} // namespace statistics::mtbf
