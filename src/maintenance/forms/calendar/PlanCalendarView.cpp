/*
 * Draws the plan's items as a day, week, work-week, month or year calendar and turns mouse input
 * into signals for its owner. m_date fixes the range shown, while m_day is the marked day and can
 * move inside that range without scrolling it. Painting and hit testing both take their geometry
 * from cells() and itemRect(), so what is drawn is what can be clicked. The widget changes no item
 * itself: a drop is reported, and new data comes in through setItems(). After a change of items or
 * range, recount() must run before the repaint.
 */
#include "maintenance/forms/calendar/PlanCalendarView.h"

#include "ui/forms/GridColours.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

// Shared by cells() and paintEvent(): the first shifts the year's day cells right by it, the
// second writes the month names into that gap.
constexpr int yearLabelWidth = 44;

// Qt numbers Monday 1 to Sunday 7, so a Wednesday (3) goes back two days and a Monday stays put.
QDate mondayOf(QDate day)
{
    return day.addDays(1 - day.dayOfWeek());
}

} // namespace

PlanCalendarView::PlanCalendarView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"PlanCal"_s);
    setMouseTracking(false);
    // mouseReleaseEvent() restores this same cursor after a drag, so the two must be changed
    // together.
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(400, 300);
    setFocusPolicy(Qt::StrongFocus);
}

void PlanCalendarView::setView(Kind view)
{
    m_view = view;
    // Brings the range to the marked day, which a click may have moved away from m_date.
    m_date = m_day;
    recount();
    update();
    // Sent even when the first day stays the same, because the last one can differ: work week to
    // week keeps the Monday but adds two days.
    Q_EMIT rangeChanged();
}

void PlanCalendarView::goToDate(QDate date)
{
    if (!date.isValid())
        return;
    // Must be read before m_date changes. Going from Tuesday to Thursday in a week view leaves the
    // Monday as it was, so only the mark moves and no rangeChanged is sent.
    const QDate before = firstDay();
    m_date = date;
    m_day = date;
    recount();
    update();
    if (firstDay() != before)
        Q_EMIT rangeChanged();
}

// Month and year steps start from m_date, not m_day: in the month grid the marked day may be a
// cell of the neighbouring month, and stepping from it would skip or repeat a month. addMonths()
// shortens the day where needed, so 31 January goes to the last day of February.
void PlanCalendarView::step(bool forward)
{
    const int sign = forward ? 1 : -1;
    switch (m_view) {
    case Kind::Day: goToDate(m_day.addDays(sign)); break;
    case Kind::Week:
    case Kind::WorkWeek: goToDate(m_day.addDays(7 * sign)); break;
    case Kind::Month: goToDate(m_date.addMonths(sign)); break;
    case Kind::Year: goToDate(m_date.addYears(sign)); break;
    }
}

QDate PlanCalendarView::firstDay() const
{
    switch (m_view) {
    case Kind::Day: return m_date;
    case Kind::Week:
    case Kind::WorkWeek: return mondayOf(m_date);
    // The grid starts on the Monday on or before the 1st, so it can open with days of the previous
    // month.
    case Kind::Month: return mondayOf(QDate(m_date.year(), m_date.month(), 1));
    case Kind::Year: return QDate(m_date.year(), 1, 1);
    }
    return m_date;
}

QDate PlanCalendarView::lastDay() const
{
    switch (m_view) {
    case Kind::Day: return m_date;
    case Kind::Week: return firstDay().addDays(6);
    case Kind::WorkWeek: return firstDay().addDays(4);
    // Six full weeks, 42 days, matching the six rows in cells(). That holds the worst case: a 1st
    // on a Sunday has six days before it, and 6 + 31 = 37.
    case Kind::Month: return firstDay().addDays(41);
    case Kind::Year: return QDate(m_date.year(), 12, 31);
    }
    return m_date;
}

// The selection is kept by id, so it survives a reload as long as the new list still has that
// item; otherwise it is dropped and announced.
void PlanCalendarView::setItems(std::vector<Item> items)
{
    m_items = std::move(items);
    if (m_selected && !std::any_of(m_items.begin(), m_items.end(), [this](const Item &i) {
            return i.id == *m_selected;
        })) {
        m_selected.reset();
        Q_EMIT selectionChanged(m_selected);
    }
    recount();
    update();
}

// The counts cover firstDay() to lastDay() only, so they go stale when either the items or the
// range change.
void PlanCalendarView::recount()
{
    std::vector<planview::calendar::DaySpan> spans;
    spans.reserve(m_items.size());
    for (const Item &item : m_items)
        spans.push_back(item.span());
    m_perDay = planview::calendar::CalendarDayFrames::perDay(spans, firstDay(), lastDay());
}

