/*
 * Draws one page of a chart from a stored picture, or a pie from slices. Changes to the content,
 * page or fonts are stored first, then rebuild discards the old series and axes and draws again
 * through an MtbfChartFrame, which says which points and what value range to show. The marks over
 * the bars and the target line are no series: drawForeground paints them on top from the same
 * stored state. Clicks, page turns and panning leave as signals. Printing and picture export
 * reproduce the view as it currently stands.
 */
#include "statistics/forms/MtbfChartView.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPercentBarSeries>
#include <QStackedBarSeries>
#include <QMouseEvent>
#include <QToolButton>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

// The chart title is read as HTML, where a plain newline does not break the line. Escaping comes
// before the join; done afterwards it would turn the line break tags into visible text.
QString htmlLines(const QString &text)
{
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        line = line.toHtmlEscaped();
    return lines.join(u"<br>"_s);
}

} // namespace

MtbfChartView::MtbfChartView(QWidget *parent)
    : QChartView(new QChart, parent)
    , m_titleFont(u"Arial"_s, 11, QFont::Bold)
    , m_labelFont(u"Arial"_s, 8)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->setTitleBrush(QColor(Qt::blue));
    // The page buttons are children of the view and not items of the chart's scene, so resizeEvent
    // has to place them and saveImage has to hide them.
    m_previous = new QToolButton(this);
    m_previous->setObjectName(u"btnPredchozi"_s);
    m_previous->setText(u"<"_s);
    m_previous->setToolTip(tr("Posun na předchozí stránku"));
    m_next = new QToolButton(this);
    m_next->setObjectName(u"btnDalsi"_s);
    m_next->setText(u">"_s);
    m_next->setToolTip(tr("Posun na další stránku"));
    connect(m_previous, &QToolButton::clicked, this, [this] { turn(-1); });
    connect(m_next, &QToolButton::clicked, this, [this] { turn(1); });
}

// The picture is stored before the page is bounded, because paging reads its label count and page
// size. The page survives where the new picture still has it; a pan does not. A top frozen by the
// wheel stays in force.
void MtbfChartView::setPicture(const mtbf::ChartPicture &picture)
{
    m_picture = picture;
    m_pie = false;
    m_page = paging().bounded(m_page);
    m_shift = 0;
    rebuild();
}

// Over a bar chart the first wheel turn keeps the top of the value axis now shown in m_frozenTop,
// which is handed to the frames from then on. Further turns leave it as it is. A pie or a picture
// without bars leaves the wheel to the base class.
void MtbfChartView::wheelEvent(QWheelEvent *event)
{
    if (m_pie || m_picture.bars.empty()) {
        QChartView::wheelEvent(event);
        return;
    }
    if (!m_frozenTop)
        m_frozenTop = m_shownTop;
    rebuild();
    event->accept();
}

void MtbfChartView::setPie(const std::vector<mtbf::PieSlice> &slices, const QString &title,
                           bool legend)
{
    m_slices = slices;
    m_pieLegend = legend;
    // Of the stored picture just the title is replaced; its bars and labels stay behind the pie.
    // Code that reads m_picture therefore has to look at m_pie first.
    m_picture.title = title;
    m_pie = true;
    rebuild();
}

// Computed anew on each call, so it fits the current picture and page size without being kept in
// step.
mtbf::Paging MtbfChartView::paging() const
{
    return {m_picture.perPage, int(m_picture.labels.size())};
}

void MtbfChartView::showPage(int page)
{
    page = paging().bounded(page);
    // The same page still needs drawing when the view was panned: going to it again undoes the
    // pan.
    if (page == m_page && m_shift == 0)
        return;
    m_page = page;
    m_shift = 0;
    rebuild();
}

void MtbfChartView::showPoint(int point)
{
    showPage(paging().pageOf(point));
}

void MtbfChartView::setPerPage(int perPage)
{
    m_picture.perPage = std::max(1, perPage);
    m_page = paging().bounded(m_page);
    m_shift = 0;
    rebuild();
}

