#pragma once

#include "ui/forms/RegisterWindow.h"

namespace core::data {
class TableDataset;
}
namespace jobs::capacity {
struct OperationMachineViews;
}

namespace jobs::capacity::forms {

// "Evidence OperStroje / ZakOpPrac": the machine attributes of each operation
// type (edited, neither added nor deleted here) with the share check of the
// grid's popup, and the workers allowed for each type (read only). "OK"
// posts a pending change and closes, "Zpět" drops it.
class TfrmOperStroje : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmOperStroje(core::AppContext &context, QWidget *owner = nullptr);

    // "Kontrolní procedura": the machines whose shares do not add up go to
    // the log window, else "OK".
    void checkShares();

private:
    TfrmOperStroje(core::AppContext &context, QWidget *owner, OperationMachineViews views);
    void addWorkersPage(core::data::TableDataset &workers);
    void finish(bool post);

    core::data::TableDataset *m_machines = nullptr;
};

} // namespace jobs::capacity::forms
