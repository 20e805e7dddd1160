#pragma once

#include <QCoreApplication>

namespace core {
class Prompt;
class ScreenRegistry;
} // namespace core
namespace core::modules {
class TDMzak;
}

namespace jobs {

// "Zapsat údržbu" of the job register: the current work report, planned into
// its machine's plan, written off as performed maintenance through the
// machine register. The entry it starts takes the report's times, hours and
// worker, and its save marks the report written off.
class JobMaintenanceEntry
{
    Q_DECLARE_TR_FUNCTIONS(jobs::JobMaintenanceEntry)

public:
    JobMaintenanceEntry(core::modules::TDMzak &dm, core::Prompt &prompt,
                        const core::ScreenRegistry &screens);

    // btnZapsatClick: true when the maintenance entry ran.
    bool forWorkReport();
    // The operations' "Zapsat údržbu": the operation in the plan written off
    // after a question; the entry finishes it. True when the entry ran.
    bool forOperation();
    // The operations' menu offers it: a "Do plánu" job's unfinished
    // operation in the plan, the operations writable.
    bool operationOffered() const;

private:
    bool open(const QString &argument);

    core::modules::TDMzak &m_dm;
    core::Prompt &m_prompt;
    const core::ScreenRegistry &m_screens;
};

} // namespace jobs
