#pragma once

#include "ui/kit/FieldEditorSpec.h"

#include <QWidget>

class QComboBox;

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
class Field;
} // namespace core::data

namespace ui::forms {

// An editor bound to one field of a dataset: text, number, money, date, time,
// check box, memo or picture as the field's type asks (or a look-up combo
// over a code list), shaped by the field's size, mask, format, required and
// read-only flags. It shows the current record's value and writes a change
// through the dataset, so every rule of the field runs; a refused value is
// shown once and the editor shows the field again.
class FieldEditor : public QWidget
{
    Q_OBJECT

public:
    FieldEditor(core::data::Field &field, core::Prompt &prompt, QWidget *parent = nullptr);

    core::data::Field &field() const { return m_field; }
    const kit::FieldEditorSpec &spec() const { return m_spec; }
    // The inner Qt editor (QLineEdit, QSpinBox, QCheckBox, ...).
    QWidget *editor() const { return m_editor; }

    // Turns the editor into a drop-down of a code list's keys (with their
    // names), the look-up of the field's value.
    void setLookup(core::data::Dataset &list, const QString &keyField, const QString &nameField);

    // Shows the field's value of the current record.
    void refresh();
    // Writes the editor's value; false when the dataset refused it.
    bool commit();

private:
    QVariant editorValue() const;
    void setEditorValue(const QVariant &value);
    void build();
    void connectCommit();

    core::data::Field &m_field;
    core::Prompt &m_prompt;
    kit::FieldEditorSpec m_spec;
    QWidget *m_editor = nullptr;
    QComboBox *m_lookup = nullptr;
    bool m_updating = false;
};

} // namespace ui::forms