// Serves the two page buttons. Unlike showPage it reports the page's first point through
// pageTurned, so a page set by the program does not send the signal.
void MtbfChartView::turn(int step)
{
    const int page = paging().bounded(m_page + step);
    if (page == m_page && m_shift == 0)
        return;
    m_page = page;
    m_shift = 0;
    rebuild();
    Q_EMIT pageTurned(paging().firstOf(m_page));
}

// Returns the first shown point and the one after the last. The frame may show a different start
// than page and shift ask for, and mouseMoveEvent uses that to find the ends of the data.
std::pair<int, int> MtbfChartView::shownPoints() const
{
    return mtbf::MtbfChartFrame(m_picture, m_page, m_shift, m_frozenTop).shownPoints();
}

void MtbfChartView::setPannable(bool pannable)
{
    m_pannable = pannable;
    setToolTip(pannable ? tr("Posun stisknutím pravého tlačítka myši") : QString());
}

void MtbfChartView::mousePressEvent(QMouseEvent *event)
{
    if (m_pannable && !m_pie && event->button() == Qt::RightButton) {
        // A value in m_dragX means a drag is running; the move and release handlers test it and
        // not the pressed buttons.
        m_dragX = event->position().x();
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void MtbfChartView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragX) {
        QChartView::mouseMoveEvent(event);
        return;
    }
    const auto [first, end] = shownPoints();
    // One slot is the width of a shown point in pixels. A plot 600 wide with 12 points has slots
    // of 50; moving from x 300 to 180 gives 120 / 50 = 2.4, cut to 2 points later. The max avoids
    // a division by zero when no point is shown.
    const double slot = chart()->plotArea().width() / std::max(1, end - first);
    // Dragging to the right brings earlier points in, as a sheet pulled along.
    const int points = slot > 0 ? int((*m_dragX - event->position().x()) / slot) : 0;
    event->accept();
    if (points == 0)
        return;
    // Just the whole slots are used up and the rest counts towards the next move: 300 - 2 * 50 =
    // 200 leaves 20 pixels to the pointer at 180.
    m_dragX = *m_dragX - points * slot;
    const int page = paging().firstOf(m_page);
    const int before = first;
    // The shift counts from the page's first point. With a page starting at 12, a view starting at
    // 14 and 2 more points, it becomes 14 + 2 - 12 = 4.
    m_shift = first + points - page;
    // The new shift is tried first. If the view still starts at the same point, the shift really
    // shown is put back, as showPage and turn take a shift other than 0 for a panned view; nothing
    // is redrawn or signalled.
    if (shownPoints().first == before) {
        m_shift = before - page;
        return;
    }
    rebuild();
    Q_EMIT panned();
}

