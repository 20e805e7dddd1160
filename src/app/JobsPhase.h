#pragma once

#include "core/startup/LaterIndexPass.h"
#include "core/startup/StartupSequence.h"
#include "shell/jobs/BackgroundJobs.h"

#include <QStringList>

#include <memory>

namespace core {
struct AppContext;
}
namespace shell {
class TfrmJazMutUpgrade;
class TfrmSplash;
} // namespace shell

namespace app {

class CurrentDataLayer;
class LoginPhase;
class ProgramWindow;

// The desktop program's last phase: the background jobs follow the main
// window's timers, and the window's first showing runs the start-up sequence
// (schema check, program lock, user, messaging client, timers) and ends the
// program when it says so.
class JobsPhase
{
public:
    JobsPhase(core::AppContext &context, LoginPhase &login, CurrentDataLayer &data,
              ProgramWindow &window, std::unique_ptr<shell::TfrmSplash> &splash);
    JobsPhase(const JobsPhase &) = delete;
    JobsPhase &operator=(const JobsPhase &) = delete;
    ~JobsPhase();

private:
    core::startup::StartupSequence::Hooks startupHooks();
    void showConversion(const QString &conversion, int number, int total);
    void firstShow();

    core::AppContext &m_context;
    LoginPhase &m_login;
    CurrentDataLayer &m_data;
    ProgramWindow &m_window;
    std::unique_ptr<shell::TfrmSplash> &m_splash;
    shell::jobs::BackgroundJobs m_jobs;
    core::startup::StartupSequence::Hooks m_hooks;
    int m_fade = 210;
    std::unique_ptr<shell::TfrmJazMutUpgrade> m_conversionWindow;
    std::unique_ptr<core::startup::LaterIndexPass> m_laterIndexes;
    const QStringList m_docPathInstallations;
    const QStringList m_readOnlyPlanInstallations;
};

} // namespace app
