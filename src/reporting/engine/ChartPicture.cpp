/*
 * Draws charts of bars, lines and points, and pies with a legend, with the painting wrapped in a
 * Drawing. chart() and pie() capture their data by value, so the drawing does not depend on the
 * caller's objects. The painters work in pixels and convert millimetres with pixelsPerMm. Axis
 * steps and pie angles are computed in axisStep() and pieSpans(), which need no painter.
 */
#include "reporting/engine/ChartPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

// Qt measures pie angles in sixteenths of a degree.
constexpr double fullCircle = 360 * 16;

const QColor sliceColours[] = {
    QColor(0x4472c4), QColor(0xed7d31), QColor(0xa5a5a5), QColor(0xffc000), QColor(0x5b9bd5),
    QColor(0x70ad47), QColor(0x264478), QColor(0x9e480e), QColor(0x636363), QColor(0x997300)};

// The white ground a picture is drawn on, antialiased.
void ground(QPainter &p, const QSizeF &size)
{
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
}

// The size is set in pixels, so text scales with the drawing and not with the device's resolution.
// At least 1 is kept because Qt rejects a pixel size of zero.
QFont chartFont(double mm)
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(std::max(1, int(std::lround(mm * ChartPicture::pixelsPerMm))));
    return font;
}

// Ten significant digits hide binary rounding, so three steps of 0.1 are labelled 0.3.
QString number(double value)
{
    return QString::number(value, 'g', 10);
}

