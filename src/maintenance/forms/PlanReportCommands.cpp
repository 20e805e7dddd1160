/*
 * Runs the plan's print commands: plan lists, resource needs, work orders and the task list, plus
 * editing and resetting their templates. Each print fetches the print services, opens the datasets
 * it needs, ties a shared report to them and passes a PrintJob whose callbacks set the order of
 * rows and put the datasets back. The report outlives the call while its data adapters are locals,
 * so the ties must be undone before the method returns. Prints of the plan itself also borrow the
 * shell's plan list slot, because restorePlan filters through it. registerCommands connects all
 * this to the menu items.
 */
#include "maintenance/forms/PlanReportCommands.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMplan.h"
#include "core/modules/TDMrep.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/plan/forms/PlanPrints.h"
#include "maintenance/planprints/PlanPrintData.h"
#include "maintenance/planprints/PrintedOrderMarks.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/ParamTisk.h"
#include "reporting/reports/FilterCaptions.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QScopeGuard>

#include <optional>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

using List = PlanReportCommands::List;
using Need = PlanReportCommands::Need;
using Order = PlanReportCommands::Order;

// The condition the plan goes back to after a print; restorePlan replaces the print's own filter
// with it.
const QString notSkipped = u"JeVynech = false"_s;

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// Gives the plan index that sorts and groups the rows for an order print, for example
// "bySouhrnPP4" for ByCostCentre. The switch has no default, so a compiler can warn about a new
// Order without a case; the empty string is just for values outside the enum.
QString listIndexOf(Order order)
{
    switch (order) {
    case Order::WorkOrder: return u"byRepPrikaz"_s;
    case Order::ByPerson: return u"bySouhrnPP"_s;
    case Order::ByMachine: return u"bySouhrnPP2"_s;
    case Order::ByShutdown: return u"bySouhrnPP3"_s;
    case Order::ByCostCentre: return u"bySouhrnPP4"_s;
    }
    return {};
}

// Leaves an active dataset untouched, so a list already open on a screen is not opened a second
// time by a print.
void openIfClosed(core::data::Dataset &dataset)
{
    if (!dataset.isActive())
        dataset.open();
}

// The plan's record filter works on the list the plan screens register
// while they are open; without one open, on the module's list for the print.
class PlanListInUse
{
public:
    // m_list is a reference to the shell's own pointer, so assigning to it changes the slot for
    // everybody. m_before is initialised from it and must stay declared after it, or it would read
    // an unbound reference.
    PlanListInUse(shell::Shell &shell, core::data::TableDataset &plan)
        : m_list(shell.filters.lists.plan)
        , m_before(m_list)
    {
        if (!m_list)
            m_list = &plan;
    }
    // Puts back what the slot held before, null included. Anything that filters through the shell
    // during the print has to finish before this runs.
    ~PlanListInUse() { m_list = m_before; }
    PlanListInUse(const PlanListInUse &) = delete;
    PlanListInUse &operator=(const PlanListInUse &) = delete;

private:
    core::data::Dataset *&m_list;
    core::data::Dataset *m_before;
};

} // namespace

PlanReportCommands::PlanReportCommands(core::AppContext &context, shell::Shell &shell)
    : m_context(context)
    , m_shell(shell)
{
}

// Brings the plan back to its unskipped rows in date order. The filter goes through the shell's
// plan list slot while the index is set on the module's list, so callers keep a PlanListInUse
// alive around this call.
void PlanReportCommands::restorePlan()
{
    core::modules::TDM &dm = tdm(m_context);
    m_shell.filters.OnFilterRecPlan(notSkipped);
    // The condition has no effect while filtering is switched off, so it is switched on here when
    // needed.
    if (!dm.fftPlan.isFiltered())
        dm.fftPlan.setFiltered(true);
    dm.fftPlan.setIndexName(u"byDatum"_s);
}

