#include "shell/forms/WindowHost.h"

#include "shell/ShellState.h"
#include "ui/forms/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <optional>

namespace shell {

WindowHost::WindowHost(QWidget &mainWindow, ShellState &state)
    : m_mainWindow(mainWindow)
    , m_state(state)
{
}

bool WindowHost::show(const core::Screen &screen, const core::ScreenCall &call)
{
    core::ScreenCall owned = call;
    owned.owner = &m_mainWindow;
    if (screen.kind == core::ScreenKind::EntityRegister)
        return showRegister(screen, owned);
    return showModal(screen, owned);
}

QWidget *WindowHost::openRegister(const QString &formName) const
{
    return m_registers.value(formName.toLower());
}

void WindowHost::closeRegisters()
{
    for (const QPointer<QWidget> &window : std::as_const(m_registers))
        delete window.data();
    m_registers.clear();
}

void WindowHost::renewRegisters(const core::ScreenRegistry &screens)
{
    const QHash<QString, QPointer<QWidget>> registers = m_registers;
    for (auto it = registers.cbegin(); it != registers.cend(); ++it) {
        QWidget *window = it.value().data();
        if (!window)
            continue;
        const bool shown = window->isVisible();
        const QRect place = window->geometry();
        // Closing asks what closing always asks (pending changes).
        if (shown && !window->close())
            continue;
        m_registers.remove(it.key());
        // At once: the old window must not close the datasets the new one
        // opens when it goes later.
        delete window;
        if (!screens.contains(it.key()))
            continue;
        if (!shown) {
            screens.create(it.key());
            continue;
        }
        if (screens.open(it.key()))
            if (QWidget *again = m_registers.value(it.key()))
                again->setGeometry(place);
    }
}

bool WindowHost::showRegister(const core::Screen &screen, const core::ScreenCall &call)
{
    if (call.jump && call.jump->reach != core::Jump::Reach::Open)
        return jumpInPlace(screen.formName, *call.jump);
    QPointer<QWidget> &window = m_registers[screen.formName.toLower()];
    if (!window) {
        window = screen.create(call);
        if (!window)
            return false;
        // A register lives until the user closes it, above the main window.
        window->setParent(&m_mainWindow, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (call.hidden)
        return true;
    keepAboveModal(*window);
    ui::forms::WindowPlacement::keepOnScreen(*window);
    window->showNormal();
    // Once shown its frame is known.
    ui::forms::WindowPlacement::fitOnScreen(*window);
    window->raise();
    window->activateWindow();
    if (auto *opened = dynamic_cast<core::OpenedRegister *>(window.data())) {
        opened->opened(call);
        if (call.jump)
            opened->jumped(*call.jump);
    }
    return true;
}

bool WindowHost::jumpInPlace(const QString &formName, core::Jump &jump) const
{
    QWidget *window = openRegister(formName);
    if (!window || (jump.reach == core::Jump::Reach::Shown && !window->isVisible()))
        return false;
    auto *opened = dynamic_cast<core::OpenedRegister *>(window);
    if (!opened)
        return false;
    opened->jumped(jump);
    return true;
}

bool WindowHost::showModal(const core::Screen &screen, const core::ScreenCall &call)
{
    std::optional<MenuOpening> menuOpening;
    if (call.fromMenu)
        menuOpening.emplace(m_state);
    std::unique_ptr<QWidget> window(screen.create(call));
    auto *dialog = qobject_cast<QDialog *>(window.get());
    if (!dialog)
        throw std::logic_error("The modal screen " + screen.formName.toStdString()
                               + " is not a dialog");
    // A picker opened from a card or form belongs to it, so that when it
    // closes that window, not the main window, comes back in front.
    QWidget *active = QApplication::activeWindow();
    const bool ownsPicker = active && active != dialog && active->isVisible()
        && (active == QApplication::activeModalWidget()
            || std::any_of(m_registers.cbegin(), m_registers.cend(),
                           [active](const QPointer<QWidget> &r) { return r == active; }));
    if (ownsPicker && dialog->parentWidget() == &m_mainWindow)
        dialog->setParent(active, dialog->windowFlags());
    ui::forms::WindowPlacement::keepOnScreen(*dialog);
    return dialog->exec() == QDialog::Accepted;
}

void WindowHost::keepAboveModal(QWidget &window)
{
    // A register opened while a modal dialog is up would open behind it and
    // take no input: it belongs to the dialog until the dialog is done, then
    // goes back to the main window.
    QWidget *modal = QApplication::activeModalWidget();
    auto *dialog = qobject_cast<QDialog *>(modal);
    if (!dialog || dialog == &window || window.parentWidget() == dialog)
        return;
    window.setParent(dialog, Qt::Window);
    QObject::connect(
        dialog, &QDialog::finished, &window,
        [this, shown = QPointer<QWidget>(&window)] {
            if (!shown)
                return;
            const bool visible = shown->isVisible();
            const QRect place = shown->geometry();
            shown->setParent(&m_mainWindow, Qt::Window);
            shown->setGeometry(place);
            if (visible)
                shown->show();
        },
        Qt::SingleShotConnection);
}

} // namespace shell
