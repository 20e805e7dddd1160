#pragma once

#include <QString>

#include <functional>

namespace core {
class Prompt;
}

namespace core::services {

class DesktopOpener;

// Opens the schema upgrade log "Gridy/Upgrade.log" of the base folder with the
// program associated with it. A missing log is told to the user; where the
// desktop has no program for it, the program's own log window shows it.
class UpgradeLogViewer
{
public:
    static inline const QString logPath = QStringLiteral("Gridy/Upgrade.log");
    // Shows a text in the program's log window.
    using LogWindow = std::function<void(const QString &text)>;

    UpgradeLogViewer(DesktopOpener &opener, Prompt &prompt, LogWindow logWindow = {})
        : m_opener(opener)
        , m_prompt(prompt)
        , m_logWindow(std::move(logWindow))
    {
    }

    // openFileSetting is Param.OpenFile: 1 opens through the file starter, which
    // reports nothing; otherwise a failure to open is told to the user.
    void show(const QString &baseFolder, int openFileSetting);

private:
    DesktopOpener &m_opener;
    Prompt &m_prompt;
    LogWindow m_logWindow;
};

} // namespace core::services
