#pragma once

#include "ui/kit/FieldEditorSpec.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
class Field;
} // namespace core::data

namespace ui::forms {

class FieldDelegate;

// An editor bound to one field of a dataset: the widget its field type's
// delegate makes (the one a grid's cells use too), or a look-up combo over a
// code list. It shows the current record's value and writes through the
// dataset only what the user changed, so every rule of the field runs and an
// editor merely passed through leaves the record alone (the first key typed
// puts the record into edit, the value is written as below); a refused value is
// shown once and the editor shows the field again. Text, numbers and dates
// write when the user leaves them (or presses Enter), look-ups when an item is
// chosen, check boxes when ticked, a memo when it loses the focus.
class FieldEditor : public QWidget
{
    Q_OBJECT

public:
    FieldEditor(core::data::Field &field, core::Prompt &prompt, QWidget *parent = nullptr);
    ~FieldEditor() override;

    core::data::Field &field() const { return m_field; }
    const kit::FieldEditorSpec &spec() const { return m_spec; }
    // The inner Qt editor (QLineEdit, QSpinBox, QCheckBox, ...).
    QWidget *editor() const { return m_editor; }

    // Turns the editor into a drop-down of a code list's keys (with their
    // names), the look-up of the field's value.
    void setLookup(core::data::Dataset &list, const QString &keyField, const QString &nameField);
    // Turns the editor into a drop-down of fixed values, nothing typed.
    void setPickList(QStringList items);

    // Shows the field's value of the current record.
    void refresh();
    // Writes what the user changed; false when the dataset refused it.
    bool commit();
    // Commits the field editor or grid cell editor holding the keyboard
    // focus, if any: a button that takes no focus (the navigator's) acts on
    // what was typed.
    static void commitFocused();
    // Commits every field editor inside within, focused or not, so a dialog's
    // save stores what was typed however it was pressed; false when the
    // dataset refused a value (the refusal shown).
    static bool commitAll(QWidget &within);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // An editor the dataset's news passed by while it was not shown shows the
    // field as it is now.
    void showEvent(QShowEvent *event) override;

private:
    void setDelegate(FieldDelegate *delegate);
    void connectCommit();
    // Puts the record into edit when the user changed the editor.
    void startEdit();
    // Shows the field again unless the editor shows its value already, as
    // the dataset's news of a change of state, row or record asks: an edit
    // begun or a record posted leaves most fields as they were shown.
    void follow();
    // Whether the user changed the editor since it was last shown.
    bool edited() const;
    // Whether the editor shows the dataset's news at once: on screen (or to
    // be when its window shows), or a tick or a choice; one on a page not
    // shown notes that it is behind instead.
    bool onScreen();
    // Whether the inner editor takes input, on a record or off one.
    bool enabledOn(bool shows) const;

    core::data::Field &m_field;
    core::Prompt &m_prompt;
    kit::FieldEditorSpec m_spec;
    FieldDelegate *m_delegate = nullptr;
    QWidget *m_editor = nullptr;
    bool m_updating = false;
    bool m_behind = false; // the dataset's news passed while the editor was not shown
    QVariant m_shown; // the value refresh() last showed
    QVariant m_shownEdited; // the editor's own reading of it, to tell typing apart
};

} // namespace ui::forms
