#pragma once

#include <QCoreApplication>

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace reporting {
class Report;
class ReportingServices;
} // namespace reporting

namespace statistics {

// "Tisky/grafy" > "Plán": "Procento plnění plánu" (the actions of a period,
// performed in green and planned in light red, with the totals and
// "Počet ostatních") and "Plán/údržba kritických náhradních dílů" (the
// material lines of critical parts with their performed and planned sums),
// each with its own layouts under its key.
class PlanPrints
{
    Q_DECLARE_TR_FUNCTIONS(statistics::PlanPrints)

public:
    static inline const QString planKey = QStringLiteral("PlanPlneni");
    static inline const QString partsKey = QStringLiteral("KritDily");

    PlanPrints(core::AppContext &context, shell::Shell &shell);

    void printPlanFulfilment();
    void printCriticalParts();
    // The built-in layouts, registered on the report form under their keys.
    static reporting::Report &planReport(reporting::ReportingServices &prints);
    static reporting::Report &partsReport(reporting::ReportingServices &prints);

private:
    core::AppContext &m_context;
    shell::Shell &m_shell;
};

} // namespace statistics
