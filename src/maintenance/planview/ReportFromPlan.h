#pragma once

#include "maintenance/planview/PlanRowActions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace core::data {
class DataModules;
}

namespace maintenance::planview {

// "Vytvořit hlášení" of one installation's plan list: a failure report made
// from the plan row's machine, linked to the row by its number, both in one
// transaction.
class ReportFromPlan
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmPlan)

public:
    static inline const QString description = QStringLiteral("hlášení vytvořené v plánu");

    // Offered for a preventive row without a report on a writable list.
    static bool offered(const core::data::Dataset &plan);

    // VytvorHlaseniZPlanu: the new report's number, or 0 after telling why
    // none was made.
    static int create(core::data::DataModules &modules, core::Prompt &prompt, const PlanKey &row,
                      const QString &login, const QDateTime &now);
};

} // namespace maintenance::planview
