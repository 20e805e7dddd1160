/*
 * Draws weekly report pages into a PDF with one painter that stays open across the pages, and
 * separately counts page objects in a finished PDF by scanning its bytes. Frame texts go through a
 * small millimetre-to-device helper, which remembers the last font by address, while the charts
 * are drawn on the same painter in their own scaled coordinates between save and restore. The
 * writer's layout has to be set before the painter begins, and the fonts have to outlive the
 * helper's use of them.
 */
#include "WeeklyPagesFloor.h"

#include "reporting/engine/ChartPicture.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

constexpr double mmPerInch = 25.4;
constexpr double chartUnitsPerMm = 8;
constexpr double pageWidth = 277; // A4 landscape within 10 mm margins
constexpr double pageHeight = 190;
// Two charts of 136.5 mm and the 4 mm gap between them fill the 277 mm width.
constexpr double chartWidth = pageWidth / 2 - 2;
constexpr double chartHeight = 62;

QFont pointFont(double points, bool bold)
{
    QFont font(u"DejaVu Sans"_s);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Positions are millimetres from the inner corner of the 10 mm margins. The painter is borrowed
// and must already be active on its device, because the scale is read from that device once.
class Page
{
public:
    explicit Page(QPainter &painter)
        : m_painter(painter)
        , m_scale(painter.device()->logicalDpiX() / mmPerInch)
    {
    }

    QRectF toDevice(double x, double y, double w, double h) const
    {
        // The writer's page has no margins of its own, so they are added here: x = 0 lands 10 mm
        // from the paper's edge.
        return QRectF((x + 10) * m_scale, (y + 10) * m_scale, w * m_scale, h * m_scale);
    }

    void text(const QFont &font, double x, double y, double w, double h, int alignment,
              const QString &text)
    {
        // Fonts are compared by address, not by value, so callers pass named fonts that stay
        // alive; a temporary could reuse an old address and be drawn in the previous font.
        if (m_font != &font) {
            m_painter.setFont(font);
            m_font = &font;
        }
        m_painter.setPen(Qt::black);
        m_painter.drawText(toDevice(x, y, w, h), alignment | Qt::TextSingleLine, text);
    }

    void rule(double y)
    {
        m_painter.setPen(QPen(Qt::black, 0.2 * m_scale));
        const QRectF r = toDevice(0, y, pageWidth, 0);
        m_painter.drawLine(r.topLeft(), r.topRight());
    }

    QPainter &painter() { return m_painter; }
    // Makes the next text call set its font even if it is the one used last.
    void forgetFont() { m_font = nullptr; }

private:
    QPainter &m_painter;
    double m_scale;
    const QFont *m_font = nullptr;
};

// One chart in its own units (8 a mm), scaled into `target`.
void paintChart(QPainter &p, const QRectF &target, const std::array<QString, 5> &weeks,
                const std::array<double, 5> &values, const std::array<double, 5> *fulfilled)
{
    // 136.5 by 62 mm gives 1092 by 496 units. The target has the same proportions, so one factor
    // taken from the width serves both axes.
    const QSizeF size(chartWidth * chartUnitsPerMm, chartHeight * chartUnitsPerMm);
    p.save();
    p.translate(target.topLeft());
    p.scale(target.width() / size.width(), target.width() / size.width());
    p.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(u"DejaVu Sans"_s);
    // A pixel size counts in chart units under the scale, here 20.8 rounded to 21, so the metrics
    // measured below match what is drawn whatever the device's resolution.
    font.setPixelSize(int(std::lround(2.6 * chartUnitsPerMm)));
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const double unit = chartUnitsPerMm;

    double top = 0;
    // With a second series the axis must also hold the sum of both, since it is drawn as a point:
    // 3 and 4 need room for 7.
    for (size_t i = 0; i < 5; ++i)
        top = std::max({top, values[i], fulfilled ? fulfilled[0][i] + values[i] : 0.0});
    const double step = reporting::ChartPicture::axisStep(top);
    // Rounded up to a whole step, so a top of 7 with a step of 2 becomes 8. All-zero values still
    // get one step, which keeps yOf from dividing by zero.
    top = std::max(step, std::ceil(top / step) * step);
    double labelWidth = 0;
    // The half step of slack keeps the last grid line when repeated addition drifts slightly past
    // top.
    for (double v = 0; v <= top + step / 2; v += step)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(QString::number(v, 'g', 10)));
    const double axisWidth = labelWidth + 2 * unit;
    // Below the plot remain 4 mm for the week names, or 9 mm when a legend follows under them.
    const QRectF plot(axisWidth, 2 * unit, size.width() - axisWidth - 2 * unit,
                      size.height() - (fulfilled ? 11 : 6) * unit);
    const auto yOf = [&](double v) { return plot.bottom() - v / top * plot.height(); };
    const double slot = plot.width() / 5;
    const auto xOf = [&](size_t i) { return plot.left() + slot * (double(i) + 0.5); };

    for (double v = 0; v <= top + step / 2; v += step) {
        p.setPen(QPen(QColor(0xd0d0d0), 1));
        p.drawLine(QPointF(plot.left(), yOf(v)), QPointF(plot.right(), yOf(v)));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, yOf(v) - unit * 2, axisWidth - unit, unit * 4),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'g', 10));
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    for (size_t i = 0; i < 5; ++i)
        p.drawText(
            QRectF(plot.left() + slot * double(i), plot.bottom() + unit * 0.5, slot, unit * 4),
            Qt::AlignHCenter | Qt::AlignTop, weeks[i]);

    const auto points = [&](const std::array<double, 5> &of, const QColor &colour) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        for (size_t i = 0; i < 5; ++i)
            p.drawEllipse(QPointF(xOf(i), yOf(of[i])), unit * 0.9, unit * 0.9);
    };
    if (!fulfilled) {
        QPainterPath path;
        for (size_t i = 0; i < 5; ++i)
            i == 0 ? path.moveTo(xOf(i), yOf(values[i])) : path.lineTo(xOf(i), yOf(values[i]));
        p.setPen(QPen(QColor(0x1f5fa8), unit * 0.5));
        // Without this a brush would fill the area enclosed by the open path.
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        points(values, QColor(0x1f5fa8));
    } else {
        const double barWidth = slot * 0.35;
        const std::array<std::pair<const std::array<double, 5> *, QColor>, 2> bars{
            {{&values, QColor(0xc0392b)}, {fulfilled, QColor(0x27ae60)}}};
        for (size_t b = 0; b < bars.size(); ++b)
            for (size_t i = 0; i < 5; ++i) {
                // The two bars meet at the slot's centre, from -0.35 to 0 and from 0 to 0.35 of a
                // slot, leaving 0.3 of a slot between weeks.
                const double left = xOf(i) - slot * 0.35 + double(b) * barWidth;
                p.fillRect(QRectF(QPointF(left, yOf((*bars[b].first)[i])),
                                  QPointF(left + barWidth, yOf(0))),
                           bars[b].second);
            }
        std::array<double, 5> total{};
        for (size_t i = 0; i < 5; ++i)
            total[i] = values[i] + (*fulfilled)[i];
        points(total, QColor(0x2c3e50));
        double x = plot.left();
        const double y = size.height() - 4 * unit;
        const std::pair<QString, QColor> legend[] = {{u"nesplněno"_s, QColor(0xc0392b)},
                                                     {u"splněno"_s, QColor(0x27ae60)},
                                                     {u"celkem"_s, QColor(0x2c3e50)}};
        for (const auto &[name, colour] : legend) {
            p.fillRect(QRectF(x, y, 3 * unit, 3 * unit), colour);
            p.setPen(Qt::black);
            p.drawText(QPointF(x + 4 * unit, y + 2.5 * unit), name);
            // 3 units of swatch, 1 of gap, the name, then 2 before the next entry.
            x += 6 * unit + metrics.horizontalAdvance(name);
        }
    }
    p.restore();
}

} // namespace