void MtbfChartView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragX && event->button() == Qt::RightButton) {
        m_dragX.reset();
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void MtbfChartView::setTitleFont(const QFont &font)
{
    m_titleFont = font;
    rebuild();
}

void MtbfChartView::setLabelFont(const QFont &font)
{
    m_labelFont = font;
    rebuild();
}

// The chart drawn again from the picture: the old series and axes cleared,
// then the pie, or the axes with the bars, the series side by side, the
// lines, the right title and the page buttons.
void MtbfChartView::rebuild()
{
    clearChart();
    m_previous->setVisible(!m_pie);
    m_next->setVisible(!m_pie);
    if (m_pie) {
        drawPie();
        return;
    }
    // Nothing to draw yet: no axes (a font set before the first picture).
    if (m_picture.labels.isEmpty())
        return;
    // One frame serves all the steps, so axes, bars and lines agree on the visible points. The
    // axes come first because the series are attached to them.
    const mtbf::MtbfChartFrame frame(m_picture, m_page, m_shift, m_frozenTop);
    const Axes axes = drawAxes(frame);
    drawBars(frame, axes);
    drawBarSets(frame, axes);
    drawLines(frame, axes);
    if (frame.titleAxis())
        drawTitleAxis();
    chart()->legend()->setVisible(frame.legendShown());
    m_previous->setEnabled(frame.previousEnabled());
    m_next->setEnabled(frame.nextEnabled());
}

void MtbfChartView::clearChart()
{
    QChart *c = chart();
    c->removeAllSeries();
    // The chart deletes a removed axis's drawing only later, in the event
    // loop: hidden first, the old labels do not show beside the new ones.
    for (QAbstractAxis *axis : c->axes()) {
        axis->hide();
        // removeAxis hands the axis back to the caller, hence the delete. The loop runs over a
        // list that axes() returns by value, so removing does not disturb it.
        c->removeAxis(axis);
        delete axis;
    }
    c->setTitleFont(m_titleFont);
    c->setTitle(htmlLines(m_picture.title));
}

void MtbfChartView::drawPie()
{
    QChart *c = chart();
    auto *pie = new QPieSeries(c);
    // All slices go in before any label is made, since a share depends on the full sum: values 30
    // and 10 give 0.75 and 0.25, but the first alone would give 1.
    for (const mtbf::PieSlice &slice : m_slices)
        pie->append(slice.label, slice.value);
    c->addSeries(pie);
    // The legend has markers for the pie only after the series joined the chart. Index i then
    // stands for the same slice in the series, in m_slices and among the markers.
    const QList<QLegendMarker *> markers = c->legend()->markers(pie);
    for (int i = 0; i < pie->count(); ++i) {
        QPieSlice *slice = pie->slices()[i];
        const mtbf::PieSlice &source = m_slices[std::size_t(i)];
        slice->setLabel(mtbf::MtbfChartFrame::sliceLabel(source, slice->percentage()));
        if (source.colour.isValid())
            slice->setBrush(source.colour);
        connect(slice, &QPieSlice::doubleClicked, this,
                [this, i] { Q_EMIT pointDoubleClicked(i); });
        slice->setLabelFont(m_labelFont);
        slice->setLabelVisible(true);
        connect(slice, &QPieSlice::clicked, this, [this, i] { Q_EMIT sliceClicked(i); });
        if (i < markers.size()) {
            markers[i]->setLabel(mtbf::MtbfChartFrame::sliceLegend(source));
            connect(markers[i], &QLegendMarker::clicked, this,
                    [this, i] { Q_EMIT sliceClicked(i); });
        }
    }
    c->legend()->setVisible(m_pieLegend);
    c->legend()->setAlignment(Qt::AlignRight);
}

MtbfChartView::Axes MtbfChartView::drawAxes(const mtbf::MtbfChartFrame &frame)
{
    QChart *c = chart();
    const auto [first, end] = frame.shownPoints();
    Axes axes;
    axes.points = new QBarCategoryAxis(c);
    // The axis holds just the visible labels, so positions start at 0 on each page. Code that goes
    // from a position to a point adds first, and code going the other way subtracts it.
    for (int i = first; i < end; ++i)
        axes.points->append(m_picture.labels[i]);
    axes.points->setLabelsFont(m_labelFont);
    if (!m_picture.bars.empty())
        axes.points->setLabelsAngle(-90);
    axes.values = new QValueAxis(c);
    const auto [low, high] = frame.valueRange();
    axes.values->setRange(low, high);
    // Kept for wheelEvent, which freezes the axis at this top.
    m_shownTop = axes.values->max();
    axes.values->setLabelsFont(m_labelFont);
    c->addAxis(axes.points, Qt::AlignBottom);
    c->addAxis(axes.values, Qt::AlignLeft);
    if (frame.percentAxis()) {
        // Created here but put into the chart by drawLines; it stays null when the frame wants no
        // percentage axis.
        axes.percent = new QValueAxis(c);
        axes.percent->setRange(0, 100);
        axes.percent->setTitleText(m_picture.rightTitle);
        axes.percent->setLabelsFont(m_labelFont);
    }
    return axes;
}

// The series must be in the chart before attachAxis, which accepts only a series and an axis of
// the same chart. A null values means the normal value axis.
void MtbfChartView::attach(QAbstractSeries *series, const Axes &axes, QValueAxis *values)
{
    chart()->addSeries(series);
    series->attachAxis(axes.points);
    series->attachAxis(values ? values : axes.values);
}

void MtbfChartView::drawBars(const mtbf::MtbfChartFrame &frame, const Axes &axes)
{
    const std::vector<mtbf::MtbfChartFrame::Bar> bars = frame.bars();
    if (bars.empty())
        return;
    const int first = frame.shownPoints().first;
    // One set per bar, so that each bar has its own colour.
    auto *series = new QStackedBarSeries(chart());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        auto *set = new QBarSet(bars[i].legend, series);
        // Each set has its value in its own slot and zeros elsewhere: bars 5, 7 and 9 become (5,
        // 0, 0), (0, 7, 0) and (0, 0, 9). Stacked, the zeros take no height and every slot shows
        // one bar at full width.
        for (std::size_t j = 0; j < bars.size(); ++j)
            *set << (j == i ? bars[i].value : 0.0);
        set->setColor(bars[i].colour);
        series->append(set);
    }
    series->setBarWidth(0.8);
    // The index counts from the left of the page. first is captured by value, so with first at 10
    // a double-click on index 2 reports point 12.
    connect(series, &QStackedBarSeries::doubleClicked, this,
            [this, first](int index) { Q_EMIT pointDoubleClicked(first + index); });
    connect(series, &QStackedBarSeries::clicked, this,
            [this, first](int index) { Q_EMIT pointClicked(first + index); });
    attach(series, axes);
}

