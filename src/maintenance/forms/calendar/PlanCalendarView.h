#pragma once

#include "maintenance/planview/calendar/CalendarDayFrames.h"
#include "maintenance/planview/calendar/CalendarItems.h"
#include "maintenance/planview/calendar/CalendarWorkerHours.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace maintenance::forms {

// The plan calendar: the days of a year, month, week, work week or one day
// as cells, each framed by its number of items, with the items' captions in
// them and, with a worker chosen, his available and planned hours. Items are
// selected by a click, opened by a double click and moved to another day by
// dragging; what a move means is the owner's.
class PlanCalendarView : public QWidget
{
    Q_OBJECT

public:
    using Kind = planview::calendar::CalendarViewKind;
    using Item = planview::calendar::CalendarItem;
    using Hours = planview::calendar::CalendarWorkerHours;

    explicit PlanCalendarView(QWidget *parent = nullptr);

    Kind view() const { return m_view; }
    void setView(Kind view);
    // The day chosen last (KalendarDatum).
    QDate date() const { return m_day; }
    // Shows the day in the current view (the day, its week, its month, its
    // year) and chooses it.
    void goToDate(QDate date);
    // The view's days before or after the ones shown.
    void step(bool forward);
    // The days the view shows.
    QDate firstDay() const;
    QDate lastDay() const;

    void setItems(std::vector<Item> items);
    const std::vector<Item> &items() const { return m_items; }
    void setFrames(const planview::calendar::CalendarDayFrames &frames);
    // With a worker chosen: his days; none without.
    void setWorkerHours(std::optional<QHash<QDate, Hours::Day>> hours);
    void setLocale(const QLocale &locale) { m_locale = locale; }

    // GoToEventById: its day in the current view, selected. False when no
    // item shown has the id.
    bool goToEventById(qint64 id);
    std::optional<qint64> selectedId() const { return m_selected; }
    const Item *selectedItem() const;
    void clearSelection();

    // Whether a drag may start; a refusal is shown by the owner.
    void setDragAllowed(std::function<bool()> allowed) { m_dragAllowed = std::move(allowed); }

    // The items of a day after all filters, a multi-day one on each of its days.
    int itemsOn(QDate day) const { return m_perDay.value(day); }
    // The text a day cell shows at its side: the worker's hours, or "(n)"
    // in the month view without a worker.
    QString sideText(QDate day) const;
    // The frame colour of a day as stored, none without a frame.
    std::optional<qint32> frameOf(QDate day) const;

    // The cell of a day on the widget, empty when not shown.
    QRect cellRect(QDate day) const;
    // The rectangle of an item's caption in a day's cell, empty when not shown.
    QRect itemRect(qint64 id, QDate day) const;

Q_SIGNALS:
    void daySelected(QDate day);
    void selectionChanged(std::optional<qint64> id);
    void itemDoubleClicked(qint64 id);
    void itemMenuRequested(qint64 id, const QPoint &globalPos);
    // A right click beside every item: the calendar's own menu.
    void viewMenuRequested(const QPoint &globalPos);
    void itemDropped(qint64 id, QDate day);
    void dragRefused();
    void rangeChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    struct Cell
    {
        QDate day;
        QRect rect;
    };
    std::vector<Cell> cells() const;
    std::optional<QDate> dayAt(const QPoint &point) const;
    std::optional<qint64> itemAt(const QPoint &point) const;
    // The items of a day in the order they are drawn.
    std::vector<const Item *> itemsOfDay(QDate day) const;
    int lineHeight() const;
    void recount();

    Kind m_view = Kind::Month;
    QDate m_date = QDate::currentDate(); // what the view shows
    QDate m_day = m_date;                // the day chosen
    std::vector<Item> m_items;
    QHash<QDate, int> m_perDay;
    planview::calendar::CalendarDayFrames m_frames;
    std::optional<QHash<QDate, Hours::Day>> m_hours;
    QLocale m_locale;
    std::optional<qint64> m_selected;
    std::function<bool()> m_dragAllowed;
    std::optional<qint64> m_pressed;
    QPoint m_pressPoint;
    bool m_dragging = false;
    bool m_refused = false;
};

} // namespace maintenance::forms