void PlanCalendarView::setFrames(const planview::calendar::CalendarDayFrames &frames)
{
    m_frames = frames;
    update();
}

// With hours set, sideText() shows them in place of the item counts; passing nullopt brings the
// counts back.
void PlanCalendarView::setWorkerHours(std::optional<QHash<QDate, Hours::Day>> hours)
{
    m_hours = std::move(hours);
    update();
}

// Finds only items already loaded; for others it returns false and leaves view and selection
// alone.
bool PlanCalendarView::goToEventById(qint64 id)
{
    const auto found =
        std::find_if(m_items.begin(), m_items.end(), [id](const Item &i) { return i.id == id; });
    if (found == m_items.end())
        return false;
    // The iterator is not used after this call: a slot on rangeChanged may call setItems() and
    // replace the vector it points into.
    goToDate(found->start.date());
    m_selected = id;
    update();
    Q_EMIT selectionChanged(m_selected);
    return true;
}

// The pointer goes into m_items and is valid only until the next setItems().
const PlanCalendarView::Item *PlanCalendarView::selectedItem() const
{
    if (!m_selected)
        return nullptr;
    for (const Item &item : m_items)
        if (item.id == *m_selected)
            return &item;
    return nullptr;
}

void PlanCalendarView::clearSelection()
{
    if (!m_selected)
        return;
    m_selected.reset();
    update();
    Q_EMIT selectionChanged(m_selected);
}

// Worker hours win over counts, and a day missing from the hash gets a default-constructed value.
// Without hours only the month view shows something, such as "(3)" for three items, and nothing
// for a day without items.
QString PlanCalendarView::sideText(QDate day) const
{
    if (m_view != Kind::Week && m_view != Kind::WorkWeek && m_view != Kind::Month
        && m_view != Kind::Day)
        return {};
    if (m_hours)
        return Hours::text(m_hours->value(day), m_locale);
    const int n = itemsOn(day);
    if (m_view == Kind::Month && n > 0)
        return u'(' + QString::number(n) + u')';
    return {};
}

std::optional<qint32> PlanCalendarView::frameOf(QDate day) const
{
    // A width of 0 means this kind of view has no frames.
    if (planview::calendar::CalendarDayFrames::width(m_view) == 0)
        return std::nullopt;
    return m_frames.colour(itemsOn(day));
}

int PlanCalendarView::lineHeight() const
{
    return fontMetrics().height() + 2;
}

// The single source of day geometry. Cells come in date order, row by row, and paintEvent() relies
// on the first ones being the top row when it draws the column heads.
std::vector<PlanCalendarView::Cell> PlanCalendarView::cells() const
{
    std::vector<Cell> cells;
    const QRect area = rect().adjusted(1, 1, -1, -1);
    if (m_view == Kind::Year) {
        const int rowHeight = std::max(area.height() / 12, 8);
        // At 400 by 300 the area is 398 by 298, giving cells (398 - 44) / 31 = 11 wide and 298 /
        // 12 = 24 high. The minimum of 8 keeps cells from vanishing in a small widget.
        const int width = std::max((area.width() - yearLabelWidth) / 31, 8);
        for (int month = 1; month <= 12; ++month) {
            const QDate first(m_date.year(), month, 1);
            for (int d = 1; d <= first.daysInMonth(); ++d)
                cells.push_back({QDate(m_date.year(), month, d),
                                 QRect(area.left() + yearLabelWidth + (d - 1) * width,
                                       area.top() + (month - 1) * rowHeight, width, rowHeight)});
        }
        return cells;
    }
    const int header = lineHeight() + 4;
    int columns = 7;
    int rows = 1;
    switch (m_view) {
    case Kind::Day: columns = 1; break;
    case Kind::WorkWeek: columns = 5; break;
    case Kind::Month: rows = 6; break;
    default: break;
    }
    // Whole-number division leaves a few pixels unused at the right and bottom: 398 / 7 = 56, so
    // seven columns take 392.
    const int width = area.width() / columns;
    const int height = (area.height() - header) / rows;
    QDate day = firstDay();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c, day = day.addDays(1))
            cells.push_back(
                {day,
                 QRect(area.left() + c * width, area.top() + header + r * height, width, height)});
    return cells;
}

QRect PlanCalendarView::cellRect(QDate day) const
{
    for (const Cell &cell : cells())
        if (cell.day == day)
            return cell.rect;
    return {};
}

