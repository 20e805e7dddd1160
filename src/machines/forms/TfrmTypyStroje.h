#pragma once

#include <QDialog>

#include <array>
#include <memory>

class QTabWidget;
class QToolButton;

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace ui::kit {
class CodeListBehaviour;
}

namespace machines {

class MachineTypePrint;

// The four machine-type lists on tabs "Typ1" to "Typ4", each with its grid and
// navigator over the shared dataset (DM2.fftTyp1 ... fftTyp4). OK posts the
// pending edits of all four; the print button prints the active tab's list.
class TfrmTypyStroje : public QDialog
{
    Q_OBJECT

public:
    // Without print services the print button stays disabled.
    TfrmTypyStroje(std::array<core::data::Dataset *, 4> types, core::Prompt &prompt,
                   std::unique_ptr<MachineTypePrint> print, QWidget *owner = nullptr);
    ~TfrmTypyStroje() override;

    void setOpenedFromMenu(bool fromMenu);
    QTabWidget *tabs() const { return m_tabs; }
    QToolButton *printButton() const { return m_print; }
    // The level of the active tab, 1 to 4, and its dataset.
    int activeLevel() const;
    core::data::Dataset &activeList() const;

    void accept() override;

private:
    void showTab(int index);

    std::array<std::unique_ptr<ui::kit::CodeListBehaviour>, 4> m_lists;
    std::unique_ptr<MachineTypePrint> m_printing;
    QTabWidget *m_tabs;
    QToolButton *m_print;
};

} // namespace machines
