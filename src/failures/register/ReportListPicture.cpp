/*
 * Replaces the earlier list pictures in a folder with a new JPEG, returning failures as text
 * instead of throwing.
 */
#include "failures/register/ReportListPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

using namespace Qt::StringLiterals;

namespace failures {

QString ReportListPicture::fileName(const QDateTime &now)
{
    return prefix + u'_' + now.toString(u"yyyyMMdd_HHmm"_s) + u".jpg"_s;
}

QString ReportListPicture::save(const QImage &picture, const QString &folder, const QDateTime &now)
{
    const QDir dir(folder);
    // The empty path is tested separately because QDir takes it as the current directory, which
    // would exist.
    if (folder.trimmed().isEmpty() || !dir.exists())
        return tr("Adresář pro obrázek seznamu hlášení neexistuje: %1").arg(folder);
    // Files only, named as the pictures are; nothing below the folder.
    for (const QFileInfo &earlier : dir.entryInfoList({u"*.jpg*"_s}, QDir::Files)) {
        // The pattern also lets through names that continue after ".jpg"; the prefix, compared
        // without regard to case, decides what is deleted.
        if (earlier.fileName().toUpper().startsWith(prefix.toUpper()))
            QFile::remove(earlier.absoluteFilePath());
    }
    const QString path = dir.filePath(fileName(now));
    if (!picture.save(path, "JPG"))
        return tr("Obrázek seznamu hlášení nelze uložit: %1").arg(path);
    return {};
}

} // namespace failures
