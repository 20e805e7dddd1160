/*
 * Updates the local copy of the program and starts it. run() leads through the steps: find the
 * local folder, compare the times of the two copies, copy the program, refresh the libraries,
 * record the launcher's folder, start. A step that must stop the run shows its own message and
 * returns false or no value, while a FileError it does not handle is shown by run(). When the
 * local copy is current, the libraries and the log are not touched at all. Paths are made by plain
 * joining, so both folders must end in '/'.
 */
#include "launcher/Launcher.h"

#include "core/app/Prompt.h"
#include "launcher/Cp1250TextFile.h"
#include "launcher/DateText.h"
#include "launcher/FileAttributes.h"
#include "launcher/FileError.h"
#include "launcher/LaunchArguments.h"
#include "launcher/LauncherFiles.h"
#include "launcher/LocalFolder.h"
#include "launcher/ProcessStarter.h"
#include "launcher/VerifiedCopier.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace launcher {

namespace {

using Icon = core::Prompt::Icon;

const QString caption = u"Fetchlet"_s;

QString readOnlyText(const QString &fileName)
{
    return u"Soubor \"%1\" je označen jako Read-Only"_s.arg(fileName);
}

} // namespace

Launcher::Launcher(core::Prompt &prompt, ProcessStarter &starter, const FileAttributes &attributes,
                   const VerifiedCopier &copier)
    : m_prompt(prompt)
    , m_starter(starter)
    , m_attributes(attributes)
    , m_copier(copier)
{
}

bool Launcher::run(const Request &request)
{
    try {
        const std::optional<QString> local = localFolder(request);
        if (!local)
            return false;
        if (isOutdated(request.launcherFolder, *local)) {
            if (!copyProgram(request.launcherFolder, *local))
                return false;
            refreshLibraries(request.launcherFolder, *local);
            if (!recordLauncherFolder(request.launcherFolder, *local))
                return false;
        }
        return start(*local, request.arguments);
    } catch (const FileError &error) {
        // This arg() fills all places in one pass, so a "%2" inside a path or message is not taken
        // for a place to fill.
        m_prompt.message(u"Při práci se souborem \"%1\" nastala chyba.\n%2\n%3"_s.arg(
                             error.path(), error.kind(), error.message()),
                         Icon::Error, caption);
        return false;
    }
}

std::optional<QString> Launcher::localFolder(const Request &request)
{
    const QString settingsPath = request.launcherFolder + LauncherFiles::settings;
    if (!QFileInfo::exists(settingsPath)) {
        m_prompt.message(u"Nenašel se soubor %1 !"_s.arg(LauncherFiles::settings), Icon::Warning,
                         core::Prompt::defaultCaption);
        return std::nullopt;
    }
    // A file without lines and an empty last line both end as an empty folder and get the same
    // message.
    QString folder = LocalFolder::resolve(
        Cp1250TextFile::lastLine(settingsPath).value_or(QString()), request.profileFolder);
    if (folder.isEmpty()) {
        m_prompt.message(u"Soubor %1 není vyplněn!"_s.arg(LauncherFiles::settings), Icon::Warning,
                         core::Prompt::defaultCaption);
        return std::nullopt;
    }
    // Resolved once: the program starts with this folder as its working folder,
    // where a relative path would name another one.
    if (QDir::isRelativePath(folder)) {
        // With "/home/u" as the current folder, "data/" becomes "/home/u/data/". The final '/' is
        // checked again because file names are appended directly.
        folder = QDir::current().absoluteFilePath(folder);
        if (!folder.endsWith(u'/'))
            folder += u'/';
    }
    // mkpath() also succeeds when the folder already exists, so later runs pass here too.
    if (!QDir().mkpath(folder)) {
        m_prompt.message(u"Nepodařilo se vytvořit adresář \"%1\""_s.arg(folder), Icon::Warning,
                         caption);
        return std::nullopt;
    }
    return folder;
}

