/*
 * Scales a photo and paints it centred on a filled image of the box's size.
 */
#include "maintenance/planview/WorkerPhoto.h"

#include <QPainter>

namespace maintenance::planview {

QImage fittedPhoto(const QImage &photo, QSize box, const QColor &background)
{
    QImage fitted(box, QImage::Format_RGB32);
    fitted.fill(background);
    if (photo.isNull() || box.isEmpty())
        return fitted;
    // In an 80 x 60 box, a 400 x 200 photo becomes 80 x 40 and is drawn 10 pixels down.
    const QImage scaled = photo.width() > photo.height()
        ? photo.scaledToWidth(box.width(), Qt::SmoothTransformation)
        : photo.scaledToHeight(box.height(), Qt::SmoothTransformation);
    QPainter painter(&fitted);
    painter.drawImage((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2,
                      scaled);
    return fitted;
}

} // namespace maintenance::planview
