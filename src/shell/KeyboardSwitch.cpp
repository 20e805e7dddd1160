/*
 * Steps from one keyboard layout to the next until the requested language is active; only the
 * switch to English tells the user about a failure.
 */
#include "shell/KeyboardSwitch.h"

#include "core/app/Prompt.h"
#include "shell/KeyboardLayouts.h"

using namespace Qt::StringLiterals;

namespace shell {

KeyboardSwitch::KeyboardSwitch(KeyboardLayouts &layouts, core::Prompt &prompt)
    : m_layouts(layouts)
    , m_prompt(prompt)
{
}

void KeyboardSwitch::PrepniKlavesniciEN(const QString &)
{
    if (!switchTo(u"English"_s))
        m_prompt.message(tr("Nepodařilo se přepnout klávesnici na EN!", "IDS_601"),
                         core::Prompt::Icon::None);
}

void KeyboardSwitch::PrepniKlavesniciCS(const QString &vLanguage)
{
    switchTo(vLanguage);
}

bool KeyboardSwitch::switchTo(const QString &language)
{
    // The language is compared before each step, so a layout already active costs no switch; five
    // steps allow six comparisons.
    for (int attempt = 0; m_layouts.activeLanguage() != language; ++attempt) {
        if (attempt == maxAttempts || !m_layouts.activateNext())
            return false;
    }
    return true;
}

} // namespace shell
