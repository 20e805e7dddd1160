#pragma once

#include <QString>

#include <optional>

namespace core::lifecycle {
class GuardedApplication;
}

namespace app {

// What the command line asks of the desktop program.
struct ProgramOptions
{
    QString database;            // an alias or a connection string
    QString login;               // the login name to offer
    bool selectDatabase = false; // choose the database before the start
    bool loginDialog = false;    // no automatic login by the operating-system account
    std::optional<QString> createAdministrator; // create this first administrator and end
    QString fullName;                           // of the administrator to create
    bool serviceCode = false;                   // print today's service code and end
    // Copy every table of the database named first into the empty one named
    // second (each as the database argument is written) and end.
    bool copyDatabase = false;
};

// The composition root of the desktop program, in four phases: connect and
// log in (LoginPhase), build the data layer (CurrentDataLayer), build the main
// window with its services and every screen (ProgramWindow), start the jobs
// and the start-up sequence (JobsPhase); then runs the event loop. Answers the
// program's exit code.
int runDesktopProgram(core::lifecycle::GuardedApplication &app, const ProgramOptions &options);

} // namespace app
