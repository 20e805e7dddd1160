#pragma once

#include "ui/forms/FieldDelegate.h"

#include <QStringList>

namespace core::data {
class Field;
}

namespace ui::forms {

// A field whose value is chosen from a fixed pick list; the empty first item
// clears it.
class PickListDelegate : public FieldDelegate
{
    Q_OBJECT

public:
    PickListDelegate(const core::data::Field &field, QStringList items, QObject *parent = nullptr);

    // Texts shown for the items, in the list and in the cell (same order; an
    // empty one shows the item); the value written stays the item.
    void setItemLabels(QStringList labels) { m_labels = std::move(labels); }

    QWidget *createFieldEditor(QWidget *parent) const override;
    QVariant editedValue(const QWidget *editor) const override;
    QString displayText(const QVariant &value, const QLocale &locale) const override;

protected:
    void setEditorValue(QWidget *editor, const QVariant &value) const override;

private:
    QStringList m_items;
    QStringList m_labels;
};

} // namespace ui::forms
