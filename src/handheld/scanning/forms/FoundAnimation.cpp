/*
 * Draws a growing grid over the parent widget, driven by single-shot timers that each start the
 * next. play() resets the side and the counter, and paintEvent() draws whatever side is current.
 */
#include "handheld/scanning/forms/FoundAnimation.h"

#include <QPainter>
#include <QTimer>

namespace handheld::scanning {

namespace {
constexpr int startSide = 10;
constexpr int growth = 10;
constexpr int steps = 16;
constexpr int stepMs = 10;
} // namespace

FoundAnimation::FoundAnimation(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlotGrid"));
    // Clicks pass through to the view below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FoundAnimation::play()
{
    m_side = startSide;
    m_steps = 0;
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    show();
    raise();
    QTimer::singleShot(stepMs, this, &FoundAnimation::step);
}

void FoundAnimation::step()
{
    // Sixteen steps of 10 ms take the 160 ms that ScanSession waits before the hand-over, so the
    // two belong together. The last grid stays visible until someone hides it.
    if (++m_steps > steps)
        return;
    m_side += growth;
    update();
    QTimer::singleShot(stepMs, this, &FoundAnimation::step);
}

void FoundAnimation::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(0xFF00FF00), 1, Qt::SolidLine));
    QRect square(0, 0, m_side, m_side);
    square.moveCenter(rect().center());
    for (int x = square.left(); x <= square.right(); x += startSide)
        painter.drawLine(x, square.top(), x, square.bottom());
    for (int y = square.top(); y <= square.bottom(); y += startSide)
        painter.drawLine(square.left(), y, square.right(), y);
    // The loops stop short of the far edges: at side 30 they draw at 0, 10 and 20, and this
    // outline closes the square.
    painter.drawRect(square);
}

} // namespace handheld::scanning
