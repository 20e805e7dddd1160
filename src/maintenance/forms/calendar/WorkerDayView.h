#pragma once

#include "maintenance/planview/WorkerSchedule.h"

#include <QWidget>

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
    int selectedEvent() const { return m_selected; }

Q_SIGNALS:
    void eventSelected(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRect columnRect(int column) const;
    int yOf(const QDateTime &at) const;
    QRect eventRect(const planview::WorkerSchedule::Event &event) const;

    planview::WorkerSchedule::Day m_day;
    QDate m_first;
    int m_days = 1;
    int m_firstHour = 6;
    int m_selected = -1;
};

} // namespace maintenance::forms
