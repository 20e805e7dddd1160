/*
 * Builds a form with one FieldEditor per table entry, in table order, then finds editors and
 * picker buttons again by field name. Both lookups ignore case and return the first match. The
 * widgets belong to their Qt parents; the two member lists only borrow the pointers.
 */
#include "ui/forms/FieldForm.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "ui/forms/FieldEditor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLayout>
#include <QToolButton>

namespace ui::forms {

FieldForm::FieldForm(core::data::Dataset &dataset, const std::vector<Entry> &entries,
                     const char *context, core::Prompt &prompt, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QFormLayout(this);
    for (const Entry &entry : entries) {
        core::data::Field &field = dataset.field(entry.field);
        auto *editor = new FieldEditor(field, prompt, this);
        const QString caption = entry.caption ? QCoreApplication::translate(context, entry.caption)
                                              : field.displayLabel();
        // The editor already shows the field's display label on a check box; the entry's caption
        // replaces it here, and the row gets no label of its own.
        if (auto *check = qobject_cast<QCheckBox *>(editor->editor())) {
            check->setText(caption);
            layout->addRow(editor);
        } else {
            layout->addRow(caption, editor);
            editor->editor()->setAccessibleName(caption);
        }
        m_editors.push_back(editor);
        // Must follow the push_back above: addPicker finds the editor through m_editors and would
        // otherwise return null without making a button.
        if (!entry.picker.isEmpty())
            addPicker(field.name(), entry.picker);
    }
}

FieldEditor *FieldForm::editor(const QString &fieldName) const
{
    for (FieldEditor *editor : m_editors)
        if (editor->field().name().compare(fieldName, Qt::CaseInsensitive) == 0)
            return editor;
    return nullptr;
}

QToolButton *FieldForm::addPicker(const QString &fieldName, const QString &name)
{
    FieldEditor *shown = editor(fieldName);
    if (!shown)
        return nullptr;
    // As a child in the editor's own layout, the button sits right of the input and goes away with
    // the editor.
    auto *button = new QToolButton(shown);
    button->setObjectName(name);
    button->setText(QStringLiteral("…"));
    shown->layout()->addWidget(button);
    m_pickers.emplace_back(fieldName, button);
    return button;
}

QToolButton *FieldForm::picker(const QString &fieldName) const
{
    for (const auto &[field, button] : m_pickers)
        if (field.compare(fieldName, Qt::CaseInsensitive) == 0)
            return button;
    return nullptr;
}

} // namespace ui::forms
