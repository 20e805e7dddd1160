#include "shell/forms/WindowHost.h"

#include "shell/ShellState.h"

#include <QDialog>
#include <QWidget>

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

bool WindowHost::showRegister(const core::Screen &screen, const core::ScreenCall &call)
{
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
    window->showNormal();
    window->raise();
    window->activateWindow();
    if (auto *opened = dynamic_cast<core::OpenedRegister *>(window.data()))
        opened->opened(call);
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
    return dialog->exec() == QDialog::Accepted;
}

} // namespace shell
