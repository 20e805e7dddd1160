#pragma once

#include "core/data/WalkPace.h"
#include "ui/forms/EscapeWatch.h"

namespace shell {

class ProgressPanel;

// The progress a bulk run shows and the Esc that stops it: the main window's
// progress strip, shown while this lives and moved when the percentage
// changes, the pending events let through at most every 100 ms (never per
// item), and Esc answered as a stop. The run itself rolls back on a stop; a
// run without a stop only lets its events through.
class ServiceRunPace
{
public:
    explicit ServiceRunPace(ProgressPanel &progress);
    ~ServiceRunPace();
    ServiceRunPace(const ServiceRunPace &) = delete;
    ServiceRunPace &operator=(const ServiceRunPace &) = delete;

    // The run's progress callback: false once Esc was pressed.
    bool operator()(int percent);
    // The same where the run asks for a stop apart from its progress.
    bool poll();
    // Esc stopped the run (the callback said false).
    bool stopped() const { return m_stopped; }

private:
    ProgressPanel &m_progress;
    ui::forms::EscapeWatch m_escape;
    core::data::WalkPace m_pace;
    bool m_stopped = false;
};

} // namespace shell
