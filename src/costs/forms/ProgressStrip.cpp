/*
 * Turns counts into whole per cents for a panel; show() and stage() restart the bar through
 * step(), which remembers the last value drawn.
 */
#include "costs/forms/ProgressStrip.h"

#include "shell/ProgressPanel.h"

#include <cmath>

namespace costs {

ProgressStrip::ProgressStrip(shell::ProgressPanel *panel)
    : m_panel(panel)
{
}

void ProgressStrip::show()
{
    if (!m_panel)
        return;
    // Differs from the 0 that step(0, 1) gives, so the bar is redrawn.
    m_percent = -1;
    m_panel->ProgressPanelShow();
    step(0, 1);
}

void ProgressStrip::hide()
{
    if (!m_panel)
        return;
    m_panel->setPosition(0);
    m_panel->setLevel(QStringLiteral("1/1"));
    m_panel->ProgressPanelHide();
}

void ProgressStrip::stage(const QString &text)
{
    if (!m_panel)
        return;
    m_panel->setLevel(text);
    m_percent = -1;
    step(0, 1);
}

void ProgressStrip::step(qint64 done, qint64 total)
{
    if (!m_panel || total <= 0)
        return;
    // Rounded: 1 of 200 is 0.5 and gives 1, 1 of 300 gives 0.
    const int percent = int(std::lround(100.0 * double(done) / double(total)));
    if (percent == m_percent)
        return;
    m_percent = percent;
    m_panel->setPosition(percent);
}

} // namespace costs