// An item running from the 3rd to the 5th is listed on all three days. The order is that of
// m_items, which fixes each item's slot in itemRect().
std::vector<const PlanCalendarView::Item *> PlanCalendarView::itemsOfDay(QDate day) const
{
    std::vector<const Item *> shown;
    for (const Item &item : m_items)
        if (item.start.date() <= day && item.finish.date() >= day)
            shown.push_back(&item);
    return shown;
}

QRect PlanCalendarView::itemRect(qint64 id, QDate day) const
{
    if (m_view == Kind::Year)
        return {};
    const QRect cell = cellRect(day);
    if (cell.isEmpty())
        return {};
    const int line = lineHeight();
    // Skips the line with the day number. With a line of 16 and a cell 100 high from 0, items
    // start at 20, 37, 54 and 71; a fifth at 88 would end at 104, past the bottom, and gets an
    // empty rectangle.
    int top = cell.top() + line + 4;
    for (const Item *item : itemsOfDay(day)) {
        if (top + line > cell.bottom())
            return {};
        if (item->id == id)
            return QRect(cell.left() + 6, top, cell.width() - 12, line);
        top += line + 1;
    }
    return {};
}

std::optional<QDate> PlanCalendarView::dayAt(const QPoint &point) const
{
    for (const Cell &cell : cells())
        if (cell.rect.contains(point))
            return cell.day;
    return std::nullopt;
}

// Items without room in the cell, and every item in the year view, have empty rectangles and so
// are never hit.
std::optional<qint64> PlanCalendarView::itemAt(const QPoint &point) const
{
    const std::optional<QDate> day = dayAt(point);
    if (!day)
        return std::nullopt;
    for (const Item *item : itemsOfDay(*day))
        if (itemRect(item->id, *day).contains(point))
            return item->id;
    return std::nullopt;
}

void PlanCalendarView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &p = palette();
    painter.fillRect(rect(), p.color(QPalette::Base));
    const int line = lineHeight();
    if (m_view == Kind::Year) {
        for (int month = 1; month <= 12; ++month) {
            const QRect first = cellRect(QDate(m_date.year(), month, 1));
            painter.setPen(p.color(QPalette::WindowText));
            painter.drawText(QRect(0, first.top(), yearLabelWidth - 2, first.height()),
                             Qt::AlignRight | Qt::AlignVCenter,
                             m_locale.monthName(month, QLocale::ShortFormat));
        }
    } else {
        const std::vector<Cell> all = cells();
        const int columns = m_view == Kind::Day ? 1 : (m_view == Kind::WorkWeek ? 5 : 7);
        for (int c = 0; c < columns && c < int(all.size()); ++c) {
            const QRect head(all[c].rect.left(), 1, all[c].rect.width(), line + 2);
            painter.fillRect(head, p.color(QPalette::Button));
            painter.setPen(p.color(QPalette::ButtonText));
            const QString title = m_view == Kind::Day || m_view != Kind::Month
                ? m_locale.toString(all[c].day, u"ddd d. M."_s)
                : m_locale.dayName(all[c].day.dayOfWeek(), QLocale::ShortFormat);
            painter.drawText(head.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
            if (m_view == Kind::Day && m_hours)
                painter.drawText(head.adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter,
                                 sideText(all[c].day));
        }
    }
    for (const Cell &cell : cells()) {
        const bool other = m_view == Kind::Month && cell.day.month() != m_date.month();
        const bool current = cell.day == m_day;
        // The marked day's colour takes precedence over the shade for days outside the month.
        painter.fillRect(cell.rect,
                         current     ? p.color(QPalette::Highlight).lighter(185)
                             : other ? p.color(QPalette::AlternateBase)
                                     : p.color(QPalette::Base));
        painter.setPen(p.color(QPalette::Mid));
        // drawRect() paints its right and bottom lines one pixel beyond the rectangle's size,
        // hence the shrinking by one.
        painter.drawRect(cell.rect.adjusted(0, 0, -1, -1));
        if (const std::optional<qint32> frame = frameOf(cell.day)) {
            const int w = planview::calendar::CalendarDayFrames::width(m_view);
            QPen pen(ui::forms::gridColour(*frame, p), w);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            // The pen straddles the line it draws, so the rectangle is moved in by about half its
            // width to stay within the cell: 3 gives 1 at left and top, 2 at right and bottom.
            painter.drawRect(cell.rect.adjusted(w / 2, w / 2, -(w + 1) / 2, -(w + 1) / 2));
        }
        if (m_view == Kind::Year)
            continue;
        const QRect text = cell.rect.adjusted(6, 3, -6, -3);
        painter.setPen(p.color(QPalette::Text));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, QString::number(cell.day.day()));
        const QString side = sideText(cell.day);
        if (!side.isEmpty() && m_view != Kind::Day) {
            const Qt::Alignment where = m_view == Kind::Month ? Qt::AlignRight | Qt::AlignVCenter
                                                              : Qt::AlignRight | Qt::AlignTop;
            painter.drawText(text, where, side);
        }
        for (const Item *item : itemsOfDay(cell.day)) {
            const QRect r = itemRect(item->id, cell.day);
            // Once one item does not fit, those after it do not either.
            if (r.isEmpty())
                break;
            const bool selected = m_selected && *m_selected == item->id;
            painter.fillRect(r,
                             selected ? p.color(QPalette::Highlight)
                                      : ui::forms::gridColour(item->labelColour, p));
            painter.setPen(selected ? p.color(QPalette::HighlightedText) : p.color(QPalette::Text));
            QRect caption = r.adjusted(3, 0, -3, 0);
            if (item->repair()) {
                // The repair mark.
                painter.save();
                painter.setBrush(QColor(200, 30, 30));
                painter.setPen(Qt::NoPen);
                painter.drawEllipse(
                    QRect(caption.left(), r.top() + 3, r.height() - 6, r.height() - 6));
                painter.restore();
                // In a row 16 high the mark is 10 wide and the caption moves by 13, leaving a gap
                // of 3.
                caption.setLeft(caption.left() + r.height() - 3);
            }
            QString shown = item->caption;
            if (m_view == Kind::Day)
                shown = m_locale.toString(item->start.time(), u"HH:mm"_s) + u' ' + shown;
            painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                             fontMetrics().elidedText(shown, Qt::ElideRight, caption.width()));
        }
    }
}

