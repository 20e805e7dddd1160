#pragma once

#include <QStyledItemDelegate>

namespace ui::forms {

// Draws a picture field's stored image in its cell as a transparent glyph,
// scaled to fit; nothing when the field is empty.
class PictureDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &,
                          const QModelIndex &) const override
    {
        return nullptr;
    }
};

} // namespace ui::forms