// Shutdown lists print from their own dataset and return early; the other lists print from the
// plan. The job's callbacks refer to locals of this method, so the job must not be kept beyond the
// print call.
void PlanReportCommands::printList(List list)
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::modules::TDM &dm = tdm(m_context);
        machines::PlanPrints(m_context, m_shell).connectDialog(*prints);
        reporting::Report &report =
            prints->frmTisky().report(planprints::PlanListLayouts::reportName(list));
        reporting::PrintJob job;
        job.report = &report;
        job.storedLayouts = false;
        job.cancelable = true;
        if (list == List::Shutdowns || list == List::ShutdownsByPoint) {
            core::data::TableDataset &shutdowns =
                ui::forms::dataModules(m_context).get<core::modules::TDMplan>().fftPlanOdstavky;
            openIfClosed(shutdowns);
            prints->frmParamTisk().registerDataset(u"DM.fftPlanOdstavky"_s, &shutdowns);
            reporting::DatasetReportData rows(shutdowns);
            report.setData(&rows);
            // The report belongs to the print services and lives on, while rows is a local. The
            // guard is declared after rows, so it clears the pointer before rows is destroyed,
            // also when printing throws.
            const auto detach = qScopeGuard([&report] { report.setData(nullptr); });
            job.action = u"btnPlanOdst"_s;
            // Only the list by point needs another order; the plain one prints in the index the
            // dataset already has. Both go back to "byDatumAsc" in restore.
            if (list == List::ShutdownsByPoint)
                job.setIndex = [&shutdowns] { shutdowns.setIndexName(u"byBO&Datum"_s); };
            job.restore = [&shutdowns] {
                shutdowns.setFiltered(false);
                shutdowns.setIndexName(u"byDatumAsc"_s);
            };
            prints->print(job);
            return;
        }
        // The chooser's button marks the plan items of the chosen machines.
        const PlanListInUse inUse(m_shell, dm.fftPlan);
        if (list == List::Weekends && m_shell.screens.contains(u"TfrmVyberStroj"_s))
            m_shell.screens.open(u"TfrmVyberStroj"_s);
        openIfClosed(dm.fftPlan);
        reporting::DatasetReportData rows(dm.fftPlan);
        // Stays empty until the job sets its index. Declared after rows, it is destroyed first and
        // never outlives the data it is bound to.
        std::optional<planprints::PlanReportBinding> binding;
        job.action = u"btnPlanAll"_s;
        if (list == List::Brief)
            job.title = tr("Plán údržeb - stručný");
        // These two lists need the professions in their own order. The same flag picks the
        // matching clean-up in restore, so both callbacks must agree on it.
        const bool byProfessions = list == List::OneLine || list == List::Weekends;
        // The binding is made here rather than up front, so it is built once the professions have
        // their index.
        job.setIndex = [&, byProfessions] {
            if (byProfessions)
                dm.fftPlanProfsAll.setIndexName(u"byDatum&"_s);
            binding.emplace(report, m_context.connection, dm.fftPlan, rows);
        };
        // Undoes the professions' index or their filter, depending on the list, and then the plan.
        // For example, Detailed with a plan filter caption only gets its "byDatum" index back,
        // while Detailed without one, or OneLine with one, goes through restorePlan and loses the
        // period.
        job.restore = [this, &dm, list, byProfessions, prints] {
            if (byProfessions)
                dm.fftPlanProfsAll.setIndexName(u"byDefault"_s);
            else
                dm.fftPlanProfsAll.setFiltered(false);
            // With a filter of the plan list in force the detailed plan
            // leaves the period on the list.
            if (list != List::Detailed || prints->filterCaptions().AktFiltrPlan.isEmpty())
                restorePlan();
            else
                dm.fftPlan.setIndexName(u"byDatum"_s);
        };
        core::services::WaitCursor wait;
        prints->print(job);
    });
}

