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
    // A percentage changes at most a hundred times a run, whatever its length.
    if (percent != m_progress.position())
        m_progress.setPosition(percent);
    m_stopped = m_pace.due() ? m_escape.poll() : m_escape.pressed();
    return !m_stopped;
}

bool ServiceRunPace::poll()
{
    return (*this)(m_progress.position());
}

} // namespace shell
