#pragma once

#include "machines/MachineNumbering.h"
#include "machines/RepairKindCleanup.h"
#include "ui/forms/RegisterWindow.h"

class QFrame;
class QLabel;
class QToolButton;

namespace shell {
class Shell;
}

namespace machines {

// The machine register: the current machine of the whole program
// (TDM.fftStroje) with its list and the sixteen tabs of what hangs on it,
// declared on the register piece of the screen kit. It numbers new machines
// of an automatic numbering group for the machine rules while it exists.
class TfrmStroje : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmStroje(core::AppContext &context, shell::Shell &shell, QWidget *owner = nullptr);
    ~TfrmStroje() override;

    // The machine filter as machine reports print it.
    QString TextFiltruStroju() const;
    // Previous and next machine (PgUp, PgDn).
    void LMDButton42Click();
    void LMDButton43Click();

    void opened(const core::ScreenCall &call) override;

private:
    void buildHeader();
    void buildList();
    void buildDetail();
    void showHeader();

    shell::Shell &m_shell;
    MachineNumbering m_numbers;
    RepairKindCleanup m_repairs;
    QLabel *m_caption = nullptr;
    QFrame *m_panel = nullptr;
    QLabel *m_count = nullptr;
};

} // namespace machines
