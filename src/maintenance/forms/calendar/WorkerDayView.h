#pragma once

#include "maintenance/planview/SchedulerPaging.h"
#include "maintenance/planview/WorkerSchedule.h"

#include <QWidget>

#include <optional>

namespace maintenance::forms {

// The workers of a day (or two) on a time axis: a column for each worker,
// his working time shaded, his restrictions and work as coloured events.
class WorkerDayView : public QWidget
{
    Q_OBJECT

public:
    explicit WorkerDayView(QWidget *parent = nullptr);

    // first: the first day shown; days: 1 or 2.
    void setDay(planview::WorkerSchedule::Day day, QDate first, int days);
    const planview::WorkerSchedule::Day &day() const { return m_day; }
    // The first hour shown at the top.
    void setFirstHour(int hour);
    // Columns on one page (0: every worker); the paging buttons move it.
    void setColumnsPerPage(int count);
    void page(planview::SchedulerPaging::Step step);
    int firstColumn() const { return m_firstColumn; }
    int selectedEvent() const { return m_selected; }
    // Chooses time in a worker's column (from a press to a release, by
    // quarters of an hour), as a user's drag does.
    void selectTime(quint32 worker, const QDateTime &start, const QDateTime &finish);
    struct Selection
    {
        quint32 worker = 0;
        QDateTime start, finish;
    };
    std::optional<Selection> selection() const { return m_selection; }
    // Where a time of a worker's column is drawn.
    QPoint pointOf(quint32 worker, const QDateTime &at) const;

Q_SIGNALS:
    void eventSelected(int index);
    void timeSelected();
    // An editable event dragged to a worker and times, or its end dragged.
    void eventDropped(int index, quint32 worker, const QDateTime &start, const QDateTime &finish,
                      bool resized);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int headerHeight() const;
    QRect columnRect(int column) const;
    int yOf(const QDateTime &at) const;
    QRect eventRect(const planview::WorkerSchedule::Event &event) const;

    planview::WorkerSchedule::Day m_day;
    QDate m_first;
    int m_days = 1;
    int m_firstHour = 6;
    int m_perPage = 0;
    int m_firstColumn = 0;
    int m_selected = -1;
    std::optional<Selection> m_selection;
    QPoint m_press;
    int m_dragged = -1;
    bool m_resizing = false;

    std::optional<std::pair<quint32, QDateTime>> timeAt(const QPoint &point) const;
};

} // namespace maintenance::forms
