#include "shell/ServiceRunPace.h"

#include "shell/ProgressPanel.h"

namespace shell {

ServiceRunPace::ServiceRunPace(ProgressPanel &progress)
    : m_progress(progress)
{
    m_progress.setPosition(0);
    m_progress.ProgressPanelShow();
}

ServiceRunPace::~ServiceRunPace()
{
    m_progress.ProgressPanelHide();
}

bool ServiceRunPace::operator()(int percent)
{
    if (m_pace.due()) {
        m_progress.setPosition(percent);
        m_stopped = m_escape.poll();
    } else {
        m_stopped = m_escape.pressed();
    }
    return !m_stopped;
}

} // namespace shell
