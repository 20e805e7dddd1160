/*
 * Tells a tap from a long tap with a single-shot timer started on press.
 */
#include "handheld/maintenance/forms/ButtonHold.h"

#include <QAbstractButton>
#include <QTimer>

namespace handheld::maintenance {

ButtonHold::ButtonHold(QAbstractButton *button)
    : QObject(button)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(longTapMs);
    connect(button, &QAbstractButton::pressed, this, [this] {
        m_held = false;
        m_timer->start();
    });
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_held = true;
        Q_EMIT held();
    });
    connect(button, &QAbstractButton::clicked, this, [this] {
        m_timer->stop();
        // Released after 200 ms, the timer is stopped and tapped() goes out; released after 900
        // ms, held() already went out at 600 and the click is swallowed.
        if (!m_held)
            Q_EMIT tapped();
        m_held = false;
    });
}

} // namespace handheld::maintenance
