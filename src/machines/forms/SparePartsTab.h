#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
} // namespace ui::forms

namespace machines {

class TfrmVyberNastroj;

// The "Náhradní díly" sub-tab of the machine register's "Díly": the
// current machine's active spare parts (TDM.fftSoucasti). Materials come
// from the catalogue (ticks add several), modules from the module tree,
// the material of the machine's kinds is added at once, and the parts are
// copied to other machines. Without the stock right the list is read-only.
class SparePartsTab : public QWidget
{
    Q_OBJECT

public:
    // heading: what the prints name in their title (the machine, or the
    // subtree's root); subtreeShown: whether the register shows a subtree,
    // whose parts are neither added from kinds nor copied.
    SparePartsTab(core::AppContext &context, shell::Shell &shell,
                  std::function<void(const QString &)> goToMachine,
                  std::function<QString()> heading, std::function<bool()> subtreeShown,
                  QWidget *parent = nullptr);

    // How the machine picker is shown (modally unless replaced): true on OK.
    void setMachineRunner(std::function<bool(TfrmVyberNastroj &)> run)
    {
        m_runMachines = std::move(run);
    }

    // The buttons of the material and module columns.
    void SMDBGrid13EditButtonClick(int logicalIndex);
    void chooseMaterial();
    void chooseModule();
    // "Přidat materiál přiřazený ve druzích údržeb".
    void btnAddClick();
    // "Kopie dílů do jiného stroje".
    void LMDButton49Click();
    // "Tisk skup.": the current part's material group.
    void LMDButton24Click();
    // The print menu: "Tisk", "Editace vlastní šablony", "Nastavit zpět původní šablonu".
    void isk1Click();
    void Editacevlastnablony2Click();
    void Nastavitzptpvodnablonu2Click();

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    bool readOnly() const { return m_readOnly; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyRights();
    void showCount();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    std::function<void(const QString &)> m_goToMachine;
    std::function<QString()> m_heading;
    std::function<bool()> m_subtreeShown;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QLabel *m_count = nullptr;
    QPushButton *m_addKinds = nullptr;
    QPushButton *m_copy = nullptr;
    bool m_readOnly = false;
    std::function<bool(TfrmVyberNastroj &)> m_runMachines;
};

} // namespace machines