void drawChart(QPainter &p, const ChartPicture::Chart &chart, const QSizeF &size)
{
    using Series = ChartPicture::Series;
    ground(p, size);
    const double unit = ChartPicture::pixelsPerMm;
    p.setFont(chartFont(2.6));
    const QFontMetricsF metrics(p.font());

    // Both limits start at zero, so the axis always includes the zero line from which bars grow.
    double top = 0;
    double bottom = 0;
    bool bars = false;
    for (const Series &s : chart.series) {
        bars = bars || s.kind == Series::Kind::Bar;
        for (const auto &v : s.values)
            if (v) {
                top = std::max(top, *v);
                bottom = std::min(bottom, *v);
            }
    }
    // The limits are widened to whole steps: values from -3 to 12 span 15, the step is 5 and the
    // axis runs from -5 to 15.
    const double step = ChartPicture::axisStep(top - bottom);
    top = std::ceil(top / step) * step;
    bottom = std::floor(bottom / step) * step;
    // With no values, or only zeros, both limits are 0. One step of height keeps yOf() from
    // dividing by zero.
    if (top <= bottom)
        top = bottom + step;

    const bool legend = std::any_of(chart.series.begin(), chart.series.end(),
                                    [](const Series &s) { return !s.name.isEmpty(); });
    // As wide as the widest of the axis' numbers: the top one is not always
    // (0.8 is wider than 1).
    double labelWidth = 0;
    // The half step of tolerance keeps the top label when repeated addition lands slightly above
    // it. The grid loop below must use the same bounds, so that every number drawn has been
    // measured.
    for (double v = bottom; v <= top + step / 2; v += step)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(number(v)));
    const double axisWidth = labelWidth + 2 * unit;
    // Without a legend 2 mm stay free above and 4 mm below for the categories. With one the plot
    // ends 9 mm above the lower edge, and the legend starts 4 mm above that edge, under the
    // category texts.
    const QRectF plot(axisWidth, 2 * unit, size.width() - axisWidth - 2 * unit,
                      size.height() - (legend ? 11 : 6) * unit);
    // Painter coordinates grow downwards, so larger values are subtracted from the bottom edge.
    const auto yOf = [&](double v) {
        return plot.bottom() - (v - bottom) / (top - bottom) * plot.height();
    };
    // At least one slot, so a chart without categories does not divide by zero.
    const int count = std::max<int>(1, int(chart.categories.size()));
    const double slot = plot.width() / count;
    const auto xOf = [&](int i) { return plot.left() + slot * (i + 0.5); };

    p.setPen(QPen(QColor(0xd0d0d0), 1));
    for (double v = bottom; v <= top + step / 2; v += step) {
        p.drawLine(QPointF(plot.left(), yOf(v)), QPointF(plot.right(), yOf(v)));
        // The label needs a black pen; the grey one is put back afterwards for the next grid line.
        p.setPen(Qt::black);
        p.drawText(QRectF(0, yOf(v) - unit * 2, axisWidth - unit, unit * 4),
                   Qt::AlignRight | Qt::AlignVCenter, number(v));
        p.setPen(QPen(QColor(0xd0d0d0), 1));
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    for (int i = 0; i < chart.categories.size(); ++i)
        p.drawText(QRectF(plot.left() + slot * i, plot.bottom() + unit * 0.5, slot, unit * 4),
                   Qt::AlignHCenter | Qt::AlignTop, chart.categories[i]);

    int barSeries = 0;
    for (const Series &s : chart.series)
        barSeries += s.kind == Series::Kind::Bar ? 1 : 0;
    // The bars of a category share 70 % of its slot. With two bar series and a slot of 100, each
    // bar is 35 wide: the first starts 35 left of the centre and the second at the centre.
    const double barWidth = barSeries ? slot * 0.7 / barSeries : 0;
    int bar = 0;
    for (const Series &s : chart.series) {
        const QColor colour = s.color.isValid() ? s.color : sliceColours[0];
        switch (s.kind) {
        case Series::Kind::Bar: {
            for (size_t i = 0; i < s.values.size(); ++i)
                if (const auto v = s.values[i]) {
                    const double left = xOf(int(i)) - slot * 0.35 + bar * barWidth;
                    // Clamping against zero puts the upper edge first for either sign, so a value
                    // of -3 hangs from the zero line down to -3.
                    p.fillRect(QRectF(QPointF(left, yOf(std::max(*v, 0.0))),
                                      QPointF(left + barWidth, yOf(std::min(*v, 0.0)))),
                               colour);
                }
            // Advances per series and not per value, so a missing value leaves its place empty and
            // the other bars do not shift.
            ++bar;
            break;
        }
        case Series::Kind::Line: {
            QPainterPath path;
            bool drawing = false;
            for (size_t i = 0; i < s.values.size(); ++i) {
                const auto v = s.values[i];
                // A missing value breaks the line. For 1, none, 3, 4 only the stretch from 3 to 4
                // is drawn, and the 1 remains visible as a dot.
                if (!v) {
                    drawing = false;
                    continue;
                }
                const QPointF at(xOf(int(i)), yOf(*v));
                drawing ? path.lineTo(at) : path.moveTo(at);
                drawing = true;
            }
            p.setPen(QPen(colour, unit * 0.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            // A line goes on to the points case to get a dot on each value.
            [[fallthrough]];
        }
        case Series::Kind::Points:
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            for (size_t i = 0; i < s.values.size(); ++i)
                if (const auto v = s.values[i])
                    p.drawEllipse(QPointF(xOf(int(i)), yOf(*v)), unit * 0.9, unit * 0.9);
            break;
        }
    }
    if (legend) {
        double x = plot.left();
        const double y = size.height() - 4 * unit;
        for (const Series &s : chart.series) {
            if (s.name.isEmpty())
                continue;
            p.fillRect(QRectF(x, y, 3 * unit, 3 * unit),
                       s.color.isValid() ? s.color : sliceColours[0]);
            p.setPen(Qt::black);
            p.drawText(QPointF(x + 4 * unit, y + 2.5 * unit), s.name);
            // The 6 mm are the 3 mm swatch, 1 mm before the name and 2 mm before the next entry.
            x += 6 * unit + metrics.horizontalAdvance(s.name);
        }
    }
}

void drawPie(QPainter &p, const std::vector<ChartPicture::Slice> &slices, const QSizeF &size)
{
    ground(p, size);
    const double unit = ChartPicture::pixelsPerMm;
    p.setFont(chartFont(2.6));
    const QFontMetricsF metrics(p.font());
    double legendWidth = 0;
    // Measures the same text that is drawn below; the two expressions must be changed together.
    for (const ChartPicture::Slice &s : slices)
        legendWidth =
            std::max(legendWidth, metrics.horizontalAdvance(s.label + u"  "_s + number(s.value)));
    legendWidth += 6 * unit;
    // The circle takes what the legend leaves, but at least one pixel, so a very wide legend
    // cannot give a negative size.
    const double side =
        std::max(1.0, std::min(size.width() - legendWidth - 4 * unit, size.height() - 4 * unit));
    const QRectF circle(2 * unit, (size.height() - side) / 2, side, side);
    const auto spans = ChartPicture::pieSpans(slices);
    const double lineHeight = metrics.height() * 1.3;
    // The legend is centred vertically, but starts no higher than 2 mm when there are too many
    // rows to fit.
    double y = std::max(2 * unit, (size.height() - lineHeight * double(slices.size())) / 2);
    for (size_t i = 0; i < slices.size(); ++i) {
        // Colours repeat after the tenth slice; the pie piece and its legend swatch share the same
        // one.
        const QColor colour = sliceColours[i % std::size(sliceColours)];
        // An empty span is skipped so that its white outline does not show as a line, yet the
        // slice keeps its legend row.
        if (spans[i].second != 0) {
            p.setPen(QPen(Qt::white, 2));
            p.setBrush(colour);
            p.drawPie(circle, spans[i].first, spans[i].second);
        }
        const double x = circle.right() + 4 * unit;
        p.fillRect(QRectF(x, y + (lineHeight - 3 * unit) / 2, 3 * unit, 3 * unit), colour);
        p.setPen(Qt::black);
        p.drawText(QRectF(x + 4 * unit, y, size.width() - x - 4 * unit, lineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   slices[i].label + u"  "_s + number(slices[i].value));
        y += lineHeight;
    }
}

} // namespace

double ChartPicture::axisStep(double range)
{
    if (range <= 0)
        return 1;
    const double raw = range / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (raw <= m * power)
            return m * power;
    return 10 * power;
}

Drawing ChartPicture::chart(const Chart &chart, const QSizeF &mm)
{
    return Drawing(mm, pixelsPerMm,
                   [chart](QPainter &p, const QSizeF &size) { drawChart(p, chart, size); });
}

// Gives a start angle and a span per slice, negative because the pie runs clockwise. Values 1 and
// 3 give (1440, -1440) and (0, -4320), together one full circle of 5760.
std::vector<std::pair<int, int>> ChartPicture::pieSpans(const std::vector<Slice> &slices)
{
    double total = 0;
    for (const Slice &s : slices)
        total += std::max(s.value, 0.0);
    std::vector<std::pair<int, int>> spans;
    // One empty span per slice is still returned, since drawPie() indexes the result by slice.
    if (total <= 0) {
        spans.assign(slices.size(), {90 * 16, 0});
        return spans;
    }
    double done = 0;
    for (const Slice &s : slices) {
        // A negative value counts as zero, here as in the total, so the shares still add up to a
        // full circle.
        const double value = std::max(s.value, 0.0);
        // Twelve o'clock, clockwise: Qt counts counter-clockwise from three.
        const int start = int(std::lround(90 * 16 - done / total * fullCircle));
        // The end is rounded from the running sum and the span taken as the difference. Each slice
        // therefore starts exactly where the last one ended, and rounding leaves no gaps.
        const int end = int(std::lround(90 * 16 - (done + value) / total * fullCircle));
        spans.emplace_back(start, end - start);
        done += value;
    }
    return spans;
}

Drawing ChartPicture::pie(const std::vector<Slice> &slices, const QSizeF &mm)
{
    return Drawing(mm, pixelsPerMm,
                   [slices](QPainter &p, const QSizeF &size) { drawPie(p, slices, size); });
}

} // namespace reporting
