/*
 * Draws workers as columns against an hour ruler and turns mouse gestures into signals. setDay
 * hands in the data, columnRect and yOf map a worker and a time to pixels, and timeAt maps a point
 * back; painting and hit testing share these, so what is drawn is what can be clicked. A press
 * records its position and whether an event is chosen, dragged or resized, and the release reads
 * that state to finish the gesture. Dragging does not alter the events held here: eventDropped
 * only reports the wanted worker and times.
 */
#include "maintenance/forms/calendar/WorkerDayView.h"

#include "maintenance/planview/WorkerPhoto.h"
#include "ui/forms/GridColours.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

constexpr int rulerWidth = 48;
constexpr int nameHeight = 24;
constexpr int hourHeight = 40;

} // namespace

// Workers off the current page count too, so paging does not move the time axis up or down. The 4
// px added to a photo leave room for the 2 px gap above it.
int WorkerDayView::headerHeight() const
{
    // The workers' photos above their names, when any has one.
    const bool photos = std::any_of(m_day.resources.cbegin(), m_day.resources.cend(),
                                    [](const auto &r) { return !r.photo.isNull(); });
    return nameHeight + (photos ? planview::workerPhotoBox.height() + 4 : 0);
}

WorkerDayView::WorkerDayView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"Scheduler"_s);
    setMinimumSize(500, 400);
}

void WorkerDayView::setDay(planview::WorkerSchedule::Day day, QDate first, int days)
{
    m_day = std::move(day);
    m_first = first;
    m_days = std::max(1, days);
    m_firstColumn =
        planview::SchedulerPaging::clamped(m_firstColumn, int(m_day.resources.size()), m_perPage);
    // m_selected is an index into the previous day's events, so it must not outlive them.
    m_selected = -1;
    m_selection.reset();
    setMinimumHeight(headerHeight() + 24 * m_days * hourHeight);
    update();
}

void WorkerDayView::setFirstHour(int hour)
{
    // The hour goes into QTime(hour, 0) in yOf and timeAt, which is valid for 0 to 23 only.
    m_firstHour = std::clamp(hour, 0, 23);
    update();
}

void WorkerDayView::setColumnsPerPage(int count)
{
    m_perPage = std::max(0, count);
    m_firstColumn =
        planview::SchedulerPaging::clamped(m_firstColumn, int(m_day.resources.size()), m_perPage);
    update();
}

void WorkerDayView::page(planview::SchedulerPaging::Step step)
{
    m_firstColumn = planview::SchedulerPaging::moved(m_firstColumn, int(m_day.resources.size()),
                                                     m_perPage, step);
    update();
}

QRect WorkerDayView::columnRect(int column) const
{
    // A column off the page has no place.
    const int all = int(m_day.resources.size());
    // A last page may hold fewer columns, which then share the whole width: with 10 workers, 4 per
    // page and first column 8, two columns are shown.
    const int shown = m_perPage > 0 ? std::min(m_perPage, all - m_firstColumn) : all;
    if (column < m_firstColumn || column >= m_firstColumn + shown)
        return {};
    const int width = (this->width() - rulerWidth) / std::max(1, shown);
    return QRect(rulerWidth + (column - m_firstColumn) * width, headerHeight(), width,
                 height() - headerHeight());
}

int WorkerDayView::yOf(const QDateTime &at) const
{
    // Times before the first hour give negative minutes and so a place above the axis. With first
    // hour 6, 7:30 is 90 minutes, or 60 px below the header, and 5:00 is 40 px above that edge.
    const qint64 minutes = QDateTime(m_first, QTime(m_firstHour, 0)).secsTo(at) / 60;
    return headerHeight() + int(minutes * hourHeight / 60);
}

