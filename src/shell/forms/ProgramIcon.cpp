/*
 * Paints the program's icon in memory, a bold white letter on a rounded blue square, separately
 * for six sizes from 16 to 128 pixels.
 */
#include "shell/forms/ProgramIcon.h"

#include <QPainter>
#include <QPixmap>

namespace shell {

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1f, 0x4e, 0x79));
        painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setBold(true);
        // Letter and corners grow with the pixmap: size 32 gives a 24 pixel font, size 16 one of
        // 12.
        font.setPixelSize(size * 3 / 4);
        painter.setFont(font);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("V"));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace shell
