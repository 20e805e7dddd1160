/*
 * Narrows the shared report table to one machine, lets the user pick on a screen and answers the
 * number of the row the table then stands on. The table belongs to the data module, so its former
 * condition is remembered and put back on each way out once it has been read.
 */
#include "machines/forms/ReportPicker.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDMdiag.h"
#include "core/data/CodeCondition.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace machines {

QVariant pickMachineReport(core::AppContext &context, shell::Shell &shell, const QString &machine,
                           const QVariant &current)
{
    if (machine.isEmpty() || !shell.screens.contains(u"TfrmHlaseniVyber"_s))
        return {};
    core::data::TableDataset &reports =
        ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftHlaseniAll;
    const auto previous = reports.requiredCondition();
    // Runs when the function is left, after the return value has been built, so lifting the
    // narrowing cannot change the answer.
    const auto putBack = qScopeGuard([&] {
        core::data::runShowingErrors(&context.prompt,
                                     [&] { reports.setRequiredCondition(previous); });
    });
    const bool ready = core::data::runShowingErrors(&context.prompt, [&] {
        if (!reports.isActive())
            reports.open();
        reports.setRequiredCondition(std::make_shared<core::data::CodeCondition>(
            context.connection.dialect(), u"EvidCislo"_s, machine));
        shell.filters.OnFilterRecHlaseni({});
        reports.setFiltered(true);
        // No report for this machine: the former condition returns and the rights filter is
        // applied again, so the picker does not open empty.
        if (reports.isEmpty()) {
            reports.setRequiredCondition(previous);
            shell.filters.OnFilterRecHlaseni({});
        }
        // Null and 0 both mean no current report, so the cursor is left alone.
        if (!current.isNull() && current.toUInt() != 0)
            reports.locate(u"PorHlas"_s, {current});
    });
    if (!ready || !shell.screens.open(u"TfrmHlaseniVyber"_s) || reports.isEmpty())
        return {};
    return reports[u"PorHlas"_s].value();
}

} // namespace machines