QRect WorkerDayView::eventRect(const planview::WorkerSchedule::Event &event) const
{
    // A worker who is not in the day or stands on another page gives an empty rectangle, which
    // paintEvent skips and no mouse press can hit.
    for (int c = 0; c < int(m_day.resources.size()); ++c)
        if (m_day.resources[size_t(c)].worker == event.worker) {
            const QRect column = columnRect(c);
            if (column.isNull())
                return {};
            // At 40 px an hour, 6 px are 9 minutes; shorter events are drawn that high so that
            // they stay visible and can be grabbed.
            return QRect(column.left() + 3, yOf(event.start), column.width() - 6,
                         std::max(6, yOf(event.finish) - yOf(event.start)));
        }
    return {};
}

void WorkerDayView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Base));
    // Working time, then the ruler and the columns' names.
    for (int c = 0; c < int(m_day.resources.size()); ++c) {
        const planview::WorkerSchedule::Resource &r = m_day.resources[size_t(c)];
        const QRect column = columnRect(c);
        if (column.isNull())
            continue;
        const auto shade = [&](const planview::WorkerSchedule::Span &span) {
            const QDateTime from(r.date, span.from);
            const QDateTime to = planview::WorkerSchedule::endOf(r.date, span);
            p.fillRect(QRect(column.left(), yOf(from), column.width(), yOf(to) - yOf(from)),
                       QColor(255, 250, 220));
        };
        shade(r.work);
        for (const auto &span : r.further)
            shade(span);
        p.setPen(pal.color(QPalette::Mid));
        p.drawLine(column.topLeft(), column.bottomLeft());
        const int header = headerHeight();
        // The header is filled after the shading because working time that begins before the first
        // hour reaches up into it.
        p.fillRect(QRect(column.left(), 0, column.width(), header), pal.color(QPalette::Button));
        if (!r.photo.isNull())
            p.drawImage(column.left() + (column.width() - r.photo.width()) / 2, 2, r.photo);
        p.setPen(pal.color(QPalette::ButtonText));
        p.drawText(QRect(column.left() + 4, header - nameHeight, column.width() - 8, nameHeight),
                   Qt::AlignCenter,
                   fontMetrics().elidedText(r.name, Qt::ElideRight, column.width() - 8));
    }
    p.setPen(pal.color(QPalette::Mid));
    // Hours run on over midnight and only the label wraps: on the second day h = 30 is written
    // 06:00.
    for (int h = m_firstHour; h <= 24 * m_days; ++h) {
        const int y = headerHeight() + (h - m_firstHour) * hourHeight;
        if (y > height())
            break;
        p.drawLine(rulerWidth, y, width(), y);
        p.drawText(QRect(0, y, rulerWidth - 4, hourHeight), Qt::AlignRight | Qt::AlignTop,
                   u"%1:00"_s.arg(h % 24, 2, 10, QLatin1Char('0')));
    }
    if (m_selection)
        for (int c = 0; c < int(m_day.resources.size()); ++c)
            if (m_day.resources[size_t(c)].worker == m_selection->worker) {
                const QRect column = columnRect(c);
                p.fillRect(QRect(column.left(), yOf(m_selection->start), column.width(),
                                 yOf(m_selection->finish) - yOf(m_selection->start)),
                           pal.color(QPalette::Highlight).lighter(160));
            }
    for (int i = 0; i < int(m_day.events.size()); ++i) {
        const planview::WorkerSchedule::Event &e = m_day.events[size_t(i)];
        const QRect r = eventRect(e);
        if (r.isEmpty())
            continue;
        const QColor fill = ui::forms::gridColour(e.colour, pal);
        p.fillRect(r, fill);
        p.setPen(i == m_selected ? QPen(pal.color(QPalette::Highlight), 2) : QPen(Qt::gray));
        // drawRect with a thin pen paints one pixel beyond the width and height, so the frame is
        // pulled in to stay inside the event.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // Red events are written in white.
        p.setPen(e.colour == 255 ? QColor(Qt::white) : QColor(Qt::black));
        p.drawText(r.adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QString(e.caption).replace(u"\r\n"_s, u"\n"_s));
    }
}