// Five needs share three datasets: Workers has its own, the two profession needs share one and the
// two material needs another. The plan list is not used, so there is no slot to borrow and no plan
// filter to restore.
void PlanReportCommands::printNeed(Need need)
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        auto &dm2 = ui::forms::dataModules(m_context).get<core::modules::TDM2>();
        const bool professionsOnly = need == Need::Professions || need == Need::ProfessionsSummary;
        core::data::TableDataset &rows = need == Need::Workers ? dm2.PlanPracStat
            : professionsOnly                                  ? dm2.PlanProfsStat
                                                               : dm2.PlanMatStat;
        // This chain has to pick the same dataset as the one above, since the name is registered
        // for it. ProfessionsSummary, for instance, gives PlanProfsStat, registered as
        // "DM2.PlanProfsStat", and later the action "btnPlanProfs".
        const QString list = need == Need::Workers ? u"PlanPracStat"_s
            : professionsOnly                      ? u"PlanProfsStat"_s
                                                   : u"PlanMatStat"_s;
        openIfClosed(rows);
        prints->frmParamTisk().registerDataset(u"DM2."_s + list, &rows);
        reporting::Report &report =
            prints->frmTisky().report(planprints::PlanResourceLayouts::reportName(need));
        reporting::DatasetReportData data(rows);
        std::optional<planprints::ProfessionWorkersData> professions;
        // Only the full professions print goes through the wrapper that takes the database
        // connection; its summary prints the plain rows. The wrapper is built on data and so is
        // declared after it.
        if (need == Need::Professions) {
            professions.emplace(data, m_context.connection);
            report.setData(&*professions);
        } else {
            report.setData(&data);
        }
        // Both possible sources are locals declared earlier, so the report is detached before
        // either of them goes.
        const auto detach = qScopeGuard([&report] { report.setData(nullptr); });
        reporting::PrintJob job;
        job.report = &report;
        job.action = need == Need::Workers ? u"btnPlanPrac"_s
            : professionsOnly              ? u"btnPlanProfs"_s
                                           : u"btnPlanMat"_s;
        job.cancelable = true;
        // Stored layouts are offered just for needs that have a template key.
        job.storedLayouts = !planprints::PlanResourceLayouts::templateKey(need).isEmpty();
        job.restore = [&rows] { rows.setFiltered(false); };
        core::services::WaitCursor wait;
        prints->print(job);
    });
}

// Prints the listed work orders and then offers to mark them as printed. The marking works on the
// rows still listed, so restoring the plan is left to a guard here instead of the job's restore
// callback.
void PlanReportCommands::printOrders(Order order)
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::modules::TDM &dm = tdm(m_context);
        machines::PlanPrints(m_context, m_shell).connectDialog(*prints);
        reporting::Report &report =
            prints->frmTisky().report(planprints::WorkOrderLayouts::reportName(order));
        const PlanListInUse inUse(m_shell, dm.fftPlan);
        openIfClosed(dm.fftPlan);
        reporting::DatasetReportData rows(dm.fftPlan);
        std::optional<planprints::PlanReportBinding> binding;
        reporting::PrintJob job;
        job.report = &report;
        // The work order has its own action; the four summary orders share the other one.
        job.action = order == Order::WorkOrder ? u"btnPP"_s : u"btnSouhrnPP"_s;
        job.cancelable = true;
        // The index comes first and the binding second, so the binding is made on the list in its
        // print order. Unlike the plan lists, the orders also carry the user's full name.
        job.setIndex = [&] {
            dm.fftPlan.setIndexName(listIndexOf(order));
            binding.emplace(report, m_context.connection, dm.fftPlan, rows,
                            planprints::PlanPrintData::userFullName(dm));
        };
        // The plan stays filtered by the period until the marking is done.
        bool printed = false;
        // Runs on leaving the scope, after the marking, and also when the marking throws. It is
        // declared after inUse, so the shell's slot still points to a list when restorePlan
        // filters through it. A print that returned false leaves the plan as it is.
        const auto putBack = qScopeGuard([&] {
            if (printed)
                restorePlan();
        });
        {
            core::services::WaitCursor wait;
            printed = prints->print(job);
        }
        // Releases the report from the plan before the marking works on the same dataset.
        binding.reset();
        if (!printed)
            return;
        // The question is asked only when marking is offered; a refusal leaves the orders
        // unmarked, and the plan is restored all the same.
        planprints::PrintedOrderMarks marks(dm);
        if (marks.offered()
            && m_context.prompt.confirm(planprints::PrintedOrderMarks::allQuestion()))
            marks.markListed(dm.fftPlan);
    });
}

