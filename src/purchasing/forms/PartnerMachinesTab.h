#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QWidget>

#include <memory>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
}

namespace purchasing {

// "Stroje" of the partner register: the machines the partner serves
// (StrojePartneri), picked through the machine picker one at a time or all
// machines of the picker's filter at once; a double click opens the machine
// in the machine register once that is registered and the user may.
class PartnerMachinesTab : public QWidget
{
    Q_OBJECT

public:
    PartnerMachinesTab(core::AppContext &context, shell::Shell &shell, QWidget *parent = nullptr);
    ~PartnerMachinesTab() override;

    core::data::TableDataset &pairs() const { return *m_pairs; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }

    // The picker button of "Evid.č.".
    void chooseMachine();
    void openMachine();

Q_SIGNALS:
    // The machine register showed the machine; the partner register closes.
    void machineShown();

private:
    core::AppContext &m_context;
    shell::Shell &m_shell;
    std::unique_ptr<core::data::TableDataset> m_pairs;
    ui::forms::DatasetGrid *m_grid = nullptr;
    // Last: the widgets go before the members they show.
    ui::forms::WidgetsFirst m_widgetsFirst{*this};
};

} // namespace purchasing
