/*
 * Changes the language of the texts and keeps the choice under "Lang". Both ways in set the texts
 * first and refresh the shared strings afterwards. When the texts refuse a language, restore falls
 * back to Czech, while setLanguage keeps the current one.
 */
#include "shell/LanguageSwitch.h"

#include "core/app/Prompt.h"
#include "core/app/Texts.h"
#include "shell/SharedTexts.h"

#include <QSettings>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace shell {

const QStringList &LanguageSwitch::itemNames()
{
    static const QStringList names{u"Cestina"_s,      u"Anglictina"_s,   u"Nemcina"_s,
                                   u"Polstina"_s,     u"Slovenstina"_s,  u"Srbstina"_s,
                                   u"Chorvatstina"_s, u"Ukrajinstina"_s, u"Madarstina"_s,
                                   u"Spanelstina"_s,  u"Rumunstina"_s,   u"Slovinstina"_s};
    return names;
}

int LanguageSwitch::languageOfItem(const QString &itemName)
{
    // The position plus one is the language number: "Cestina" at 0 gives 1, "Slovinstina" at 11
    // gives 12, which leaves 0 for other items.
    for (qsizetype i = 0; i < itemNames().size(); ++i) {
        if (itemNames().at(i).compare(itemName, Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    }
    return 0;
}

LanguageSwitch::LanguageSwitch(core::Texts &texts, QSettings &registry, SharedTexts &shared,
                               core::Prompt &prompt)
    : m_texts(texts)
    , m_registry(registry)
    , m_shared(shared)
    , m_prompt(prompt)
{
}

int LanguageSwitch::current() const
{
    return m_texts.language();
}

void LanguageSwitch::restore()
{
    if (!m_texts.setLanguage(m_registry.value(u"Lang"_s, core::Texts::Czech).toInt()))
        m_texts.setLanguage(core::Texts::Czech);
    m_shared.UpdateStrings();
}

void LanguageSwitch::setLanguage(int language)
{
    if (core::Texts::code(language).isEmpty())
        return;
    if (!m_texts.setLanguage(language)) {
        m_prompt.message(tr("Překlad do zvoleného jazyka zatím není k dispozici."),
                         core::Prompt::Icon::Information);
        return;
    }
    // Stored only after the texts have accepted the language, so a refused choice does not replace
    // the one restore reads.
    m_registry.setValue(u"Lang"_s, language);
    m_shared.UpdateStrings();
    if (afterSwitch)
        afterSwitch();
}

} // namespace shell
