/*
 * Plugs the failure reports' work into the maintenance entry by filling the callbacks of
 * EntrySteps. Most callbacks build a short-lived helper from the call's context and run it at
 * once. resolveReports chooses among three ways: postpone a permit's report, resolve silently, or
 * ask the user and open the resolve panel for each report wanted.
 */
#include "failures/aftersave/ReportEntrySteps.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/log/VypisLog.h"
#include "failures/aftersave/AutoResolveReport.h"
#include "failures/aftersave/PersonalRepairReport.h"
#include "failures/aftersave/ReportResolutionText.h"
#include "failures/aftersave/ToolAfterRepair.h"
#include "failures/ewo/EwoStateLetter.h"
#include "failures/permits/PlanWalkEntry.h"
#include "maintenance/entry/EntryState.h"
#include "maintenance/entry/save/EntrySteps.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace failures::aftersave {

namespace {

using maintenance::entry::EntryStepCall;

const QString resolvePanel = u"TfrmHlaseniVyridit"_s;

// The texts stay the entry's, where the user meets them.
QString entryText(const char *text)
{
    // The context has to match the one in QT_TRANSLATE_NOOP below, or the lookup falls back to the
    // source text.
    return QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", text);
}

core::data::DataModules &modulesOf(const EntryStepCall &call)
{
    return *call.context.modules;
}

void resolveReports(const EntryStepCall &call)
{
    core::data::DataModules &modules = modulesOf(call);
    // The permit's report waits for the permit's later work.
    if (const qint64 permit = permits::PlanWalkEntry::runningPermit(modules)) {
        // Comes before AutoResolveReport and returns, because the automatic way would otherwise
        // handle a report whose permit is still running.
        permits::PlanWalkEntry(modules, call.context.clock, permit)
            .postponeReport(call.state.planRow().report);
        return;
    }
    if (AutoResolveReport(call.context).run())
        return;
    // Without Param.AutoVyrHlas the user resolves each wanted report on the
    // failure reports' resolve panel.
    if (!call.screens.contains(resolvePanel)) {
        // Without the panel no question is asked, as the answer could not be carried out; the
        // skipped step is noted where a listing is kept.
        if (core::log::VypisLog *listing = modules.context().listing)
            listing->append(entryText(QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby",
                                                        "Po zápisu údržby vynecháno: %1"))
                                .arg(entryText(QT_TRANSLATE_NOOP(
                                    "maintenance::entry::TfrmZapisUdrzby", "vyřízení hlášení"))));
        return;
    }
    // wanted() is evaluated once, so all questions are answered before the first panel opens. Each
    // panel is guarded on its own, and an error in one does not stop the next.
    for (const auto &resolution : ReportResolutionText(call.context).wanted())
        core::data::runShowingErrors(
            &call.context.prompt, [&] { call.screens.open(resolvePanel, resolution.argument()); });
}

} // namespace

void fillEntrySteps(maintenance::entry::EntrySteps &steps)
{
    steps.shown = [](const EntryStepCall &call) {
        core::data::DataModules &modules = modulesOf(call);
        // A permit number of 0 means no permit walk is running, and the record is then shown
        // unchanged by this step.
        if (const qint64 permit = permits::PlanWalkEntry::runningPermit(modules))
            permits::PlanWalkEntry(modules, call.context.clock, permit).fill();
    };
    steps.moveTool = [](const EntryStepCall &call) {
        ToolAfterRepair(modulesOf(call)).PohybNastrojePoOprave();
    };
    steps.resolveReport = resolveReports;
    steps.personalRepair = [](const EntryStepCall &call) {
        PersonalRepairReport(call.context).ZalozitHlaseniOsobniOpravy();
    };
    steps.reportsLetter = &ewo::EwoStateLetter::changed;
    // The returned function holds the notifications; the entry has to run it after its own commit.
    steps.resolveShortRepair = [](core::AppContext &context, quint32 report, const QString &lines) {
        return AutoResolveReport::resolveInCallersSave(context, int(report), lines);
    };
}

} // namespace failures::aftersave
