#include "ui/forms/FieldEditor.h"

#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "ui/forms/FieldDelegate.h"
#include "ui/forms/LookupDelegate.h"
#include "ui/forms/PickListDelegate.h"
#include "ui/forms/TSMDBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <utility>

namespace ui::forms {

using Kind = kit::FieldEditorSpec::Kind;

FieldEditor::FieldEditor(core::data::Field &field, core::Prompt &prompt, QWidget *parent)
    : QWidget(parent)
    , m_field(field)
    , m_prompt(prompt)
    , m_spec(kit::FieldEditorSpec::of(field))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setObjectName(field.name());
    setDelegate(new FieldDelegate(m_spec, this));

    core::data::Dataset &dataset = field.dataset();
    for (const auto signal : {&core::data::Dataset::currentChanged, &core::data::Dataset::resetDone})
        connect(&dataset, signal, this, &FieldEditor::follow);
    // The edit the typing started, or a change of the record from elsewhere,
    // keeps what the user is typing; a cancel or post shows the field again.
    connect(&dataset, &core::data::Dataset::stateChanged, this, [this] {
        if (!m_field.dataset().isEditing() || !edited())
            follow();
    });
    // A change of another field of the row leaves this one as shown.
    connect(&dataset, &core::data::Dataset::rowChanged, this, [this](int row) {
        if (row == m_field.dataset().recNo() && onScreen() && m_field.value() != m_shown
            && !edited())
            refresh();
    });
    refresh();
}

void FieldEditor::setDelegate(FieldDelegate *delegate)
{
    QWidget *editor = delegate->createFieldEditor(this);
    if (auto *check = qobject_cast<QCheckBox *>(editor))
        check->setText(m_field.displayLabel());
    if (m_editor) {
        delete layout()->replaceWidget(m_editor, editor);
        delete m_editor;
        delete m_delegate;
    } else {
        layout()->addWidget(editor);
    }
    m_delegate = delegate;
    m_editor = editor;
    setFocusProxy(editor); // a caption's buddy and setFocus() reach the editor
    connectCommit();
}

FieldEditor::~FieldEditor()
{
    // The inner editor loses the focus while the widget goes and would then
    // write through an editor that is no longer there.
    if (m_editor)
        m_editor->disconnect(this);
}

void FieldEditor::connectCommit()
{
    const auto write = [this] {
        if (!m_updating)
            commit();
    };
    // The first change typed puts the record into edit, so the navigator
    // offers to post or cancel it while the value is still being typed.
    const auto typed = [this] { startEdit(); };
    if (auto *line = qobject_cast<QLineEdit *>(m_editor)) {
        connect(line, &QLineEdit::editingFinished, this, write);
        connect(line, &QLineEdit::textEdited, this, typed);
    } else if (auto *dateTime = qobject_cast<QDateTimeEdit *>(m_editor)) {
        connect(dateTime, &QAbstractSpinBox::editingFinished, this, write);
        connect(dateTime, &QDateTimeEdit::dateTimeChanged, this, typed);
    } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(m_editor)) {
        connect(spin, &QAbstractSpinBox::editingFinished, this, write);
        connect(spin->findChild<QLineEdit *>(), &QLineEdit::textEdited, this, typed);
    } else if (auto *check = qobject_cast<QCheckBox *>(m_editor)) {
        connect(check, &QCheckBox::toggled, this, write);
    } else if (auto *combo = qobject_cast<QComboBox *>(m_editor)) {
        connect(combo, &QComboBox::activated, this, write);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(m_editor)) {
        memo->installEventFilter(this); // writes when the focus leaves
        connect(memo, &QPlainTextEdit::textChanged, this, typed);
    }
}

bool FieldEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && event->type() == QEvent::FocusOut && !m_updating)
        commit();
    return QWidget::eventFilter(watched, event);
}

void FieldEditor::startEdit()
{
    core::data::Dataset &dataset = m_field.dataset();
    if (m_updating || dataset.isEditing() || dataset.recNo() < 0 || !edited())
        return;
    if (!core::data::runShowingErrors(&m_prompt, [&] { dataset.edit(); }))
        refresh();
}

void FieldEditor::setLookup(core::data::Dataset &list, const QString &keyField,
                            const QString &nameField)
{
    setDelegate(new LookupDelegate(m_spec, list, keyField, nameField, this));
    refresh();
}

void FieldEditor::setPickList(QStringList items)
{
    setDelegate(new PickListDelegate(m_field, std::move(items), this));
    refresh();
}

namespace {

bool onRecord(const core::data::Dataset &dataset)
{
    return dataset.isActive() && (dataset.recNo() >= 0 || dataset.isEditing());
}

} // namespace

void FieldEditor::refresh()
{
    m_updating = true;
    const bool shows = onRecord(m_field.dataset());
    m_shown = shows ? m_field.value() : QVariant();
    m_shownEdited = m_delegate->showValue(m_editor, m_shown);
    m_editor->setEnabled(enabledOn(shows));
    m_updating = false;
}

bool FieldEditor::enabledOn(bool shows) const
{
    // Check boxes and combos have no read-only state of their own.
    const bool ownReadOnly =
        !qobject_cast<QCheckBox *>(m_editor) && !qobject_cast<QComboBox *>(m_editor);
    return shows && (ownReadOnly || !m_spec.readOnly);
}

bool FieldEditor::onScreen()
{
    // A tick or a choice costs no layout to show, and a click changes what it
    // shows: it never falls behind.
    if (isVisibleTo(window()) || qobject_cast<QCheckBox *>(m_editor)
        || qobject_cast<QComboBox *>(m_editor))
        return true;
    m_behind = true;
    return false;
}

void FieldEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (std::exchange(m_behind, false))
        follow();
}

void FieldEditor::follow()
{
    // Showing a value again costs a layout of the editor's text (a memo's
    // whole document); the editor's enabled state follows the record.
    const bool shows = onRecord(m_field.dataset());
    // An editor on a page not shown (another tab) shows the value when it
    // shows; whether it takes input follows at once.
    if (!onScreen()) {
        m_editor->setEnabled(enabledOn(shows));
        return;
    }
    if (m_editor->testAttribute(Qt::WA_ForceDisabled) != enabledOn(shows)
        && (shows ? m_field.value() : QVariant()) == m_shown && !edited())
        return;
    refresh();
}

bool FieldEditor::edited() const
{
    return m_delegate->editedValue(m_editor) != m_shownEdited;
}

bool FieldEditor::commit()
{
    if (!edited())
        return true;
    const QVariant value = m_delegate->editedValue(m_editor);
    if (value == m_field.value())
        return true;
    const bool written = kit::writeField(m_field, value, m_prompt);
    refresh(); // the value as the field's rules left it, or as it was when refused
    return written;
}

void FieldEditor::commitFocused()
{
    for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (auto *editor = qobject_cast<FieldEditor *>(widget)) {
            editor->commit();
            return;
        }
        // A grid's cell editor is a child of the grid's viewport.
        if (auto *grid = qobject_cast<TSMDBGrid *>(widget)) {
            grid->commitEditing();
            return;
        }
    }
}

bool FieldEditor::commitAll(QWidget &within)
{
    for (FieldEditor *editor : within.findChildren<FieldEditor *>())
        if (!editor->commit())
            return false;
    return true;
}

} // namespace ui::forms
