#pragma once

#include <QTimer>

#include <functional>

class QAbstractScrollArea;

namespace ui::widgets {

// Scrolls a list or tree while an item is dragged near its top or bottom
// edge, faster the longer it scrolls; owned by the scrolled control, it deletes
// itself once the drag is over.
class TAutoScrollTimer : public QTimer
{
    Q_OBJECT

public:
    // `dragging` tells whether the drag that started the timer still runs.
    TAutoScrollTimer(QAbstractScrollArea *target, std::function<bool()> dragging);

    // One tick: scrolls a line when the cursor is in an edge zone, starts over
    // when it is in the middle band. Public so a drag can be stepped in tests.
    void step();

    int steps() const { return m_steps; }

    static constexpr int startInterval = 250;
    static constexpr int maxSteps = 50;

private:
    void restart();

    QAbstractScrollArea *m_target;
    std::function<bool()> m_dragging;
    int m_steps = 0;
};

} // namespace ui::widgets
