#pragma once

#include "statistics/forms/MtbfTabTools.h"

#include <QDialog>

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

namespace statistics {

class MtbfMachineTab;
class MtbfPeriodTab;

// The screen "MTBF": tab "MTBF" ranks machines or lines by the chosen figure
// over a date range, tab "MTBF II" follows MTBF and MTTR week by week or
// month by month, with up to ten picked machines; both over the machines the
// machine register's filter shows when it has one. A double click on a
// machine opens its card on the "MTBF" tab. Each tab is a class of its own;
// the screen opens their machine tables and keeps their settings.
class TfrmMTBF : public QDialog
{
    Q_OBJECT

public:
    TfrmMTBF(core::AppContext &context, shell::Shell &shell, QWidget *owner);
    ~TfrmMTBF() override;

    // Stores the settings for the next opening.
    void done(int result) override;

    MtbfMachineTab *machineTab() const { return m_machineTab; }
    MtbfPeriodTab *periodTab() const { return m_periodTab; }

private:
    // The machine tables of both tabs; the machine register's filter, when it
    // has one, is taken over by both.
    void openMachineTables();

    core::AppContext &m_context;
    MtbfTabTools m_tools;
    std::unique_ptr<core::data::TableDataset> m_machines1;
    std::unique_ptr<core::data::TableDataset> m_machines2;
    MtbfMachineTab *m_machineTab = nullptr;
    MtbfPeriodTab *m_periodTab = nullptr;
};

} // namespace statistics