// Runs for any button. It moves the mark but not m_date, so clicking a neighbouring month's day
// does not scroll the grid. A press beside the items clears the selection.
void PlanCalendarView::mousePressEvent(QMouseEvent *event)
{
    setFocus();
    m_pressPoint = event->position().toPoint();
    m_dragging = false;
    m_refused = false;
    m_pressed = itemAt(m_pressPoint);
    if (const std::optional<QDate> day = dayAt(m_pressPoint)) {
        m_day = *day;
        Q_EMIT daySelected(*day);
    }
    if (m_pressed != m_selected) {
        m_selected = m_pressed;
        Q_EMIT selectionChanged(m_selected);
    }
    update();
}

void PlanCalendarView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || m_dragging || m_refused || !(event->buttons() & Qt::LeftButton))
        return;
    // Below 8 pixels, across and down added together, the press still counts as a click; 5 across
    // and 3 down starts a drag.
    if ((event->position().toPoint() - m_pressPoint).manhattanLength() < 8)
        return;
    // Asked once per press: m_refused blocks further moves, so dragRefused is not repeated until
    // the next press. With no callback set, dragging is allowed.
    if (m_dragAllowed && !m_dragAllowed()) {
        m_refused = true;
        Q_EMIT dragRefused();
        return;
    }
    m_dragging = true;
    setCursor(Qt::ClosedHandCursor);
}

// The drag state is cleared and the id copied before the signal goes out, so a slot that opens a
// dialog finds no drag in progress. A drop outside the day cells, such as on the column heads, is
// discarded.
void PlanCalendarView::mouseReleaseEvent(QMouseEvent *event)
{
    const bool dragged = m_dragging;
    m_dragging = false;
    setCursor(Qt::PointingHandCursor);
    if (!dragged || !m_pressed)
        return;
    const std::optional<QDate> day = dayAt(event->position().toPoint());
    const qint64 id = *m_pressed;
    m_pressed.reset();
    if (day)
        Q_EMIT itemDropped(id, *day);
}

void PlanCalendarView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (const std::optional<qint64> id = itemAt(event->position().toPoint()))
        Q_EMIT itemDoubleClicked(*id);
}

// A menu called up from the keyboard comes without a mouse press, so the selection is brought in
// line here, before the request, and the menu's actions find the right item selected.
void PlanCalendarView::contextMenuEvent(QContextMenuEvent *event)
{
    if (const std::optional<qint64> id = itemAt(event->pos())) {
        if (m_selected != id) {
            m_selected = id;
            update();
            Q_EMIT selectionChanged(m_selected);
        }
        Q_EMIT itemMenuRequested(*id, event->globalPos());
    } else {
        Q_EMIT viewMenuRequested(event->globalPos());
    }
}

} // namespace maintenance::forms
