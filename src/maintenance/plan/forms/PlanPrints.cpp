/*
 * Prints the plan lists and the work order of one plan row. Both prints get the reporting services
 * first and stop quietly without them, then work on the shared plan datasets inside
 * runShowingErrors, bind a report to the rows and hand a PrintJob to the services. The list prints
 * change the filter and index of those shared datasets, so their job carries a restore step. The
 * work order instead moves fftPlan to the row that is current in fftPlanDetail and prints that one
 * record.
 */
#include "maintenance/plan/forms/PlanPrints.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMrep.h"
#include "maintenance/planprints/PlanListLayouts.h"
#include "maintenance/planprints/PlanPrintData.h"
#include "maintenance/planprints/PrintedOrderMarks.h"
#include "maintenance/planprints/WorkOrderLayouts.h"
#include "reporting/engine/CurrentReportData.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/ParamTisk.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TfrmTisky.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

const QString notSkipped = u"JeVynech = false"_s;
// The field order has to match the value list that Pracpkaz1Click builds for locate.
const QString planKey = u"EvidCisloStroje;DruhUdrzby;PC"_s;

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

const QString PlanPrints::workOrderKey = u"PracPrikaz"_s;

PlanPrints::PlanPrints(core::AppContext &context, shell::Shell &shell)
    : m_context(context)
    , m_shell(shell)
{
}

QString PlanPrints::reportKey(Plan plan)
{
    switch (plan) {
    case Plan::OneLine: return u"rPlan1r"_s;
    case Plan::Brief: return u"rPlan"_s;
    case Plan::Detailed: return u"rPlanAll"_s;
    }
    // Reached only by a value outside the enum; leaving out a default lets compilers warn when a
    // new plan kind has no key here.
    return {};
}

// The result may be null, and callers have to test it before use.
reporting::ReportingServices *PlanPrints::services() const
{
    return reporting::printsOf(m_context);
}

// Runs before each list print. The datasets are registered under their names every time, while the
// callbacks are set only when empty, so a handler that is already there stays.
void PlanPrints::connectDialog(reporting::ReportingServices &services)
{
    core::modules::TDM &dm = tdm(m_context);
    reporting::ParamTisk &dialog = services.frmParamTisk();
    dialog.registerDataset(u"DM.fftPlan"_s, &dm.fftPlan);
    // The module's planned professions of the reports are its whole table.
    dialog.registerDataset(u"DM.PlanProfsDatum"_s, &dm.fftPlanProfsAll);
    // The machine number is read when the dialog asks for it, so it belongs to the machine current
    // at that moment and not at connection time.
    if (!dialog.currentMachine)
        dialog.currentMachine = [&dm] { return dm.fftStroje[u"EvidCislo"_s].asString(); };
    // The lambda holds the shell itself and not this object, so it does not depend on how long
    // this PlanPrints lives, only on the shell.
    if (!dialog.OnFilterRecPlan)
        dialog.OnFilterRecPlan = [&shell = m_shell](const QString &text) {
            shell.filters.OnFilterRecPlan(text);
        };
}

reporting::Report &PlanPrints::planReport(reporting::ReportingServices &services, Plan plan)
{
    using List = maintenance::planprints::PlanListLayouts::List;
    // A value other than OneLine and Brief takes the detailed layout.
    const List list = plan == Plan::OneLine ? List::OneLine
        : plan == Plan::Brief               ? List::Brief
                                            : List::Detailed;
    return services.frmTisky().report(maintenance::planprints::PlanListLayouts::reportName(list));
}

