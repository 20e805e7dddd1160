#include "ui/forms/FieldDelegate.h"

#include "core/data/Dataset.h"
#include "core/services/Money.h"
#include "ui/kit/FieldEditorSpec.h"

#include <QDoubleSpinBox>
#include <QLineEdit>

namespace ui::forms {

FieldDelegate::FieldDelegate(core::data::Dataset &dataset, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_dataset(dataset)
{
}

QWidget *FieldDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    if (index.column() < 0 || index.column() >= m_dataset.fieldCount())
        return QStyledItemDelegate::createEditor(parent, option, index);
    const kit::FieldEditorSpec spec = kit::FieldEditorSpec::of(m_dataset.fieldAt(index.column()));
    // Money has no editor of its own in Qt: a number box with the field's decimals.
    QWidget *editor = spec.kind == kit::FieldEditorSpec::Kind::Money
        ? new QDoubleSpinBox(parent)
        : QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        if (spec.maxLength > 0)
            line->setMaxLength(spec.maxLength);
        if (!spec.editMask.isEmpty())
            line->setInputMask(spec.editMask);
    } else if (auto *number = qobject_cast<QDoubleSpinBox *>(editor)) {
        number->setDecimals(spec.decimals);
        number->setRange(spec.minimum.isNull() ? -1e12 : spec.minimum.toDouble(),
                         spec.maximum.isNull() ? 1e12 : spec.maximum.toDouble());
    }
    return editor;
}

bool FieldDelegate::isMoney(const QModelIndex &index) const
{
    return index.column() >= 0 && index.column() < m_dataset.fieldCount()
        && m_dataset.fieldAt(index.column()).type() == core::data::FieldType::Currency;
}

void FieldDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *number = qobject_cast<QDoubleSpinBox *>(editor);
    if (number && isMoney(index))
        number->setValue(index.data(Qt::EditRole).value<core::services::Money>().toDouble());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void FieldDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                 const QModelIndex &index) const
{
    auto *number = qobject_cast<QDoubleSpinBox *>(editor);
    if (number && isMoney(index))
        model->setData(index,
                       QVariant::fromValue(core::services::Money::fromDouble(number->value())));
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace ui::forms
