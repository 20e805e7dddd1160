#pragma once

#include "costs/centres/CostCentreRollUps.h"

#include <QCoreApplication>

namespace core {
struct AppContext;
}
namespace core::data {
class MemDataset;
class TableDataset;
}
namespace costs::centres {
class CentreSummary;
}
namespace reporting {
class Report;
class ReportingServices;
class TfrmTisky;
} // namespace reporting
namespace shell {
class Shell;
}

namespace costs {

// A run of the cost-centre roll-ups and its print: asked before a run over
// the whole history, the tree (when open) refreshed on the centre it stood
// on, then the print; from the cost-centre screen only after the question
// whether to print. The costs, the times and the timeliness of preventive
// maintenance (each centre's counts and their shares of those performed).
class CostCentreSummaryPrint
{
    Q_DECLARE_TR_FUNCTIONS(machines::TfrmNS)

public:
    using Measure = centres::RollUpRequest::Measure;

    explicit CostCentreSummaryPrint(core::AppContext &context);

    // zMenu: the report menu prints without asking.
    void run(centres::RollUpRequest request, bool zMenu, core::data::TableDataset &tree);

    // "Tisky/grafy" > "Údržby" > "Nákladová střediska": the period from the
    // print dialog (a closed dialog runs nothing) onto the cost-centre screen
    // when it is open, then the run printed at once.
    static void registerMenuCommands(shell::Shell &shell, core::AppContext &context);

private:
    void print(const centres::RollUpRun &run);
    static reporting::Report &reportOf(const centres::CentreSummary &summary,
                                       reporting::TfrmTisky &form);
    static void printRows(reporting::ReportingServices &prints, reporting::Report &report,
                          core::data::MemDataset &rows, const QString &caption);

    core::AppContext &m_context;
};

} // namespace costs
