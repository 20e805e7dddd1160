#pragma once

#include "failures/terminal/TerminalEvents.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}
namespace core::db {
class Connection;
}
namespace core::log {
class VypisLog;
}
namespace core::services {
class BusyIndicator;
}

namespace failures::terminal {

// The run of the terminal import ("Import" of the terminal events screen):
// the two repair kinds checked, the open events validated (an unknown worker
// or machine stops the run with the log window; the "X00" → "X01" code
// corrections are stored in a transaction of their own and stop the run
// too), then in one transaction the request clean-up, the closing of
// discarded events, the requests' failure reports, the downtime windows, the
// repairs without downtime, the final marking of the events and the costs of
// the repairs. A failure anywhere inside rolls the whole run back: no report,
// record, worker row or downtime stays and every event is as before; the log
// window is emptied and the error told. The controls and timers are held off
// from the validation's end to every way out.
class TerminalImport
{
    Q_DECLARE_TR_FUNCTIONS(failures::terminal::TerminalImport)

public:
    struct Settings
    {
        QString withDowntime;    // Param.MetalOpr1
        QString withoutDowntime; // Param.MetalOpr2
        QString writer;          // the logged user's login
        QDateTime now;
    };
    enum class Result {
        NoKind,  // a kind empty or not found: told, nothing done
        Invalid, // validation lines shown; code corrections stored
        Refused, // a transaction already runs
        Failed,  // rolled back, told
        Imported,
    };
    // The steps of the transaction, for a test that injects a failure.
    enum class Step { CleanUp = 9, Discarded, Reports, Windows, WithoutDowntime, Marking, Commit };

    TerminalImport(core::db::Connection &connection, core::data::DataModules &modules,
                   core::Prompt &prompt, core::log::VypisLog &listing);

    // Keeps the screen's controls disabled and the main window's timers
    // stopped while the answer lives.
    std::function<std::shared_ptr<void>()> hold;
    // The share done in percent and the step label ("3/5").
    std::function<void(int percent, const QString &stage)> progress;
    // Shown busy while the transaction runs.
    core::services::BusyIndicator *busy = nullptr;
    // Called before each step inside the transaction.
    std::function<void(Step)> beforeStep;

    Result run(const Settings &settings);

    // The hidden trace of the last run.
    const QStringList &trace() const { return m_trace; }

    // The validation of the open events in their terminal order: the lines
    // for the log window, the code corrections stored on the way.
    QStringList validate();
    // The settings' kinds: the message when one is empty or unknown.
    std::optional<QString> kindProblem(const Settings &settings) const;

private:
    struct Run;
    void importAll(const Settings &settings, Run &run);
    void cleanUpRequests(Run &run);
    void closeDiscarded(Run &run);
    void createReports(Run &run);
    void markFinished(Run &run);
    void tick(Run &run, const TerminalEvent &row, qsizetype of);

    core::db::Connection &m_connection;
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    core::log::VypisLog &m_listing;
    QStringList m_trace;
};

} // namespace failures::terminal
