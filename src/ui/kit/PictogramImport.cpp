#include "ui/kit/PictogramImport.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

namespace ui::kit {

PictogramImport::Result PictogramImport::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, tr("Soubor %1 nelze otevřít.").arg(path)};
    const QByteArray content = file.readAll();

    QBuffer buffer;
    buffer.setData(content);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    QImage image = reader.read();
    if (image.isNull())
        return {std::nullopt, tr("Soubor %1 není čitelný obrázek.").arg(path)};
    if (format == "bmp")
        return {content, {}};

    QByteArray bitmap;
    QBuffer out(&bitmap);
    out.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&out, "BMP");
    return {bitmap, {}};
}

} // namespace ui::kit
