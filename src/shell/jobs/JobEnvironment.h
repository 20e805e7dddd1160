#pragma once

namespace core {
struct AppContext;
}

namespace shell {
class Shell;
}

namespace shell::jobs {

class DailyRun;
class JobLog;
struct JobOwners;

// What every job reaches: the program's services, the main window's shell
// (logged user, state, tray, record filters), the owners of dispatched work,
// the job log and the once-a-day record.
struct JobEnvironment
{
    core::AppContext &context;
    Shell &shell;
    JobOwners &owners;
    JobLog &log;
    DailyRun &daily;
};

} // namespace shell::jobs