void MtbfChartView::drawBarSets(const mtbf::MtbfChartFrame &frame, const Axes &axes)
{
    if (m_picture.barSets.empty())
        return;
    QChart *c = chart();
    const int first = frame.shownPoints().first;
    // The percent series scales the sets of a point to 100 together; the plain one sets them side
    // by side at their own values.
    QAbstractBarSeries *series = m_picture.stackedSets
        ? static_cast<QAbstractBarSeries *>(new QPercentBarSeries(c))
        : new QBarSeries(c);
    // Without a positive width the series keeps Qt's default.
    if (m_picture.setWidth > 0)
        series->setBarWidth(m_picture.setWidth);
    if (m_picture.setValuesShown) {
        series->setLabelsVisible(true);
        series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        series->setLabelsPrecision(6);
    }
    for (const charts::ChartBarSet &source : m_picture.barSets) {
        auto *set = new QBarSet(source.title, series);
        for (const double value : frame.setValues(source))
            *set << value;
        set->setColor(source.colour);
        set->setLabelColor(Qt::black);
        set->setLabelFont(m_labelFont);
        series->append(set);
    }
    connect(series, &QAbstractBarSeries::doubleClicked, this,
            [this, first](int index) { Q_EMIT pointDoubleClicked(first + index); });
    connect(series, &QAbstractBarSeries::clicked, this,
            [this, first](int index) { Q_EMIT pointClicked(first + index); });
    attach(series, axes);
}

void MtbfChartView::drawLines(const mtbf::MtbfChartFrame &frame, const Axes &axes)
{
    // The percentage axis stands right of the value axis, before the lines.
    if (axes.percent)
        chart()->addAxis(axes.percent, Qt::AlignRight);
    for (const mtbf::ChartLine &line : m_picture.lines) {
        auto *series = new QLineSeries(chart());
        series->setName(line.title);
        for (const auto &[x, y] : frame.linePoints(line))
            series->append(x, y);
        const mtbf::MtbfChartFrame::LineLook look = frame.lineLook(line);
        if (look.valuesLabelled) {
            series->setPointLabelsVisible(true);
            series->setPointLabelsFormat(u"@yPoint"_s);
            series->setPointLabelsFont(m_labelFont);
            series->setPointLabelsColor(Qt::red);
        }
        if (look.ownPen)
            series->setPen(QPen(look.colour, 2, look.style));
        // For a line on the right axis without a percentage axis, null is passed on and attach
        // falls back to the value axis.
        attach(series, axes, line.rightAxis ? axes.percent : nullptr);
    }
}

// This axis has no labels, no grid and no series; it exists to carry the red title on the right
// edge.
void MtbfChartView::drawTitleAxis()
{
    auto *right = new QValueAxis(chart());
    right->setLabelsVisible(false);
    right->setGridLineVisible(false);
    right->setTitleText(m_picture.rightTitle);
    right->setTitleBrush(QColor(Qt::red));
    QFont bold = m_labelFont;
    bold.setBold(true);
    right->setTitleFont(bold);
    chart()->addAxis(right, Qt::AlignRight);
}

