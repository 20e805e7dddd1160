/*
 * Edits a key field through a combo over one list model, shared by all editors of this delegate. A
 * key becomes a row through rowOf() and comes back as the chosen row's user data.
 */
#include "ui/forms/LookupDelegate.h"

#include "core/data/Dataset.h"
#include "ui/forms/LookupListModel.h"

#include <QComboBox>

namespace ui::forms {

LookupDelegate::LookupDelegate(kit::FieldEditorSpec spec, core::data::Dataset &list,
                               const QString &keyField, const QString &nameField, QObject *parent)
    : FieldDelegate(std::move(spec), parent)
{
    if (!list.isActive())
        list.open();
    m_items = new LookupListModel(list, keyField, nameField, this);
}

QWidget *LookupDelegate::createFieldEditor(QWidget *parent) const
{
    auto *combo = new QComboBox(parent);
    combo->setModel(m_items);
    // The shared list re-read elsewhere: the combo keeps showing the value.
    connect(m_items, &QAbstractItemModel::modelReset, combo,
            [this, combo] { setEditorValue(combo, shownValue(combo)); });
    return combo;
}

void LookupDelegate::setEditorValue(QWidget *editor, const QVariant &value) const
{
    // A key the list does not have gives row 0, so the combo shows the empty item.
    static_cast<QComboBox *>(editor)->setCurrentIndex(m_items->rowOf(value));
}

QVariant LookupDelegate::editedValue(const QWidget *editor) const
{
    const QVariant key = static_cast<const QComboBox *>(editor)->currentData();
    // The empty first item has no user data, so choosing it writes null.
    return key.toString().isEmpty() ? QVariant() : key;
}

} // namespace ui::forms
