#pragma once

#include "ui/forms/RegisterWindow.h"

namespace core::data {
class TableDataset;
}
namespace shell {
class ProgressPanel;
}

namespace jobs::forms {

// "Evidence výkazů": the work reports of all jobs on the register piece, with
// "Přepočet PlanHod" in the list's pop-up.
class TfrmEvidZakVyk : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmEvidZakVyk(core::AppContext &context, shell::ProgressPanel *progress,
                   QWidget *owner = nullptr);

    core::data::TableDataset &reports() const { return m_reports; }
    // "Přepočet PlanHod" over every job.
    void recalculatePlans();

private:
    TfrmEvidZakVyk(core::AppContext &context, shell::ProgressPanel *progress,
                   std::unique_ptr<core::data::TableDataset> reports, QWidget *owner);

    core::data::TableDataset &m_reports;
    shell::ProgressPanel *m_progress;
};

} // namespace jobs::forms