// Runs after the chart's items are painted, so marks and target line lie on top. Values are mapped
// through a series, first to the chart and then to the scene, which is why nothing is painted
// without one.
void MtbfChartView::drawForeground(QPainter *painter, const QRectF &rect)
{
    QChartView::drawForeground(painter, rect);
    QChart *c = chart();
    if (m_pie || c->series().isEmpty())
        return;
    QAbstractSeries *series = c->series().constFirst();
    const auto [first, end] = shownPoints();
    painter->save();
    painter->setFont(m_labelFont);
    const QFontMetrics metrics(m_labelFont);
    if (!m_picture.bars.empty())
        for (int i = first; i < end && i < int(m_picture.marks.size()); ++i) {
            // The position on the axis starts at 0 per page while bars and marks are indexed by
            // point: with first at 10, point 12 sits at x 2.
            const QPointF top = c->mapToScene(
                c->mapToPosition(QPointF(i - first, m_picture.bars[std::size_t(i)]), series));
            const QString &mark = m_picture.marks[i];
            painter->setPen(Qt::black);
            painter->drawText(QPointF(top.x() - metrics.horizontalAdvance(mark) / 2.0,
                                      top.y() - metrics.descent() - 2),
                              mark);
        }
    const mtbf::TargetLine &target = m_picture.target;
    if (target.kind != mtbf::TargetKind::None) {
        const QRectF area = c->mapRectToScene(c->plotArea());
        // A percentage goes by the line on the percentage axis.
        QAbstractSeries *scale = series;
        // Looks for a series attached to an axis on the right; the last one found wins. If there
        // is none, the target is placed by the first series.
        if (target.percent)
            for (QAbstractSeries *each : c->series())
                for (QAbstractAxis *axis : each->attachedAxes())
                    if (axis->alignment() == Qt::AlignRight)
                        scale = each;
        const double y = c->mapToScene(c->mapToPosition(QPointF(0, target.y), scale)).y();
        painter->setPen(QPen(QColor(0, 160, 0), 2));
        painter->drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        const QString ok = u"OK"_s;
        const double left = area.right() - metrics.horizontalAdvance(ok) - 4;
        // y grows downwards, so subtracting puts "OK" above the line for an Up target and adding
        // puts it below for the other kind.
        painter->drawText(QPointF(left,
                                  target.kind == mtbf::TargetKind::Up ? y - metrics.descent() - 3
                                                                      : y + metrics.ascent() + 3),
                          ok);
    }
    painter->restore();
}

void MtbfChartView::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    const int bottom = height() - m_previous->sizeHint().height() - 2;
    m_previous->move(2, bottom);
    m_next->move(width() - m_next->sizeHint().width() - 2, bottom);
}

bool MtbfChartView::saveImage()
{
    QString path = chooseImageFile
        ? chooseImageFile()
        : QFileDialog::getSaveFileName(this, tr("Uložit graf"), {}, tr("Bmp soubory (*.bmp)"));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += u".bmp"_s;
    // grab() also captures child widgets, so the page buttons are hidden for the picture.
    // Afterwards they return by the same rule as in rebuild: hidden for a pie.
    m_previous->hide();
    m_next->hide();
    const QPixmap picture = grab();
    m_previous->setVisible(!m_pie);
    m_next->setVisible(!m_pie);
    // The data is BMP whatever suffix was typed. The result is false when the file cannot be
    // written, as it is after a cancelled choice.
    return picture.save(path, "BMP");
}

bool MtbfChartView::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    const bool chosen = choosePrinter ? choosePrinter(printer) : [&] {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!chosen)
        return false;
    printOn(printer);
    return true;
}

void MtbfChartView::printOn(QPrinter &printer)
{
    // Set again because the print dialog can change it, and before the painter starts so that it
    // holds for this page.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&printer);
    const QRectF page = painter.viewport();
    const double dx = page.width() * 0.01;
    const double dy = page.height() * 0.01;
    // Draws the scene with its foreground but not the page buttons, which are widgets. The margin
    // is one per cent per side: a page of 4000 by 3000 keeps 40 and 30 free. The visible area is
    // stretched to fill the rest, whatever its proportions.
    render(&painter, page.adjusted(dx, dy, -dx, -dy), viewport()->rect(), Qt::IgnoreAspectRatio);
}

} // namespace statistics
