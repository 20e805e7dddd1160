/*
 * Checks the permission bits of the listed files and words one log line for each that carries the
 * read bit for others.
 */
#include "handheld/remote/server/SecretFiles.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace handheld::remote {

QStringList SecretFiles::readableByOthers(const QStringList &files)
{
    QStringList readable;
    for (const QString &file : files) {
        const QFileInfo info(file);
        // Empty and missing paths are passed over; mode 644 is reported, 640 is not.
        if (!file.isEmpty() && info.exists() && info.permission(QFileDevice::ReadOther))
            readable.append(info.absoluteFilePath());
    }
    return readable;
}

QStringList SecretFiles::warnings(const QStringList &files)
{
    QStringList lines;
    for (const QString &file : readableByOthers(files))
        lines.append(u"%1 holds secrets and every user of this machine may read it; "
                     "make it readable to the server's user only (chmod 600)"_s.arg(file));
    return lines;
}

} // namespace handheld::remote
