#pragma once

#include "shell/jobs/JobEnvironment.h"

#include <functional>

namespace shell::jobs {

// The nightly chain ("PustPlan", a 60-s tick): in the minute of
// `Param.SpustAutoPlanV`, once a day, on the workstation of the user
// `Param.SpustAutoPlanUIS`, while `Param.SpustAutoPlan` is set: the
// diagnostics batch import, the MTBF fill, the total planning (not while a
// recalculation runs; started after the tick returns) and the below-minimum
// mail. A failing step is logged and the chain goes on.
class NightlyChain
{
public:
    // defer runs the planning after the tick; by default on the event loop.
    explicit NightlyChain(JobEnvironment environment,
                          std::function<void(std::function<void()>)> defer = {});

    // Returns whether the chain ran.
    bool PustPlanTimer();

private:
    JobEnvironment m_env;
    std::function<void(std::function<void()>)> m_defer;
};

} // namespace shell::jobs
