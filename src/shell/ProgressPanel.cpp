/*
 * Holds the state of the progress strip and signals its changes, setting the new state before
 * emitting so that slots already read the new values.
 */
#include "shell/ProgressPanel.h"

#include <algorithm>

namespace shell {

void ProgressPanel::ProgressPanelShow()
{
    if (m_shown)
        return;
    m_shown = true;
    Q_EMIT heightChanged(height);
    Q_EMIT changed();
}

void ProgressPanel::ProgressPanelHide()
{
    if (!m_shown)
        return;
    m_shown = false;
    Q_EMIT heightChanged(-height);
    Q_EMIT changed();
}

void ProgressPanel::setPosition(int percent)
{
    // Out-of-range input is pulled to the nearest end: 130 becomes 100, -5 becomes 0.
    m_position = std::clamp(percent, 0, 100);
    Q_EMIT changed();
}

void ProgressPanel::setLevel(const QString &text)
{
    m_level = text;
    Q_EMIT changed();
}

void ProgressPanel::setLevel2(const QString &text, bool visible)
{
    m_level2 = text;
    m_level2Visible = visible;
    Q_EMIT changed();
}

} // namespace shell