void PlanPrints::printPlan(Plan plan)
{
    reporting::ReportingServices *prints = services();
    if (!prints)
        return;
    core::modules::TDM &dm = tdm(m_context);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        connectDialog(*prints);
        reporting::Report &report = planReport(*prints, plan);
        if (!dm.fftPlan.isActive())
            dm.fftPlan.open();
        // The binding below refers to rows and is declared after it, so it is destroyed first and
        // never outlives them.
        reporting::DatasetReportData rows(dm.fftPlan);
        reporting::PrintJob job;
        job.report = &report;
        if (plan == Plan::Brief)
            job.title = tr("Plán údržeb - stručný");
        else if (plan == Plan::Detailed)
            job.title = tr("Plán údržeb - podrobný");
        job.action = u"btnPlan1stroj"_s;
        // Only the one-line list needs the professions in another order; restore sets the index
        // back to byDefault.
        if (plan == Plan::OneLine)
            job.setIndex = [&dm] { dm.fftPlanProfsAll.setIndexName(u"byDatum&"_s); };
        // Puts the shared datasets back for the screens that also use them: the plan gets its
        // usual filter and date order, and the professions get back the index or lose the filter,
        // depending on which list was printed.
        job.restore = [this, &dm, plan] {
            m_shell.filters.OnFilterRecPlan(notSkipped);
            dm.fftPlan.setFiltered(true);
            dm.fftPlan.setIndexName(u"byDatum"_s);
            if (plan == Plan::OneLine)
                dm.fftPlanProfsAll.setIndexName(u"byDefault"_s);
            else
                dm.fftPlanProfsAll.setFiltered(false);
        };
        job.cancelable = true;
        // The details are read once the dialog has filtered the list.
        std::optional<maintenance::planprints::PlanReportBinding> binding;
        // The init-capture copies the earlier step before the assignment replaces it; calling
        // job.setIndex inside would make the lambda call itself. The copy is empty for the brief
        // and detailed lists. The lambda refers to locals of this call, so it must run before
        // print returns.
        job.setIndex = [&, setIndex = job.setIndex] {
            if (setIndex)
                setIndex();
            binding.emplace(report, m_context.connection, dm.fftPlan, rows);
        };
        prints->print(job);
    });
}

reporting::Report &PlanPrints::workOrderReport(reporting::ReportingServices &services)
{
    return services.frmTisky().report(maintenance::planprints::WorkOrderLayouts::reportName(
        maintenance::planprints::WorkOrderLayouts::Order::WorkOrder));
}

void PlanPrints::Pracpkaz1Click()
{
    reporting::ReportingServices *prints = services();
    core::modules::TDM &dm = tdm(m_context);
    if (!prints || !dm.fftPlanDetail.isActive() || dm.fftPlanDetail.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The whole plan is read again before the search, so that locate and the print work on
        // rows as they are stored now.
        if (dm.fftPlan.isActive())
            dm.fftPlan.refresh();
        else
            dm.fftPlan.open();
        // Only tables that are already open are read again; closed ones stay closed here.
        for (core::data::Dataset *rep :
             {&dm.fftPlanProfsAll, &dm.fftPlanPracAll, &dm.fftPlanMatAll})
            if (rep->isActive())
                rep->refresh();
        const QVariantList key{dm.fftPlanDetail[u"EvidCisloStroje"_s].value(),
                               dm.fftPlanDetail[u"DruhUdrzby"_s].value(),
                               dm.fftPlanDetail[u"PC"_s].value()};
        // When the row is not found in fftPlan, nothing is printed and no question is asked.
        if (!dm.fftPlan.locate(planKey, key))
            return;
        reporting::Report &report = workOrderReport(*prints);
        // A template without a stored row prints the built-in layout, even
        // after another work order loaded a stored one.
        report.setLayout(report.builtInLayout());
        // The range is this one record for as long as the print runs.
        reporting::CurrentReportData row(dm.fftPlan);
        const maintenance::planprints::PlanReportBinding binding(
            report, m_context.connection, dm.fftPlan, row,
            maintenance::planprints::PlanPrintData::userFullName(dm));
        // A text filter left on the reports' machine table is emptied, so it does not limit what
        // the print finds there.
        auto &rep = ui::forms::dataModules(m_context).get<core::modules::TDMrep>();
        if (rep.fftStrojeAll.isFiltered() && !rep.fftStrojeAll.filterText().isEmpty())
            rep.fftStrojeAll.setFilterText({});
        reporting::PrintJob job;
        job.report = &report;
        prints->print(job);
        // The question comes after print returns, and only when marks are offered. The mark goes
        // to the row on which locate left fftPlan.
        maintenance::planprints::PrintedOrderMarks marks(dm);
        if (marks.offered()
            && m_context.prompt.confirm(
                maintenance::planprints::PrintedOrderMarks::currentQuestion()))
            marks.markCurrent(dm.fftPlan);
    });
}

} // namespace machines
