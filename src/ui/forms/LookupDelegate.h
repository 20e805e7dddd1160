#pragma once

#include "ui/forms/FieldDelegate.h"

namespace core::data {
class Dataset;
}

namespace ui::forms {

class LookupListModel;

// A field whose value is a code list's key, chosen from a drop-down of the
// list's keys and names; the empty first item clears it.
class LookupDelegate : public FieldDelegate
{
    Q_OBJECT

public:
    LookupDelegate(kit::FieldEditorSpec spec, core::data::Dataset &list, const QString &keyField,
                   const QString &nameField, QObject *parent = nullptr);

    QWidget *createFieldEditor(QWidget *parent) const override;
    QVariant editedValue(const QWidget *editor) const override;

protected:
    void setEditorValue(QWidget *editor, const QVariant &value) const override;

private:
    LookupListModel *m_items;
};

} // namespace ui::forms
