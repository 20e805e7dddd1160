#include "handheld/scanning/MaterialScanTarget.h"

#include "handheld/scanning/ScanMessages.h"

#include "core/app/Prompt.h"

namespace handheld::scanning {

MaterialScanTarget::MaterialScanTarget(ScanLookup &lookup, MaterialEntry &entry,
                                       core::Prompt &prompt, Mode mode)
    : m_lookup(lookup)
    , m_entry(entry)
    , m_prompt(prompt)
    , m_mode(mode)
{
}

void MaterialScanTarget::receive(const QString &code, const QString &, Path)
{
    if (const auto material = m_lookup.material(code))
        m_entry.enterMaterial(*material);
    else
        m_prompt.message(ScanMessages::materialNotFound(code));
}

} // namespace handheld::scanning
