#pragma once

#include <QString>

namespace core {
class Prompt;
}

namespace core::services {

class DesktopOpener;

// Opens the schema upgrade log "Gridy/Upgrade.log" of the base folder with the
// program associated with it. Nothing happens when there is no log.
class UpgradeLogViewer
{
public:
    static inline const QString logPath = QStringLiteral("Gridy/Upgrade.log");

    UpgradeLogViewer(DesktopOpener &opener, Prompt &prompt) : m_opener(opener), m_prompt(prompt) {}

    // openFileSetting is Param.OpenFile: 1 opens through the file starter, which
    // reports nothing; otherwise a failure to open is told to the user.
    void show(const QString &baseFolder, int openFileSetting);

private:
    DesktopOpener &m_opener;
    Prompt &m_prompt;
};

} // namespace core::services
