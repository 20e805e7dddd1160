#include "ui/forms/PickListDelegate.h"

#include <QComboBox>

namespace ui::forms {

PickListDelegate::PickListDelegate(const core::data::Field &field, QStringList items,
                                   QObject *parent)
    : FieldDelegate(kit::FieldEditorSpec::of(field), parent)
    , m_items(std::move(items))
{
}

QWidget *PickListDelegate::createFieldEditor(QWidget *parent) const
{
    auto *combo = new QComboBox(parent);
    combo->addItem(QString());
    combo->addItems(m_items);
    return combo;
}

void PickListDelegate::setEditorValue(QWidget *editor, const QVariant &value) const
{
    auto *combo = static_cast<QComboBox *>(editor);
    combo->setCurrentIndex(std::max(0, combo->findText(value.toString())));
}

QVariant PickListDelegate::editedValue(const QWidget *editor) const
{
    const QString text = static_cast<const QComboBox *>(editor)->currentText();
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace ui::forms
