#include "ui/forms/PictureDelegate.h"

#include <QPainter>
#include <QPixmap>

namespace ui::forms {

void PictureDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem background = option;
    background.text.clear();
    QStyledItemDelegate::paint(painter, background, QModelIndex());
    QPixmap picture;
    if (!picture.loadFromData(index.data(Qt::EditRole).toByteArray()))
        return;
    const QPixmap scaled = picture.scaled(option.rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPoint corner = option.rect.center() - QPoint(scaled.width() / 2, scaled.height() / 2);
    painter->drawPixmap(corner, scaled);
}

} // namespace ui::forms
