#include "machines/schemes/NodePicture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace machines::schemes {

std::optional<QByteArray> NodePicture::read(const QString &path, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(tr("Soubor \"%1\" nelze otevřít.").arg(path));
    if (file.size() > maxBytes)
        return fail(tr("Obrázek \"%1\" je příliš velký.").arg(path));
    QByteArray bytes = file.read(maxBytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(maxDecodedMegabytes);
    if (reader.read().isNull())
        return fail(tr("Soubor \"%1\" není obrázek.").arg(path));
    return bytes;
}

} // namespace machines::schemes
