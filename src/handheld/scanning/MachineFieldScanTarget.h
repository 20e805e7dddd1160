#pragma once

#include "handheld/scanning/ScanLookup.h"
#include "handheld/scanning/ScanTarget.h"

namespace core {
class Prompt;
}

namespace handheld::scanning {

// A screen's machine field that a scan fills (new report, repair, the stock
// issue's machine).
class MachineField
{
public:
    virtual ~MachineField() = default;
    virtual void enterMachine(const ScanLookup::Machine &machine) = 0;
};

// "TabNewHlas_1", "TabOprava", "TabSklDok_EvidCislo": the machine of the code.
class MachineFieldScanTarget final : public ScanTarget
{
public:
    MachineFieldScanTarget(ScanLookup &lookup, MachineField &field, core::Prompt &prompt);

    void receive(const QString &code, const QString &rest, Path path) override;

private:
    ScanLookup &m_lookup;
    MachineField &m_field;
    core::Prompt &m_prompt;
};

} // namespace handheld::scanning
