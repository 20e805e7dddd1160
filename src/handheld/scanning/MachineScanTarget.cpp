#include "handheld/scanning/MachineScanTarget.h"

#include "handheld/scanning/ScanLookup.h"
#include "handheld/scanning/ScanMessages.h"

#include "core/app/Prompt.h"
#include "core/services/DocumentStore.h"

namespace handheld::scanning {

MachineScanTarget::MachineScanTarget(ScanLookup &lookup, MachineSelection &selection,
                                     core::services::DocumentStore &links, core::Prompt &prompt)
    : m_lookup(lookup)
    , m_selection(selection)
    , m_links(links)
    , m_prompt(prompt)
{
}

void MachineScanTarget::receive(const QString &code, const QString &rest, Path path)
{
    const auto machine = m_lookup.machine(code);
    if (!machine) {
        m_prompt.message(ScanMessages::machineNotFound(code));
        return;
    }
    if (path == Path::Camera && m_openLink && !rest.trimmed().isEmpty()) {
        m_openLink = false;
        m_links.openLink(rest);
        return;
    }
    m_selection.selectMachine(machine->evidCislo);
}

} // namespace handheld::scanning
