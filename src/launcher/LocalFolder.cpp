/*
 * Works out the folder of the local copy from the settings line and the user's profile.
 */
#include "launcher/LocalFolder.h"

#include "launcher/LauncherFiles.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace launcher {

QString LocalFolder::profileFolder(const QProcessEnvironment &environment)
{
    const QString profile = environment.value(LauncherFiles::profileKeyword);
    return profile.isEmpty() ? QDir::homePath() : profile;
}

QString LocalFolder::resolve(const QString &settingsLine, const QString &profileFolder)
{
    // With the profile "/home/u" the keyword gives "/home/u/Velmaris/", and a line "/opt/v" gives
    // "/opt/v/".
    QString folder = settingsLine == LauncherFiles::profileKeyword
        ? QDir(profileFolder).filePath(LauncherFiles::profileSubfolder)
        : settingsLine;
    // An empty folder stays empty: a '/' added to it would name the root directory and hide the
    // missing setting from the caller.
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace launcher
