#pragma once

#include <QCoreApplication>

namespace core {
class ScreenRegistry;
}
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
    JobMaintenanceEntry(core::modules::TDMzak &dm, const core::ScreenRegistry &screens);

    // btnZapsatClick: true when the maintenance entry ran.
    bool forWorkReport();

private:
    core::modules::TDMzak &m_dm;
    const core::ScreenRegistry &m_screens;
};

} // namespace jobs
