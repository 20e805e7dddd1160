#include "ui/forms/PickListDelegate.h"

#include <QComboBox>

namespace ui::forms {

PickListDelegate::PickListDelegate(core::data::Dataset &dataset, QStringList items, QObject *parent)
    : FieldDelegate(dataset, parent)
    , m_items(std::move(items))
{
}

QWidget *PickListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &) const
{
    auto *combo = new QComboBox(parent);
    combo->addItem(QString());
    combo->addItems(m_items);
    return combo;
}

void PickListDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = static_cast<QComboBox *>(editor);
    combo->setCurrentIndex(std::max(0, combo->findText(index.data(Qt::EditRole).toString())));
}

void PickListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    const QString text = static_cast<QComboBox *>(editor)->currentText();
    model->setData(index, text.isEmpty() ? QVariant() : QVariant(text));
}

} // namespace ui::forms
