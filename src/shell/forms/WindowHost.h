#pragma once

#include "core/app/ScreenRegistry.h"

#include <QHash>
#include <QPointer>

class QWidget;

namespace shell {

struct ShellState;

// Shows the registered screens for the main window: an entity register once,
// non-modally, raised when opened again; a code list, picker or dialog modally,
// owned by the main window and freed as soon as it closes, with the
// opened-from-menu flag set around a menu opening. A register asked to jump
// takes the jump after its opening, or in place when the jump reaches only a
// register already made.
class WindowHost final : public core::ScreenHost
{
public:
    WindowHost(QWidget &mainWindow, ShellState &state);

    bool show(const core::Screen &screen, const core::ScreenCall &call) override;

    // The open register of that form name, if any.
    QWidget *openRegister(const QString &formName) const;
    // Frees every open register (before the data modules they show go).
    void closeRegisters();
    // Makes every register again, as it was made (hidden or shown in its
    // place), so its texts follow a new language; a shown register whose
    // user keeps his pending changes stays as it is.
    void renewRegisters(const core::ScreenRegistry &screens);

private:
    bool showRegister(const core::Screen &screen, const core::ScreenCall &call);
    // A jump taken by a register already made, which stays as it is on screen.
    bool jumpInPlace(const QString &formName, core::Jump &jump) const;
    bool showModal(const core::Screen &screen, const core::ScreenCall &call);
    void keepAboveModal(QWidget &window);

    QWidget &m_mainWindow;
    ShellState &m_state;
    QHash<QString, QPointer<QWidget>> m_registers;
};

} // namespace shell