QPoint WorkerDayView::pointOf(quint32 worker, const QDateTime &at) const
{
    for (int c = 0; c < int(m_day.resources.size()); ++c)
        if (m_day.resources[size_t(c)].worker == worker)
            return QPoint(columnRect(c).center().x(), yOf(at));
    return {};
}

std::optional<std::pair<quint32, QDateTime>> WorkerDayView::timeAt(const QPoint &point) const
{
    for (int c = 0; c < int(m_day.resources.size()); ++c) {
        const QRect column = columnRect(c);
        if (column.isNull() || point.x() < column.left() || point.x() > column.right()
            || point.y() < headerHeight())
            continue;
        // By quarters of an hour.
        const int quarters = (point.y() - headerHeight()) * 4 / hourHeight;
        return std::pair{m_day.resources[size_t(c)].worker,
                         QDateTime(m_first, QTime(m_firstHour, 0)).addSecs(quarters * 900)};
    }
    return std::nullopt;
}

void WorkerDayView::selectTime(quint32 worker, const QDateTime &start, const QDateTime &finish)
{
    // A chosen event and chosen time exclude each other, so choosing time drops the event.
    m_selected = -1;
    m_selection = Selection{worker, start, finish};
    update();
    Q_EMIT timeSelected();
}

void WorkerDayView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (m_dragged >= 0) {
        const int index = m_dragged;
        // The drag ends here whichever way the method returns, so a plain click does not leave it
        // pending for the next release.
        m_dragged = -1;
        // Less than 6 px of movement is a click: the event stays chosen and nothing is reported as
        // dropped.
        if ((at - m_press).manhattanLength() < 6)
            return;
        const planview::WorkerSchedule::Event &e = m_day.events[size_t(index)];
        // By quarters of an hour.
        const qint64 shift = qint64((at.y() - m_press.y()) * 4 / hourHeight) * 900;
        if (m_resizing) {
            Q_EMIT eventDropped(index, e.worker, e.start, e.finish.addSecs(shift), true);
            return;
        }
        // Only the worker is taken from the point of release. The times move by the dragged
        // distance, so it doesn't matter where in the event it was grabbed; a release outside the
        // columns keeps the worker.
        const auto target = timeAt(at);
        Q_EMIT eventDropped(index, target ? target->first : e.worker, e.start.addSecs(shift),
                            e.finish.addSecs(shift), false);
        return;
    }
    // Editable events were dealt with above, so the press hit a read-only one, which starts no
    // choice of time.
    if (m_selected >= 0)
        return;
    const auto from = timeAt(m_press);
    const auto to = timeAt(at);
    if (!from)
        return;
    QDateTime start = from->second;
    // A release in another column or outside them falls back to the quarter of the press, as a
    // selection belongs to one worker.
    QDateTime finish = to && to->first == from->first ? to->second : start;
    if (finish < start)
        std::swap(start, finish);
    // The quarter under the release is included: from 8:00 to a release at 9:15 selects 8:00 to
    // 9:30, and a single click selects 15 minutes.
    selectTime(from->first, start, finish.addSecs(900));
}

void WorkerDayView::mousePressEvent(QMouseEvent *event)
{
    m_press = event->position().toPoint();
    m_selection.reset();
    m_selected = -1;
    // Later events are painted over earlier ones, so the search runs backwards to find the one on
    // top.
    for (int i = int(m_day.events.size()) - 1; i >= 0; --i)
        if (eventRect(m_day.events[size_t(i)]).contains(event->position().toPoint())) {
            m_selected = i;
            break;
        }
    if (m_selected >= 0 && !m_day.events[size_t(m_selected)].readOnly) {
        m_dragged = m_selected;
        // The lowest 6 px of an event drag its end, the rest moves it whole. An event of the
        // minimum height consists of that end zone alone.
        m_resizing = eventRect(m_day.events[size_t(m_selected)]).bottom() - m_press.y() < 6;
    }
    update();
    // Sent with -1 as well when the press hit no event, so that a listener learns the choice is
    // gone.
    Q_EMIT eventSelected(m_selected);
}

} // namespace maintenance::forms
