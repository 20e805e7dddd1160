#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace shell::jobs {

// Registers the jobs the main window's timers run by name: "TimerMail" sends
// the mail queue over SMTP (libcurl). The trusted-certificate file for the
// mail server may be set in the workstation's settings ("SMTP/CAFile").
void registerBackgroundJobs(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace shell::jobs
