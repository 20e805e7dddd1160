/*
 * Paints a cell in two layers, first the style's background, then the decoded image, masked and
 * centred.
 */
#include "ui/forms/PictureDelegate.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace ui::forms {

void PictureDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem background = option;
    background.text.clear();
    // The invalid index supplies no model data, so the image bytes are not drawn as text.
    QStyledItemDelegate::paint(painter, background, QModelIndex());
    const QImage image = QImage::fromData(index.data(Qt::EditRole).toByteArray());
    if (image.isNull())
        return;
    // Drawn as a glyph: the colour of the bottom-left pixel is transparent.
    QPixmap picture = QPixmap::fromImage(image);
    picture.setMask(picture.createMaskFromColor(image.pixelColor(0, image.height() - 1)));
    // Small images grow too: 32 by 16 in a cell of 100 by 20 becomes 40 by 20.
    const QPixmap scaled =
        picture.scaled(option.rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPoint corner = option.rect.center() - QPoint(scaled.width() / 2, scaled.height() / 2);
    painter->drawPixmap(corner, scaled);
}

} // namespace ui::forms
