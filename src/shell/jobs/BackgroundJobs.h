#pragma once

class QTimer;

namespace core {
struct AppContext;
} // namespace core

namespace shell::jobs {

// Connects the main window's mail timer to its job: each tick sends the mail
// queue over SMTP (libcurl). The job lives as long as the timer. The
// trusted-certificate file for the mail server may be set in the
// workstation's settings ("SMTP/CAFile").
void startBackgroundJobs(QTimer &timerMail, core::AppContext &context);

} // namespace shell::jobs
