#pragma once

#include "handheld/maintenance/diagnostics/DiagnosticReading.h"

#include "core/app/Clock.h"

#include <QObject>

class QLabel;
class QStackedWidget;

namespace core {
class Prompt;
}
namespace handheld::shell {
class PocketaShell;
}

namespace handheld::maintenance {

class DGPage;
class MachineScreen;

// The diagnostics screen TabDG of the handheld's form, opened by a long tap
// on PROVEDENÉ ÚDRŽBY for the machine list's current machine.
class DiagnosticScreen : public QObject
{
    Q_OBJECT

public:
    DiagnosticScreen(shell::PocketaShell &shell, core::Prompt &prompt, QStackedWidget &pages,
                     QLabel &wait, MachineScreen &machines, QObject *parent = nullptr);

    DGPage *page() const { return m_page; }

    // btnDGGesture: the current machine with its diagnostics; the back key
    // returns to the machine list.
    void open();
    // Button1Click: the checks, the question and the save; a stored
    // reading clears the screen and goes to the menu.
    void save();
    // SpeedButton4Click.
    void clear();

Q_SIGNALS:
    void screenChanged();
    void keyboardRequested();

private:
    shell::PocketaShell &m_shell;
    core::Prompt &m_prompt;
    QLabel &m_wait;
    MachineScreen &m_machines;
    core::SystemClock m_clock;
    DiagnosticReading m_reading;
    DGPage *m_page;
};

} // namespace handheld::maintenance
