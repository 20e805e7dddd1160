/*
 * Turns Enter, a double click and a loss of focus into signals, taken from the combo box itself
 * and, through an event filter, from its inner line edit.
 */
#include "ui/forms/TFilterComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ui::forms {

TFilterComboBox::TFilterComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    lineEdit()->installEventFilter(this);
    hide();
}

void TFilterComboBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT entered();
        return;
    }
    QComboBox::keyPressEvent(event);
}

// left() needs a visible box, so a focus loss that arrives once the box is hidden is not reported.
void TFilterComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    // The drop-down list takes the focus while it is open; that is no leaving.
    if (isVisible() && event->reason() != Qt::PopupFocusReason)
        Q_EMIT left();
}

bool TFilterComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonDblClick) {
        Q_EMIT doubleClicked();
        // True ends the event here, so the line edit does not also select the word under the
        // mouse.
        return true;
    }
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Q_EMIT entered();
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace ui::forms