// A local copy with the same or a later time is kept: only a strictly newer
// shared copy replaces it. When outdated, the user is told what comes next.
bool Launcher::isOutdated(const QString &launcherFolder, const QString &localFolder)
{
    // Read before the local copy is looked at: a missing shared program throws and ends the run
    // even when a local copy exists.
    const QDateTime shared = m_attributes.modifiedTime(launcherFolder + LauncherFiles::program);
    const QString localPath = localFolder + LauncherFiles::program;
    // Stays empty when there is no local copy yet; the message then shows no version for it.
    QString localText;
    if (QFileInfo::exists(localPath)) {
        const QDateTime local = m_attributes.modifiedTime(localPath);
        if (local >= shared)
            return false;
        localText = dateText(local);
    }
    m_prompt.message(
        u"Je k dispozici nová verze Velmarisu.\n"
        u"Vaše verze: %1\n"
        u"Nová verze: %2\n"
        u"Nyní dojde ke zkopírování nové verze na váš PC (%3) a spuštění Velmarisu."_s.arg(
            localText, dateText(shared), localFolder),
        Icon::Information, caption);
    return true;
}

bool Launcher::copyProgram(const QString &launcherFolder, const QString &localFolder)
{
    const QString target = localFolder + LauncherFiles::program;
    // A target that stays read-only brings a warning but does not stop the copy, because the
    // copier renames a new file over the target, which needs write access to the folder, not to
    // the old file.
    if (!m_attributes.clearReadOnly(target))
        m_prompt.message(readOnlyText(LauncherFiles::program), Icon::Warning, caption);
    try {
        // The copier gives the copy the source's modification time, so the next run finds equal
        // times in isOutdated() and does not copy again.
        m_copier.copy(launcherFolder + LauncherFiles::program, target, true);
    } catch (const FileError &error) {
        m_prompt.message(
            u"%1 se nepodařilo zkopírovat!\nZe složky: \n%2\nDo složky: \n%3\n\n%4\n%5"_s.arg(
                LauncherFiles::program, launcherFolder, localFolder, error.kind(), error.message()),
            Icon::Error, caption);
        return false;
    }
    return true;
}

// The libraries are optional beside the program: a missing or failing one is
// passed over, and the verified copy never leaves a broken one behind.
void Launcher::refreshLibraries(const QString &launcherFolder, const QString &localFolder)
{
    for (const QString &library : {LauncherFiles::sslLibrary, LauncherFiles::cryptoLibrary}) {
        const QString source = launcherFolder + library;
        const QString target = localFolder + library;
        // The try stands inside the loop, so a failure with the first library does not keep the
        // second from being refreshed. A missing source already throws when its time is read.
        try {
            const QDateTime shared = m_attributes.modifiedTime(source);
            if (!QFileInfo::exists(target) || m_attributes.modifiedTime(target) < shared)
                m_copier.copy(source, target, false);
        } catch (const FileError &) {
            // Passed over: the program starts without a fresh library.
        }
    }
}

bool Launcher::recordLauncherFolder(const QString &launcherFolder, const QString &localFolder)
{
    const QString logPath = localFolder + LauncherFiles::log;
    QString recorded;
    if (QFileInfo::exists(logPath)) {
        // The result does not matter yet: a read-only log can still be read, and when it already
        // names this folder nothing is written. Only the check before the write below can refuse.
        m_attributes.clearReadOnly(logPath);
        recorded = Cp1250TextFile::lastLine(logPath).value_or(QString());
    }
    if (recorded == launcherFolder)
        return true;
    // A log that does not exist yet counts as writable here and is created by the write.
    if (!m_attributes.clearReadOnly(logPath)) {
        m_prompt.message(readOnlyText(LauncherFiles::log), Icon::Warning, caption);
        return false;
    }
    // Throws when the folder's name has a character outside the code page; run() then shows the
    // error and the program is not started.
    Cp1250TextFile::writeLine(logPath, launcherFolder);
    return true;
}

bool Launcher::start(const QString &localFolder, const QStringList &arguments)
{
    // The permissions are those of the local copy and are checked on every start, not only after
    // copying. A missing file has none set, so it goes on to the starter.
    const QString program = localFolder + LauncherFiles::program;
    // A program anyone may change is not run, whoever left it so.
    const std::optional<QString> failure =
        QFileInfo(program).permissions().testFlag(QFileDevice::WriteOther)
        ? std::optional(u"Soubor smí měnit kdokoli."_s)
        : m_starter.start(program, launchArguments(arguments), localFolder);
    if (failure) {
        m_prompt.message(u"Program \"%1\" se nepodařilo spustit.\n%2"_s.arg(program, *failure),
                         Icon::Error, caption);
        return false;
    }
    return true;
}

} // namespace launcher
