#include "reporting/engine/QrCodePainter.h"

#include <QPainter>
#include <QPainterPath>

#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>

#include <algorithm>
#include <stdexcept>

namespace reporting {

bool QrCodePainter::paint(QPainter &painter, const QRectF &rect, const QString &text,
                          const QColor &color)
{
    if (text.isEmpty())
        return false;
    ZXing::BitMatrix modules;
    try {
        modules = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                      .setMargin(0)
                      .setEncoding(ZXing::CharacterSet::UTF8)
                      .encode(text.toStdWString(), 0, 0);
    } catch (const std::exception &) {
        return false;
    }
    const int count = modules.width();
    if (count <= 0)
        return false;
    const double side = std::min(rect.width(), rect.height());
    const double module = side / (count + 2);
    // Filled as they are: merging the squares into one outline lost whole
    // module rows at some positions on the page, and the code did not scan.
    QPainterPath dark;
    dark.setFillRule(Qt::WindingFill);
    for (int y = 0; y < count; ++y)
        for (int x = 0; x < count; ++x)
            if (modules.get(x, y))
                dark.addRect(rect.left() + (x + 1) * module, rect.top() + (y + 1) * module, module,
                             module);
    painter.fillPath(dark, color);
    return true;
}

} // namespace reporting
