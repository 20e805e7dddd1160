#include "maintenance/plan/forms/PlanPrints.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMrep.h"
#include "reporting/engine/CurrentReportData.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/ParamTisk.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TfrmTisky.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

const QString notSkipped = u"JeVynech = false"_s;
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
    return {};
}

reporting::ReportingServices *PlanPrints::services() const
{
    return reporting::printsOf(m_context);
}

void PlanPrints::connectDialog(reporting::ReportingServices &services)
{
    core::modules::TDM &dm = tdm(m_context);
    reporting::ParamTisk &dialog = services.frmParamTisk();
    dialog.registerDataset(u"DM.fftPlan"_s, &dm.fftPlan);
    // The module's planned professions of the reports are its whole table.
    dialog.registerDataset(u"DM.PlanProfsDatum"_s, &dm.fftPlanProfsAll);
    if (!dialog.currentMachine)
        dialog.currentMachine = [&dm] { return dm.fftStroje[u"EvidCislo"_s].asString(); };
    if (!dialog.OnFilterRecPlan)
        dialog.OnFilterRecPlan = [&shell = m_shell](const QString &text) {
            shell.filters.OnFilterRecPlan(text);
        };
}

reporting::Report &PlanPrints::planReport(reporting::ReportingServices &services, Plan plan)
{
    const QString key = reportKey(plan);
    if (reporting::Report *known = services.frmTisky().reportForKey(key))
        return *known;
    std::vector<reporting::ListColumn> columns{
        {u"DatumP"_s, tr("Plán.datum"), 30, u"dd.MM.yyyy hh:mm"_s},
        {u"EvidCisloStroje"_s, tr("Evid.číslo"), 25},
        {u"Nazev"_s, tr("Název stroje"), 45},
        {u"DruhUdrzby"_s, tr("Druh údržby"), 40},
        {u"PC"_s, tr("PC"), 12, {}, Qt::AlignRight | Qt::AlignVCenter}};
    if (plan != Plan::OneLine) {
        columns.push_back({u"ZodOsoba"_s, tr("Zod.osoba"), 20});
        columns.push_back({u"Popis40"_s, tr("Popis"), 60});
    }
    if (plan == Plan::Detailed) {
        columns.push_back({u"DatE"_s, tr("Tolerance od"), 25, u"dd.MM.yyyy"_s});
        columns.push_back({u"DatO"_s, tr("Tolerance do"), 25, u"dd.MM.yyyy"_s});
        columns.push_back(
            {u"SumaClovHod"_s, tr("ČlovHodin"), 20, u"0.00"_s, Qt::AlignRight | Qt::AlignVCenter});
    }
    const QString caption = plan == Plan::OneLine ? tr("Plán údržeb") : QString();
    return services.frmTisky().registerReport(
        key,
        reporting::ListLayout::build(key, caption, columns,
                                     {QPageLayout::Landscape, /*period*/ true, false}));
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
        reporting::DatasetReportData data(dm.fftPlan);
        report.setData(&data);
        const auto detach = qScopeGuard([&report] { report.setData(nullptr); });
        reporting::PrintJob job;
        job.report = &report;
        if (plan == Plan::Brief)
            job.title = tr("Plán údržeb - stručný");
        else if (plan == Plan::Detailed)
            job.title = tr("Plán údržeb - podrobný");
        job.action = u"btnPlan1stroj"_s;
        if (plan == Plan::OneLine)
            job.setIndex = [&dm] { dm.fftPlanProfsAll.setIndexName(u"byDatum&"_s); };
        job.restore = [this, &dm, plan] {
            m_shell.filters.OnFilterRecPlan(notSkipped);
            dm.fftPlan.setFiltered(true);
            dm.fftPlan.setIndexName(u"byDatum"_s);
            if (plan == Plan::OneLine)
                dm.fftPlanProfsAll.setIndexName(u"byDefault"_s);
            else
                dm.fftPlanProfsAll.setFiltered(false);
        };
        prints->print(job);
    });
}

