#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace reporting {

// A QR code of a text drawn as squares into a rectangle (a module's worth of
// quiet zone around it, square, at the rectangle's top left), so it prints
// sharp at any resolution.
class QrCodePainter
{
public:
    // False when the text cannot be encoded (too long); nothing is drawn then.
    static bool paint(QPainter &painter, const QRectF &rect, const QString &text,
                      const QColor &color);
};

} // namespace reporting
