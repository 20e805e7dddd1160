#pragma once

#include "handheld/scanning/ScanTarget.h"

namespace core {
class Prompt;
}
namespace core::services {
class DocumentStore;
}

namespace handheld::scanning {

class ScanLookup;

// The machine screen's side of a machine scan: it selects the machine.
class MachineSelection
{
public:
    virtual ~MachineSelection() = default;
    virtual void selectMachine(const QString &evidCislo) = 0;
};

// "TabStroje": finds the machine; with the open-link flag (a long tap on the
// scan button) the label's second line is opened instead, as a web address
// only (anything else is shown, never run).
class MachineScanTarget final : public ScanTarget
{
public:
    MachineScanTarget(ScanLookup &lookup, MachineSelection &selection,
                      core::services::DocumentStore &links, core::Prompt &prompt);

    void setOpenLink(bool on) { m_openLink = on; }
    bool openLink() const { return m_openLink; }

    void receive(const QString &code, const QString &rest, Path path) override;

private:
    ScanLookup &m_lookup;
    MachineSelection &m_selection;
    core::services::DocumentStore &m_links;
    core::Prompt &m_prompt;
    bool m_openLink = false; // vOtevritOdkaz
};

} // namespace handheld::scanning
