/*
 * Edits a field through a combo that shows labels but carries the stored items as user data.
 * Labels and items are matched by index.
 */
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
    combo->addItem(QString(), QString());
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        // value() gives an empty text past the end, so the label list may be shorter than the
        // items.
        const QString label = m_labels.value(i);
        combo->addItem(label.isEmpty() ? m_items[i] : label, m_items[i]);
    }
    return combo;
}

QString PickListDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    // A value outside the list has index -1, which also gives an empty label, and the value itself
    // is shown.
    const QString label = m_labels.value(m_items.indexOf(value.toString()));
    return label.isEmpty() ? FieldDelegate::displayText(value, locale) : label;
}

void PickListDelegate::setEditorValue(QWidget *editor, const QVariant &value) const
{
    auto *combo = static_cast<QComboBox *>(editor);
    // findData() answers -1 for an unknown value; that selects the empty item.
    combo->setCurrentIndex(std::max(0, combo->findData(value.toString())));
}

QVariant PickListDelegate::editedValue(const QWidget *editor) const
{
    const QString item = static_cast<const QComboBox *>(editor)->currentData().toString();
    return item.isEmpty() ? QVariant() : QVariant(item);
}

} // namespace ui::forms
