#include "core/lifecycle/forms/TypingEditors.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace core::lifecycle {

bool takesTyping(const QWidget &widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(&widget)) {
        if (auto *combo = qobject_cast<const QComboBox *>(line->parentWidget()))
            return combo->isEditable();
        if (auto *spin = qobject_cast<const QAbstractSpinBox *>(line->parentWidget()))
            return !spin->isReadOnly();
        return !line->isReadOnly();
    }
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(&widget))
        return !plain->isReadOnly();
    if (const auto *rich = qobject_cast<const QTextEdit *>(&widget))
        return !rich->isReadOnly();
    if (const auto *combo = qobject_cast<const QComboBox *>(&widget))
        return combo->isEditable();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(&widget))
        return !spin->isReadOnly();
    return false;
}

bool keyboardInEditor()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && takesTyping(*focus);
}

} // namespace core::lifecycle
