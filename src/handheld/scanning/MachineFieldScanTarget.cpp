#include "handheld/scanning/MachineFieldScanTarget.h"

#include "handheld/scanning/ScanMessages.h"

#include "core/app/Prompt.h"

namespace handheld::scanning {

MachineFieldScanTarget::MachineFieldScanTarget(ScanLookup &lookup, MachineField &field,
                                               core::Prompt &prompt)
    : m_lookup(lookup)
    , m_field(field)
    , m_prompt(prompt)
{
}

void MachineFieldScanTarget::receive(const QString &code, const QString &, Path)
{
    if (const auto machine = m_lookup.machine(code))
        m_field.enterMachine(*machine);
    else
        m_prompt.message(ScanMessages::machineNotFound(code));
}

} // namespace handheld::scanning
