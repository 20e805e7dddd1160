/*
 * Encodes an image as PNG in memory; a null image gives an empty array.
 */
#include "ui/grid/PngBytes.h"

#include <QBuffer>
#include <QImage>

namespace ui::grid {

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace ui::grid
