/*
 * Reads and writes single values of an INI file, opening a fresh QSettings for each call so that
 * no state is held between them.
 */
#include "admin/directory/InstallationSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace admin::directory {

InstallationSettings::InstallationSettings(QString fileName)
    : m_fileName(std::move(fileName))
{
}

QString InstallationSettings::besideStore(const QString &storeFileName)
{
    // Only the file name is replaced: "/data/app/station.ini" gives "/data/app/installation.ini".
    return QFileInfo(storeFileName).dir().filePath(u"installation.ini"_s);
}

QVariant InstallationSettings::value(const QString &key) const
{
    return QSettings(m_fileName, QSettings::IniFormat).value(key);
}

void InstallationSettings::setValue(const QString &key, const QVariant &value)
{
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    // Created owner-only before anything secret is written into it.
    if (!QFile::exists(m_fileName)) {
        QFile file(m_fileName);
        if (file.open(QIODevice::WriteOnly))
            file.close();
    }
    // Also narrows a file that already existed with wider permissions, before the value goes in.
    QFile::setPermissions(m_fileName, QFile::ReadOwner | QFile::WriteOwner);
    QSettings settings(m_fileName, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    // Repeated because sync may replace the file instead of rewriting it in place.
    QFile::setPermissions(m_fileName, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace admin::directory
