#pragma once

#include "ui/forms/RegisterWindow.h"

namespace core {
class ScreenRegistry;
}
namespace core::data {
class TableDataset;
}
namespace reporting {
class StoredReport;
}
namespace shell {
class ProgressPanel;
}

namespace jobs::forms {

class RecordRegisterCommands;

// "Evidence výkazů": the work reports of all jobs on the register piece, with
// "Přepočet PlanHod" in the list's pop-up and the print per worker.
class TfrmEvidZakVyk : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmEvidZakVyk(core::AppContext &context, const core::ScreenRegistry &screens,
                   shell::ProgressPanel *progress, QWidget *owner = nullptr);
    ~TfrmEvidZakVyk() override;

    core::data::TableDataset &reports() const { return m_reports; }
    // "Přepočet PlanHod" over every job.
    void recalculatePlans();
    RecordRegisterCommands &commands() const { return *m_commands; }

private:
    TfrmEvidZakVyk(core::AppContext &context, const core::ScreenRegistry &screens,
                   shell::ProgressPanel *progress,
                   std::unique_ptr<core::data::TableDataset> reports, QWidget *owner);
    // "Evidence výkazů": the reports per worker in the order of byOsobniCislo,
    // which the list keeps afterwards.
    void printByWorker(reporting::StoredReport &report);

    core::data::TableDataset &m_reports;
    shell::ProgressPanel *m_progress;
    std::unique_ptr<RecordRegisterCommands> m_commands;
};

} // namespace jobs::forms
