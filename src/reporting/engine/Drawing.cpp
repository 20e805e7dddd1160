/*
 * Runs the stored paint function in the picture's own units, scaled to the target rectangle;
 * image() goes the same way with a bitmap as the target.
 */
#include "reporting/engine/Drawing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace reporting {

Drawing::Drawing(QSizeF mm, double unitsPerMm, Paint paint)
    : m_mm(mm)
    , m_unitsPerMm(unitsPerMm)
    , m_paint(std::make_shared<const Paint>(std::move(paint)))
{
}

void Drawing::paint(QPainter &painter, const QRectF &target) const
{
    const QSizeF own = units();
    if (isNull() || own.isEmpty() || target.isEmpty())
        return;
    // A 100 x 50 picture in a 200 x 200 target becomes 200 x 100, so both scale factors below are
    // 2.
    const QSizeF fitted = own.scaled(target.size(), Qt::KeepAspectRatio);
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(fitted.width() / own.width(), fitted.height() / own.height());
    painter.setClipRect(QRectF(QPointF(0, 0), own), Qt::IntersectClip);
    (*m_paint)(painter, own);
    painter.restore();
}

QImage Drawing::image() const
{
    const QSizeF own = units();
    // At least one pixel each way, as an image without size cannot be painted on.
    QImage image(std::max(1, int(std::lround(own.width()))),
                 std::max(1, int(std::lround(own.height()))), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

} // namespace reporting