// Prints one main dataset, the workers, with two further ones as named sources. No index or filter
// is changed here, so the job needs no restore callback.
void PlanReportCommands::printTaskList()
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::modules::TDM &dm = tdm(m_context);
        auto &rep = ui::forms::dataModules(m_context).get<core::modules::TDMrep>();
        // The workers are opened first because the two lists below depend on the current worker.
        openIfClosed(dm.fftPracovnici);
        // The two lists follow the worker the print stands on.
        openIfClosed(rep.fftPlanManazerU);
        openIfClosed(rep.fftUdrzbyManazerU);
        reporting::ParamTisk &dialog = prints->frmParamTisk();
        dialog.registerDataset(u"DMrep.fftPlanManazerU"_s, &rep.fftPlanManazerU);
        dialog.registerDataset(u"DMrep.fftUdrzbyManazerU"_s, &rep.fftUdrzbyManazerU);
        reporting::Report &report =
            prints->frmTisky().report(planprints::WorkOrderLayouts::taskListName);
        reporting::DatasetReportData workers(dm.fftPracovnici);
        reporting::DatasetReportData planned(rep.fftPlanManazerU);
        reporting::DatasetReportData performed(rep.fftUdrzbyManazerU);
        report.setData(&workers);
        report.setSource(u"PlanManaz"_s, &planned);
        report.setSource(u"UdrzbyManaz"_s, &performed);
        // The report keeps pointers to all three adapters, which are locals, so each one is
        // cleared. The source names must match those set above, or a pointer to a destroyed
        // adapter would stay behind.
        const auto detach = qScopeGuard([&report] {
            report.setData(nullptr);
            report.setSource(u"PlanManaz"_s, nullptr);
            report.setSource(u"UdrzbyManaz"_s, nullptr);
        });
        reporting::PrintJob job;
        job.report = &report;
        job.action = u"btnManazerU"_s;
        job.cancelable = true;
        job.storedLayouts = false;
        core::services::WaitCursor wait;
        prints->print(job);
    });
}

// Callers know the report's name, but the template editor works by key, so the key is taken from
// the report. Without print services the command does nothing.
void PlanReportCommands::editTemplate(const QString &report)
{
    if (reporting::ReportingServices *prints = reporting::printsOf(m_context)) {
        const QString key = prints->frmTisky().report(report).key();
        prints->frmTisky().editTemplate(key);
    }
}

void PlanReportCommands::resetTemplate(const QString &report)
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const QString key = prints->frmTisky().report(report).key();
        // Compares template keys, not report names. The work order gets a question of its own;
        // other templates use the call without one.
        if (key == planprints::WorkOrderLayouts::templateKey(Order::WorkOrder))
            prints->templates().resetTemplate(
                key, tr("Chcete opravdu nastavit zpět původní šablonu pracovního příkazu?"));
        else
            prints->templates().resetTemplate(key);
    });
}

