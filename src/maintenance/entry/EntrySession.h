#pragma once

#include "core/modules/tdmdiag/MaintenanceEntryForm.h"

namespace core::data {
class DataModules;
}

namespace maintenance::entry {

// An entry being open, as the data rules see it: TDM::ZapisUdrzbyOtevren
// and the PM card rules' entry form, from construction to destruction.
class EntrySession final : public core::modules::tdmdiag::MaintenanceEntryForm
{
public:
    explicit EntrySession(core::data::DataModules &modules);
    ~EntrySession() override;
    EntrySession(const EntrySession &) = delete;
    EntrySession &operator=(const EntrySession &) = delete;

    bool isOpen() const override { return true; }

private:
    core::data::DataModules &m_modules;
};

// "Neprovedená?": the record marked not performed, in one transaction: its
// times, durations, downtime and costs cleared, its material deleted, its
// workers and professions kept with empty hours (or, for the installation
// of the workstation setting "EntryNotPerformedDeletesWorkersInstallation",
// deleted).
class NotPerformed
{
public:
    static void run(core::data::DataModules &modules);
};

} // namespace maintenance::entry
