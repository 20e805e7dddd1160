#include "handheld/remote/server/ItemContent.h"

#include "handheld/remote/RemoteError.h"

#include <QBuffer>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace handheld::remote {

void ItemContent::requirePicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The item is kept as it came and never shown here, so the picture's
    // header is enough: its format and a positive size. Decoding a photo
    // whole cost more than the rest of the save; a format whose reader
    // cannot tell its size without decoding is still decoded.
    bool readable = !reader.format().isEmpty() && reader.canRead();
    if (readable && reader.supportsOption(QImageIOHandler::Size)) {
        const QSize size = reader.size();
        readable = size.width() > 0 && size.height() > 0;
    } else if (readable) {
        readable = !reader.read().isNull();
    }
    if (!readable)
        throw RemoteError(u"Fotografie není čitelný obrázek."_s);
}

void ItemContent::requireWave(const QByteArray &bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        throw RemoteError(u"Hlasová poznámka není zvukový soubor WAVE."_s);
}

} // namespace handheld::remote
