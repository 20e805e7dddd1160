#pragma once

#include "shell/jobs/JobEnvironment.h"

#include <QString>

#include <functional>

namespace shell::jobs {

// The timed jobs whose work belongs to other areas: each tick checks the
// settings of `Param` (the job's user, its switch, its time) and calls the
// owner. Errors are logged, never swallowed; the next job still runs.
class DispatchedJobs
{
public:
    explicit DispatchedJobs(JobEnvironment environment);

    // Minutes of the interval jobs; 0 switches the job's timer off.
    int HlasExpMinutes() const;
    int HlasPellarMinutes() const;
    // The customer synchronisation's `AutoInt`, on the workstation of
    // `AutoUIS` only, while `AutoStart` is set.
    int SynchronizaceMinutes() const;

    // Each answers whether it called its owner.
    // 59-s tick: the automatic stock-taking at `SpustAutoInvV`, once a day.
    bool PustInvTimer();
    // 60-s tick: the daily report mail at `DenniTestHlasKdy`, once a day.
    bool HlasDenniTestTimer();
    // Every `HlasExpInt` minutes: the failure-report export.
    bool HlasExpTimer();
    // Every `InterHlasPellar` minutes: the alarm import.
    bool HlasPellarTimer();
    // Hourly: the spare-parts import when its file exists.
    bool RavellaImportTimer();
    // Every `SynchronizaceMinutes`: the customer synchronisation.
    bool SynchronizaceTimer();

private:
    bool isUser(const QString &field) const;

    JobEnvironment m_env;
};

} // namespace shell::jobs
