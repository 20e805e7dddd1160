#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <QString>

#include <memory>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace maintenance::registers {

// "Evidence plánování - PROFESE": the professions the plan's items need
// (PlanProfs), with the names of the profession and the machine and the
// item's priority beside them; simple filters, stored filters, the print of
// the list as filtered and export.
class PlannedProfessionsRegister
{
public:
    static inline const QString formName = QStringLiteral("TfrmEvidPlanProfs");
    static inline const QString menuItem = QStringLiteral("PROFESE3");
    static inline const QString reportKey = QStringLiteral("PlanProfsAll");
    static inline const QString listTab = QStringLiteral("tsProfese");

    static std::unique_ptr<core::data::TableDataset> rows(core::AppContext &context);
    static ui::kit::RegisterDeclaration declaration(core::data::TableDataset &rows);
};

} // namespace maintenance::registers
