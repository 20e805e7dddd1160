/*
 * Builds the row's widgets under the given parent and ties both callbacks to the row, so that they
 * are disconnected when the row is destroyed.
 */
#include "ui/forms/CodePickRow.h"

#include "ui/forms/FieldEditor.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace ui::forms {

CodePickRow::CodePickRow(core::data::Field &field, core::Prompt &prompt, const QString &name,
                         QWidget *parent, std::function<void()> pick, std::function<void()> deleted)
    : row(new QWidget(parent))
{
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    editor = new FieldEditor(field, prompt, row);
    editor->setObjectName(name);
    line->addWidget(editor, 1);
    auto *button = new QToolButton(row);
    button->setObjectName(name + u"Button"_s);
    button->setText(u"…"_s);
    // A click leaves the focus in the editor, so no focus change writes its text; the click
    // handler commits it itself before pick() reads or replaces the code.
    button->setFocusPolicy(Qt::NoFocus);
    line->addWidget(button);
    QObject::connect(button, &QToolButton::clicked, row, [pick = std::move(pick)] {
        FieldEditor::commitFocused();
        pick();
    });
    auto *clear = new QShortcut(QKeySequence(Qt::Key_Delete), row);
    // Fires while the row or a widget inside it has the focus, so Delete in one row does not clear
    // another.
    clear->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(clear, &QShortcut::activated, row, std::move(deleted));
}

} // namespace ui::forms
