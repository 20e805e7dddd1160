/*
 * Keeps the set of shown notices and runs the blink timer while it is not empty. A real change of
 * the set, like each blink step, emits changed().
 */
#include "shell/TrayNotices.h"

namespace shell {

TrayNotices::TrayNotices(QObject *parent)
    : QObject(parent)
{
    m_blink.setInterval(blinkInterval);
    connect(&m_blink, &QTimer::timeout, this, &TrayNotices::blink);
}

void TrayNotices::show(const QString &item)
{
    if (m_shown.contains(item))
        return;
    m_shown.insert(item);
    m_blink.start();
    Q_EMIT changed();
}

void TrayNotices::hide(const QString &item)
{
    if (!m_shown.remove(item))
        return;
    if (m_shown.isEmpty()) {
        m_blink.stop();
        // Back to the ordinary picture, so the icon cannot rest on the alternate one.
        m_phase = false;
    }
    Q_EMIT changed();
}

void TrayNotices::TrayNewHlasClick()
{
    hide(TrayNewHlas);
    if (openNewReports)
        openNewReports();
}

void TrayNotices::blink()
{
    if (!animating())
        return;
    m_phase = !m_phase;
    Q_EMIT changed();
}

} // namespace shell