// Returns 0 both when the file cannot be opened and when pages is empty.
int writeWeeklyPages(const QString &file, const QString &caption, const QString &printDate,
                     const std::array<QString, 5> &weeks, const std::vector<WeeklyPage> &pages)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return 0;
    QPdfWriter writer(&out);
    writer.setTitle(caption);
    writer.setCreator(u"Velmaris"_s);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    QPainter painter(&writer);
    Page page(painter);
    const QFont plain = pointFont(9, false);
    const QFont bold = pointFont(9, true);
    const QFont heading = pointFont(14, true);
    const QFont machine = pointFont(11, true);
    const QFont chartTitle = pointFont(10, true);
    const QFont imprint = pointFont(7, false);
    const QString count = QString::number(pages.size());
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    for (size_t n = 0; n < pages.size(); ++n) {
        // The painter begins on a page already, so n pages need n - 1 breaks.
        if (n > 0)
            writer.newPage();
        const WeeklyPage &shown = pages[n];
        page.text(plain, pageWidth - 45, 0, 14, 5, left, u"Strana:"_s);
        page.text(plain, pageWidth - 31, 0, 10, 5, Qt::AlignRight | Qt::AlignVCenter,
                  QString::number(n + 1));
        page.text(plain, pageWidth - 19, 0, 5, 5, Qt::AlignCenter, u"z"_s);
        page.text(plain, pageWidth - 12, 0, 12, 5, left, count);
        double y = 6;
        // The title block pushes the first page's content from 6 to 23 mm; its charts then end at
        // 170 mm, above the footer rule at 183.
        if (n == 0) {
            page.text(plain, 0, y, 25, 5, left, u"Vyhotoveno :"_s);
            page.text(plain, 25, y, 30, 5, left, printDate);
            page.text(heading, 0, y + 6, pageWidth, 8, Qt::AlignCenter, shown.title);
            y += 17;
        }
        page.text(machine, 0, y, 40, 7, left, shown.machine);
        page.text(machine, 42, y, 150, 7, left, shown.name);
        // Charts fill two rows of two: index 3 gives column 1 and row 1, so x = 140.5 and top = y
        // + 79. That last one alone receives the second series.
        for (size_t c = 0; c < 4; ++c) {
            const double x = double(c % 2) * (chartWidth + 4);
            const double top = y + 9 + double(c / 2) * (chartHeight + 8);
            page.text(chartTitle, x, top, chartWidth, 6, Qt::AlignCenter, shown.chartTitles[c]);
            paintChart(painter, page.toDevice(x, top + 6, chartWidth, chartHeight), weeks,
                       shown.values[c], c == 3 ? &shown.fulfilled : nullptr);
            page.forgetFont();
        }
        page.rule(pageHeight - 8 + 1);
        page.text(imprint, 0, pageHeight - 8 + 2, pageWidth, 5, left,
                  u"Velmaris – evidence a plánování údržby"_s);
    }
    // Ending the painter completes the PDF while the writer and its file are still alive.
    painter.end();
    return int(pages.size());
}

// Returns -1 when the file cannot be opened, so 0 means a readable file without a match.
int pdfPageCount(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead rejects /Pages, the page tree's nodes, which would otherwise be counted as
    // pages.
    static const QRegularExpression pageObject(u"/Type\\s*/Page(?![s\\w])"_s);
    int pages = 0;
    // Latin-1 maps each byte to one character, so binary streams cannot upset the decoding.
    for (auto found = pageObject.globalMatch(QString::fromLatin1(in.readAll())); found.hasNext();
         found.next())
        ++pages;
    return pages;
}

} // namespace bench
