/*
 * Shows prompts as modal Qt dialogs and translates between Prompt's icons, buttons and answers and
 * those of QMessageBox. Each call blocks until the user closes the dialog, and parentWidget picks
 * the window it stands over.
 */
#include "core/app/forms/MessageBoxPrompt.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace core {

namespace {

QMessageBox::Icon boxIcon(Prompt::Icon icon)
{
    switch (icon) {
    case Prompt::Icon::Information: return QMessageBox::Information;
    case Prompt::Icon::Warning: return QMessageBox::Warning;
    case Prompt::Icon::Error: return QMessageBox::Critical;
    case Prompt::Icon::Question: return QMessageBox::Question;
    case Prompt::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

// Asked anew for each dialog, so without a fixed parent the box follows the window active at that
// moment. It may be null when no window of the program is active; the dialog then has no parent.
QWidget *MessageBoxPrompt::parentWidget() const
{
    return m_parent ? m_parent : QApplication::activeWindow();
}

void MessageBoxPrompt::showMessage(const QString &text, Icon icon, const QString &caption)
{
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::Ok, parentWidget());
    box.exec();
}

Prompt::Answer MessageBoxPrompt::askQuestion(const QString &text, Buttons buttons, Icon icon,
                                             const QString &caption)
{
    // Ok alone stays for a value that none of the branches below names.
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    if (buttons == Buttons::OkCancel)
        standard = QMessageBox::Ok | QMessageBox::Cancel;
    else if (buttons == Buttons::YesNo || buttons == Buttons::YesNoDefaultNo)
        standard = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == Buttons::YesNoCancel)
        standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox box(boxIcon(icon), caption, text, standard, parentWidget());
    // The default button can only be set once the box has its buttons. Enter then answers No,
    // which YesNo does not ask for.
    if (buttons == Buttons::YesNoDefaultNo)
        box.setDefaultButton(QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
    }
}

std::optional<QString> MessageBoxPrompt::askInput(const QString &caption, const QString &label,
                                                  const QString &initial)
{
    // The flag tells an empty text confirmed with OK, returned as an empty string, from a
    // cancelled dialog, returned as nullopt.
    bool ok = false;
    const QString text =
        QInputDialog::getText(parentWidget(), caption, label, QLineEdit::Normal, initial, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

// Works as askInput does, but the typed characters are masked and the field starts empty.
std::optional<QString> MessageBoxPrompt::askSecret(const QString &caption, const QString &label)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(parentWidget(), caption, label, QLineEdit::Password, {}, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

} // namespace core