// Shell and context are kept by reference in the registered commands and must outlive them.
void PlanReportCommands::registerCommands(core::AppContext &context, shell::Shell &shell)
{
    // Each run builds a fresh PlanReportCommands, so nothing carries over between two prints. The
    // command returns true whatever happened inside, a cancelled print included. The item also
    // makes up the screen name, "PlanPrint.plndreb1" for example, so each item needs its own text.
    const auto command = [&shell](const QString &item,
                                  std::function<void(PlanReportCommands &)> run,
                                  core::AppContext &context) {
        shell.screens.add({u"PlanPrint."_s + item,
                           core::ScreenKind::Command,
                           item,
                           {},
                           [&context, &shell, run](const QString &) {
                               PlanReportCommands commands(context, shell);
                               run(commands);
                               return true;
                           }});
    };
    const auto list = [&](const QString &item, List l) {
        command(
            item, [l](PlanReportCommands &c) { c.printList(l); }, context);
    };
    const auto need = [&](const QString &item, Need n) {
        command(
            item, [n](PlanReportCommands &c) { c.printNeed(n); }, context);
    };
    // Registers two commands for one report. The name is captured by value because the commands
    // outlive this call's arguments.
    const auto templates = [&](const QString &edit, const QString &reset, const QString &report) {
        command(
            edit, [report](PlanReportCommands &c) { c.editTemplate(report); }, context);
        command(
            reset, [report](PlanReportCommands &c) { c.resetTemplate(report); }, context);
    };
    // One call registers three commands, the print and the edit and reset of its template, so the
    // five orders below give fifteen.
    const auto orders = [&](const QString &item, Order o, const QString &edit,
                            const QString &reset) {
        command(
            item, [o](PlanReportCommands &c) { c.printOrders(o); }, context);
        templates(edit, reset, planprints::WorkOrderLayouts::reportName(o));
    };
    list(u"Plndrebjednodkov1"_s, List::OneLine);
    list(u"plndreb1"_s, List::Brief);
    list(u"Plandrebpodrobn1"_s, List::Detailed);
    list(u"Plndrebvkendy1"_s, List::Weekends);
    list(u"podledn1"_s, List::Shutdowns);
    list(u"podlebododstvkyadn1"_s, List::ShutdownsByPoint);
    orders(u"Pracovnpkazy2"_s, Order::WorkOrder, u"Editacevlastnablonypracovnhopkazu1"_s,
           u"Nastavitzptpvodnablonupracovnhopkazu1"_s);
    orders(u"podlezodpovdnosoby1"_s, Order::ByPerson, u"Editacevlastnablony4"_s,
           u"Nastavitzptpvodnablonu4"_s);
    // The numbers at the end of an edit and reset pair follow no rule: 10 goes with 11 here, but 4
    // with 4 above. Copy the item names exactly and do not derive one from the other.
    orders(u"podlestroj1"_s, Order::ByMachine, u"Editacevlastnablony10"_s,
           u"Nastavitzptpvodnablonu11"_s);
    orders(u"podleboduodstvky1"_s, Order::ByShutdown, u"Editacevlastnablony12"_s,
           u"Nastavitzptpvodnablonu13"_s);
    orders(u"podlenklstediska1"_s, Order::ByCostCentre, u"Editacevlastnablony19"_s,
           u"Nastavitzptpvodnablonu20"_s);
    command(
        u"Manaerkol1"_s, [](PlanReportCommands &c) { c.printTaskList(); }, context);
    need(u"Plnlidskchzdroj1"_s, Need::Workers);
    need(u"Plnmaterilovpoteby2"_s, Need::Material);
    // Among the needs, only Material gets template items, and they are registered directly because
    // need() adds just the print.
    templates(u"objectEditacevlastnablony2TMenuItem1"_s, u"Nastavitzptpvodnablonupracovnhopkazu3"_s,
              planprints::PlanResourceLayouts::reportName(Need::Material));
    need(u"Plnmaterilovpotebysum1"_s, Need::MaterialSummary);
    need(u"Plnvyuitprofes2"_s, Need::Professions);
    need(u"Plnvyuitprofessum1"_s, Need::ProfessionsSummary);
}

} // namespace maintenance
