#include "handheld/scanning/NamedScanTarget.h"

#include "handheld/scanning/ScanMessages.h"

#include "core/app/Prompt.h"

namespace handheld::scanning {

NamedScanTarget::NamedScanTarget(Kind kind, ScanLookup &lookup, NamedChoice &choice,
                                 core::Prompt &prompt)
    : m_kind(kind)
    , m_lookup(lookup)
    , m_choice(choice)
    , m_prompt(prompt)
{
}

void NamedScanTarget::receive(const QString &code, const QString &, Path)
{
    switch (m_kind) {
    case Kind::ReportType:
        if (const auto type = m_lookup.reportType(code))
            m_choice.choose(*type);
        else
            m_prompt.message(ScanMessages::reportTypeNotFound(code));
        break;
    case Kind::Location:
        if (const auto location = m_lookup.location(m_choice.store(), code))
            m_choice.choose(*location);
        else
            m_prompt.message(ScanMessages::locationNotFound(code));
        break;
    case Kind::Task:
        if (!m_choice.chooseTask(code)) {
            m_choice.taskNotFound();
            m_prompt.message(ScanMessages::taskNotFound(code));
        }
        break;
    }
}

} // namespace handheld::scanning
