/*
 * Each tick asks the callback whether the drag still runs, then scrolls by the cursor's height
 * over the target and shortens the timer's own interval as the steps add up.
 */
#include "TAutoScrollTimer.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace ui::widgets {

TAutoScrollTimer::TAutoScrollTimer(QAbstractScrollArea *target, std::function<bool()> dragging)
    : QTimer(target)
    , m_target(target)
    , m_dragging(std::move(dragging))
{
    connect(this, &QTimer::timeout, this, &TAutoScrollTimer::step);
    restart();
}

void TAutoScrollTimer::restart()
{
    m_steps = 0;
    start(startInterval);
}

void TAutoScrollTimer::step()
{
    if (!m_dragging()) {
        stop();
        // Deferred, because this runs inside the timer's own timeout signal.
        deleteLater();
        return;
    }
    const int height = m_target->height();
    // A quarter of the height, at most 25 pixels: 60 high gives 15, 200 gives 25.
    const int zone = std::min(height / 4, 25);
    const QPoint at = m_target->mapFromGlobal(QCursor::pos());
    if (at.x() < 0 || at.x() > m_target->width())
        return;
    QScrollBar *bar = m_target->verticalScrollBar();
    if (at.y() < zone) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else if (at.y() > height - zone) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    } else {
        restart();
        return;
    }
    // The line is already scrolled here: past the limit scrolling goes on, only the pace stays.
    if (m_steps >= maxSteps)
        return;
    ++m_steps;
    // Every fifth line the pace rises by a third: 250, 188, 141 ... 15 ms.
    if (m_steps % 5 == 0)
        setInterval(int(std::lround(interval() * 3 / 4.0)));
}

} // namespace ui::widgets
