/*
 * Keeps one user's token in a two-line text file, the upper-cased name first and the token second,
 * and hands it out only for that name.
 */
#include "handheld/shell/DeviceTokenStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace handheld::shell {

QString DeviceTokenStore::tokenFor(const QString &userName) const
{
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // The size test comes first because an empty file still splits into one line.
    if (lines.size() < 2 || lines.at(0).toUpper() != userName.toUpper())
        return {};
    return lines.at(1).trimmed();
}

void DeviceTokenStore::store(const QString &userName, const QString &token) const
{
    // Storing an empty token removes the file, so an earlier token does not stay behind.
    if (token.isEmpty()) {
        clear();
        return;
    }
    QSaveFile file(m_file);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    // Owner-only before anything is written into it.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write((userName.toUpper() + u'\n' + token + u'\n').toUtf8());
    // Only the commit replaces the old file; until then the text is in a temporary one.
    file.commit();
}

void DeviceTokenStore::clear() const
{
    QFile::remove(m_file);
}

QString DeviceTokenStore::besideSettings(const QString &settingsFile)
{
    return QFileInfo(settingsFile).dir().filePath(u"Pocketa.token"_s);
}

} // namespace handheld::shell
