/*
 * Makes files writable and reads their modification times for the launcher.
 */
#include "launcher/FileAttributes.h"

#include "launcher/FileError.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace launcher {

bool FileAttributes::clearReadOnly(const QString &path) const
{
    const QFileInfo info(path);
    if (!info.exists() || info.isWritable())
        return true;
    if (!QFile::setPermissions(path, info.permissions() | QFileDevice::WriteOwner))
        return false;
    // Asked through a new QFileInfo, because `info` may still hold the cached old permissions.
    return QFileInfo(path).isWritable();
}

QDateTime FileAttributes::modifiedTime(const QString &path) const
{
    std::error_code error;
    // The status is read first because lastModified() would report a failure only as an invalid
    // date, without the system's reason.
    const std::filesystem::file_status status =
        std::filesystem::status(QFile::encodeName(path).toStdString(), error);
    if (error || !std::filesystem::exists(status))
        throw FileError(u"FileTimeError"_s, path, QString::fromStdString(error.message()));
    return QFileInfo(path).lastModified();
}

} // namespace launcher
