/*
 * Works out the folders the program reads from and writes to, using the launcher's log and a trial
 * creation of the "Gridy" folder.
 */
#include "core/startup/BaseFolder.h"

#include "core/text/CodePage1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core::startup {

QString lastLineOf(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString last;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // Both line-end characters are stripped, so "C:/App/\r\n" yields "C:/App/"; a blank last
        // line yields an empty string.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        last = core::text::decodeCp1250(line);
    }
    return last;
}

QString baseFolderFor(const QString &programFolder, const QString &localProgramRoot)
{
    QString folder = QDir::cleanPath(programFolder);
    if (!folder.endsWith(u'/'))
        folder += u'/';

    const QString root = QDir::cleanPath(localProgramRoot);
    // The added slash makes the match stop at a folder boundary: root "/opt/app" accepts
    // "/opt/app/bin/" but not "/opt/app2/". The bare root is tested separately because adding a
    // slash would give "//".
    const bool local = root == u"/" || folder.startsWith(root + u'/');
    const QString launcherLog = folder + QStringLiteral("Fetchlet.log");
    if (!local || !QFile::exists(launcherLog))
        return folder;
    const QString last = lastLineOf(launcherLog);
    return last.isEmpty() ? folder : last;
}

QString workingFolderFor(const QString &baseFolder, const QString &userDataFolder)
{
    const QString grids = QDir(baseFolder).filePath(QStringLiteral("Gridy"));
    // mkpath() also succeeds for a folder that already exists, so the write permission is checked
    // separately.
    if (QDir().mkpath(grids) && QFileInfo(grids).isWritable())
        return baseFolder;
    QString folder = QDir::cleanPath(userDataFolder);
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace core::startup
