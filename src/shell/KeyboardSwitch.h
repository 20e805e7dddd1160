#pragma once

#include <QCoreApplication>

namespace core {
class Prompt;
}

namespace shell {

class KeyboardLayouts;

// Switches the keyboard layout for card readers and bar-code scanners, which
// type as an English keyboard, and back to the national layout afterwards.
class KeyboardSwitch
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    // Layouts tried before giving up.
    static constexpr int maxAttempts = 5;

    KeyboardSwitch(KeyboardLayouts &layouts, core::Prompt &prompt);

    // To English; tells the user when no English layout comes up. vLanguage
    // is not used.
    void PrepniKlavesniciEN(const QString &vLanguage = {});
    // To the layout of vLanguage ("Czech", "Slovak"); silent when it fails.
    void PrepniKlavesniciCS(const QString &vLanguage);

private:
    bool switchTo(const QString &language);

    KeyboardLayouts &m_layouts;
    core::Prompt &m_prompt;
};

} // namespace shell
