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
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (reader.format().isEmpty() || reader.read().isNull())
        throw RemoteError(u"Fotografie není čitelný obrázek."_s);
}

void ItemContent::requireWave(const QByteArray &bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        throw RemoteError(u"Hlasová poznámka není zvukový soubor WAVE."_s);
}

} // namespace handheld::remote
