#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace core {
struct AppContext;
}
namespace core::services {
class DesktopOpener;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

class TfrmVyberNastroj;

// The "Ext" tab of the machine register: the current machine's extended
// data (DMdiag.nxStrExUd). The value cell of each row's format is yellow;
// items come from the group item picker (once registered), links are files
// or web pages opened by a click, the user's stored entry filter of
// "StrExUd" narrows the list, the machine's group is taken over whole and
// the values are copied to another machine.
class MachineExtDataTab : public QWidget
{
    Q_OBJECT

public:
    MachineExtDataTab(core::AppContext &context, shell::Shell &shell,
                      core::services::DesktopOpener &opener,
                      std::function<void(const QString &)> goToMachine, QWidget *parent = nullptr);

    void setOpener(core::services::DesktopOpener &opener) { m_opener = &opener; }
    void setFileChooser(std::function<QString()> choose) { m_chooseFile = std::move(choose); }
    void setMachineRunner(std::function<bool(TfrmVyberNastroj &)> run)
    {
        m_runMachines = std::move(run);
    }

    void SMDBGrid14EditButtonClick(int logicalIndex);
    void SMDBGrid14CellClick(int position);
    // The entry filter's switch.
    void btnFiltrExtClick();
    // "Přebrat všechny údaje ze skupiny".
    void LMDButton47Click();
    // "Kopie údajů do jiného stroje".
    void LMDButton48Click();

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    bool filterLit() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void chooseItem();
    void chooseLink();
    void removeFilter();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    std::function<void(const QString &)> m_goToMachine;
    core::services::DesktopOpener *m_opener;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPushButton *m_filter = nullptr;
    std::function<QString()> m_chooseFile;
    std::function<bool(TfrmVyberNastroj &)> m_runMachines;
};

} // namespace machines
