/*
 * Watches the two ways text enters by hand, typing and pasting, and shows a tooltip and emits a
 * signal when the limit cuts something off. The cutting itself is left to QLineEdit; this code
 * only works out beforehand whether it will happen.
 */
#include "ui/forms/LimitedLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolTip>

namespace ui::forms {

LimitedLineEdit::LimitedLineEdit(int maxLength, QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(maxLength);
}

QString LimitedLineEdit::cutText() const
{
    return tr("Vložený text byl zkrácen na %n znaků, víc pole nepojme.", nullptr, maxLength());
}

QString LimitedLineEdit::fullText() const
{
    return tr("Pole pojme nejvýš %n znaků.", nullptr, maxLength());
}

void LimitedLineEdit::pasteTold()
{
    // A paste replaces the selection, so selected characters do not count. With a limit of 10, 8
    // characters of which 3 selected and 6 on the clipboard, 5 + 6 = 11 and the paste is cut.
    // Measured before paste() changes both.
    const qsizetype kept = text().size() - selectedText().size();
    const qsizetype pasted = QApplication::clipboard()->text().size();
    const bool cut = !isReadOnly() && kept + pasted > maxLength();
    paste();
    if (!cut)
        return;
    QToolTip::showText(mapToGlobal(rect().bottomLeft()), cutText(), this);
    Q_EMIT pasteCut();
}

void LimitedLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Paste) {
        pasteTold();
        return;
    }
    const bool inserts = !event->text().isEmpty() && event->text().at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // With an input mask the mask sets the length, so masked editors are left out.
    const bool full = inserts && !isReadOnly() && inputMask().isEmpty()
        && text().size() - selectedText().size() >= maxLength();
    QLineEdit::keyPressEvent(event);
    if (!full)
        return;
    QToolTip::showText(mapToGlobal(rect().bottomLeft()), fullText(), this);
    Q_EMIT typedPastLimit();
}

void LimitedLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu's own paste goes through the same check.
    QMenu *menu = createStandardContextMenu();
    for (QAction *action : menu->actions())
        if (action->objectName() == QLatin1String("edit-paste")) {
            // Without dropping the built-in connection the text would be pasted twice.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &LimitedLineEdit::pasteTold);
        }
    menu->exec(event->globalPos());
    delete menu;
}

} // namespace ui::forms
