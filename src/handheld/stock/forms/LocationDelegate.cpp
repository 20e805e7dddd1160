/*
 * Edits a location cell in a combo box of codes fetched as the editor opens, or in the base
 * class's editor when the fetch throws. createEditor makes that choice; setEditorData and
 * setModelData find out by a cast which editor they were given and leave the plain one to the base
 * class.
 */
#include "handheld/stock/forms/LocationDelegate.h"

#include <QComboBox>

#include <exception>

namespace handheld::stock {

LocationDelegate::LocationDelegate(Locations locations, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_locations(std::move(locations))
{
}

QWidget *LocationDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    QStringList codes;
    try {
        codes = m_locations();
    } catch (const std::exception &) {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("LocationCombo"));
    // An empty entry leaves the row without a location.
    combo->addItem(QString());
    combo->addItems(codes);
    return combo;
}

void LocationDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // findText gives -1 for a code not in the list, which max turns into 0, the blank entry.
    combo->setCurrentIndex(std::max(0, combo->findText(index.data(Qt::EditRole).toString())));
}

void LocationDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    model->setData(index, combo->currentText(), Qt::EditRole);
}

} // namespace handheld::stock
