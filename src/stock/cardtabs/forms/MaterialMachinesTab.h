#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QWidget>

#include <memory>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
}

namespace stock::cardtabs {

// "Stroje" of the material card: the machines and modules the current
// material is a spare part of. Machines are assigned through the machine
// picker (the ticked ones, every one of its filter, or the current one into
// the current row), a row's module through the module tree; a double click
// jumps to the machine register. "Přepočet " counts again the machines and
// critical machines of every material the card's list shows.
class MaterialMachinesTab : public QWidget
{
    Q_OBJECT

public:
    // editable: the user may change the catalogue.
    MaterialMachinesTab(core::AppContext &context, shell::Shell &shell, bool editable,
                        QWidget *parent = nullptr);
    ~MaterialMachinesTab() override;

    core::data::TableDataset &parts() const { return *m_parts; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }

    void chooseMachines();
    void chooseModule();
    void openMachine();
    void recount();

Q_SIGNALS:
    // The machine register stands on the row's machine; the card closes.
    void machineShown();

private:
    // The row goes to edit (a first row on an empty list) and takes the machine.
    void takeIntoCurrent(const QString &machine);
    void addMachines(const QStringList &machines);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    bool m_editable;
    std::unique_ptr<core::data::TableDataset> m_parts;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::WidgetsFirst m_widgets{*this}; // last: the grid goes before m_parts
};

} // namespace stock::cardtabs
