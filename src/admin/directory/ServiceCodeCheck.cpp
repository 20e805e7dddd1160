/*
 * Compares the typed text with the code for the clock's today, so a code stops being accepted when
 * the date changes.
 */
#include "admin/directory/ServiceCodeCheck.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"

namespace admin::directory {

ServiceCodeCheck::ServiceCodeCheck(ServiceCode code, const core::Clock &clock, core::Prompt &prompt)
    : m_code(std::move(code))
    , m_clock(clock)
    , m_prompt(prompt)
{
}

bool ServiceCodeCheck::accept(const QString &typed) const
{
    if (typed.isEmpty())
        return false;
    const QString expected = m_code.forDate(m_clock.today());
    // Nothing is trimmed: a code with a space after it has seven characters and is refused.
    if (typed.size() == 6 && !expected.isEmpty() && typed == expected)
        return true;
    m_prompt.message(tr("Nesprávné programátorské heslo. Kontaktujte servis."),
                     core::Prompt::Icon::Warning);
    return false;
}

} // namespace admin::directory
