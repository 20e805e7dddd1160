#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QSettings;

namespace core {
class Prompt;
class Texts;
} // namespace core

namespace shell {

class SharedTexts;

// The language switch of the main menu: the twelve language items, the active
// language kept in the workstation's settings ("Lang", 1 = Czech).
class LanguageSwitch
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    // Menu item names of the languages, in language-number order.
    static const QStringList &itemNames();
    // The language number of a language item, 0 for any other item.
    static int languageOfItem(const QString &itemName);

    LanguageSwitch(core::Texts &texts, QSettings &registry, SharedTexts &shared,
                   core::Prompt &prompt);

    // The stored language, at start.
    void restore();
    // Makes the language active everywhere and stores it. A language the
    // program has no translation for yet keeps the current one, and the user
    // is told so.
    void setLanguage(int language);
    int current() const;

    // Run after a switch: screens that must not outlive a language change
    // (the personal plan) close here.
    std::function<void()> afterSwitch;

private:
    core::Texts &m_texts;
    QSettings &m_registry;
    SharedTexts &m_shared;
    core::Prompt &m_prompt;
};

} // namespace shell
