#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace core {
class Prompt;
}

namespace launcher {

class FileAttributes;
class ProcessStarter;
class VerifiedCopier;

// One run of the launcher: brings the workstation's copy of the program up to
// date from the launcher's (shared) folder, records that folder beside the copy
// in "Fetchlet.log" and starts the copy. Every problem is told through the
// prompt; a run that stops on one starts nothing.
class Launcher
{
public:
    struct Request
    {
        QString launcherFolder; // ends in '/'
        QStringList arguments;  // the launcher's own, without the program name
        QString profileFolder;  // stands for "USERPROFILE" in the settings
    };

    Launcher(core::Prompt &prompt, ProcessStarter &starter, const FileAttributes &attributes,
             const VerifiedCopier &copier);

    // True when the program was started.
    bool run(const Request &request);

private:
    std::optional<QString> localFolder(const Request &request);
    bool isOutdated(const QString &launcherFolder, const QString &localFolder);
    bool copyProgram(const QString &launcherFolder, const QString &localFolder);
    void refreshLibraries(const QString &launcherFolder, const QString &localFolder);
    bool recordLauncherFolder(const QString &launcherFolder, const QString &localFolder);
    bool start(const QString &localFolder, const QStringList &arguments);

    core::Prompt &m_prompt;
    ProcessStarter &m_starter;
    const FileAttributes &m_attributes;
    const VerifiedCopier &m_copier;
};

} // namespace launcher
