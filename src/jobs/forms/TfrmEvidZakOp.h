#pragma once

#include "jobs/registers/OperationRegister.h"
#include "ui/forms/RegisterWindow.h"

namespace core {
class ScreenRegistry;
}
namespace core::data {
class TableDataset;
}
namespace shell {
class ProgressPanel;
}

namespace jobs {
class RefreshedPlans;
}

namespace jobs::forms {

class RecordRegisterCommands;

// "Evidence operací": the operations of all jobs on the register piece; the
// user's entry filter of the list is applied at creation, and each opening
// refreshes the plan comparison of the operations listed.
class TfrmEvidZakOp : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    // filter: a filter the opener sets (the operation types' unfinished
    // operations), replacing the entry filter; empty: none. refreshed: what
    // the openings of the program's run brought up to date.
    TfrmEvidZakOp(core::AppContext &context, const core::ScreenRegistry &screens,
                  shell::ProgressPanel *progress, RefreshedPlans &refreshed,
                  const QString &filter = {}, QWidget *owner = nullptr);
    ~TfrmEvidZakOp() override;

    core::data::TableDataset &operations() const { return m_operations; }
    // The plan comparison of the listed operations, then the list read again.
    void refreshPlans();
    RecordRegisterCommands &commands() const { return *m_commands; }
    // The list's filter as printed, empty while none is lit.
    QString printedFilter() const;

private:
    TfrmEvidZakOp(core::AppContext &context, const core::ScreenRegistry &screens,
                  shell::ProgressPanel *progress, RefreshedPlans &refreshed,
                  OperationRegister::Cursors cursors, const QString &filter, QWidget *owner);

    core::data::TableDataset &m_operations;
    shell::ProgressPanel *m_progress;
    RefreshedPlans &m_refreshed;
    std::unique_ptr<RecordRegisterCommands> m_commands;
};

} // namespace jobs::forms