reporting::Report &PlanPrints::workOrderReport(reporting::ReportingServices &services)
{
    if (reporting::Report *known = services.frmTisky().reportForKey(workOrderKey))
        return *known;
    return services.frmTisky().registerReport(
        workOrderKey,
        reporting::ListLayout::build(workOrderKey, tr("Pracovní příkaz"),
                                     {{u"EvidCisloStroje"_s, tr("Evid.číslo"), 25},
                                      {u"Nazev"_s, tr("Název stroje"), 45},
                                      {u"DruhUdrzby"_s, tr("Druh údržby"), 40},
                                      {u"PC"_s, tr("PC"), 12},
                                      {u"DatumP"_s, tr("Plán.datum"), 30, u"dd.MM.yyyy hh:mm"_s},
                                      {u"ZodOsoba"_s, tr("Zod.osoba"), 20}}));
}

void PlanPrints::Pracpkaz1Click()
{
    reporting::ReportingServices *prints = services();
    core::modules::TDM &dm = tdm(m_context);
    if (!prints || !dm.fftPlanDetail.isActive() || dm.fftPlanDetail.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (dm.fftPlan.isActive())
            dm.fftPlan.refresh();
        else
            dm.fftPlan.open();
        for (core::data::Dataset *rep :
             {&dm.fftPlanProfsAll, &dm.fftPlanPracAll, &dm.fftPlanMatAll})
            if (rep->isActive())
                rep->refresh();
        const QVariantList key{dm.fftPlanDetail[u"EvidCisloStroje"_s].value(),
                               dm.fftPlanDetail[u"DruhUdrzby"_s].value(),
                               dm.fftPlanDetail[u"PC"_s].value()};
        if (!dm.fftPlan.locate(planKey, key))
            return;
        reporting::Report &report = workOrderReport(*prints);
        // A template without a stored row prints the built-in layout, even
        // after another work order loaded a stored one.
        report.setLayout(report.builtInLayout());
        // The range is this one record for as long as the print runs.
        reporting::CurrentReportData data(dm.fftPlan);
        report.setData(&data);
        const auto detach = qScopeGuard([&report] { report.setData(nullptr); });
        auto &rep = ui::forms::dataModules(m_context).get<core::modules::TDMrep>();
        if (rep.fftStrojeAll.isFiltered() && !rep.fftStrojeAll.filterText().isEmpty())
            rep.fftStrojeAll.setFilterText({});
        reporting::PrintJob job;
        job.report = &report;
        prints->print(job);
        if (dm.fftParam.isActive())
            dm.fftParam.refresh();
        else
            dm.fftParam.open();
        if (dm.fftParam[u"PrintedPP"_s].asBool()
            && m_context.prompt.confirm(tr("Chcete prac.příkaz označit jako vytisknutý?")))
            markPrinted();
    });
}

void PlanPrints::markPrinted()
{
    core::modules::TDM &dm = tdm(m_context);
    core::data::TableDataset &plan = dm.fftPlan;
    const bool lift = dm.loggedUserReadOnly()
        && core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
               .right(u"ChangeCalPlan"_s)
        && plan.isReadOnly();
    const auto reopen = [&plan](bool readOnly) {
        const QVariantList key{plan[u"EvidCisloStroje"_s].value(), plan[u"DruhUdrzby"_s].value(),
                               plan[u"PC"_s].value()};
        plan.close();
        plan.setReadOnly(readOnly);
        plan.open();
        plan.locate(planKey, key);
    };
    if (lift)
        reopen(false);
    // Read-only again however the marking ends.
    const auto back = qScopeGuard([&] {
        if (lift && !plan.isReadOnly())
            reopen(true);
    });
    plan.edit();
    plan[u"UisTiskPP"_s].setValue(dm.loggedUserCode());
    plan.post();
}

} // namespace machines
