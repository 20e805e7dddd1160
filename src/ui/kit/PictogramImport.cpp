#include "ui/kit/PictogramImport.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"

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

bool PictogramImport::store(core::data::Field &field, const QString &path, core::Prompt &prompt)
{
    const Result picture = fromFile(path);
    if (!picture.bitmap) {
        prompt.error(picture.message);
        return false;
    }
    core::data::Dataset &dataset = field.dataset();
    const bool stored = core::data::runShowingErrors(&prompt, [&] {
        if (!dataset.isEditing())
            dataset.edit();
        field.setValue(*picture.bitmap);
        dataset.post();
    });
    return stored;
}

} // namespace ui::kit
