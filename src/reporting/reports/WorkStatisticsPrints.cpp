/*
 * Prints a statistic by looking up its report, sort order and list in one table and running all of
 * them through the same steps. Both public calls end in the private print, which opens and sorts
 * the list, makes it known to the dialog, binds it to the report and passes a PrintJob to the
 * context. The report object is kept by TfrmTisky between prints, while the data adapters live
 * only for one call.
 */
#include "reporting/reports/WorkStatisticsPrints.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/ParamTisk.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/ReportCommandContext.h"
#include "reporting/reports/TfrmTisky.h"

#include <QScopeGuard>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

using Statistic = WorkStatisticsPrints::Statistic;

struct StatisticEntry
{
    Statistic statistic;
    const char16_t *report;
    // The first field is the one the report's outer group uses and Datum the one of its day group,
    // so a change of grouping in the layout needs a change here.
    const char16_t *order; // index fields; empty: the list's own
    bool material;
};

const StatisticEntry statistics[] = {
    {Statistic::WorkerHours, u"rUdrPrac2", u"OsobniCislo;Datum", false},
    {Statistic::WorkerHoursSummary, u"rUdrPrac", u"OsobniCislo;Datum", false},
    {Statistic::ProfessionHours, u"rUdrPrac3", u"KodProfs;Datum", false},
    {Statistic::Material, u"rUdrMat", u"", true},
};

// Names the installation whose workers' sum prints the worker totals only,
// without the lines of each day.
const QString workerTotalsOnlySetting = u"Statistics/WorkerTotalsOnlyInstallation"_s;

const StatisticEntry &entryOf(Statistic statistic)
{
    for (const StatisticEntry &entry : statistics)
        if (entry.statistic == statistic)
            return entry;
    // A value missing from the table falls back to the worker hours with records, so the returned
    // reference always points to an entry.
    return statistics[0];
}

} // namespace

WorkStatisticsPrints::WorkStatisticsPrints(ReportCommandContext &context)
    : m_context(context)
{
}

QString WorkStatisticsPrints::reportOf(Statistic statistic)
{
    return QString::fromUtf16(entryOf(statistic).report);
}

bool WorkStatisticsPrints::print(Statistic statistic)
{
    const StatisticEntry &entry = entryOf(statistic);
    return print(statistic, entry.material ? u"btnUdrMat"_s : u"btnUdrPrac"_s, {});
}

bool WorkStatisticsPrints::printWorkReport(quint32 worker,
                                           const std::optional<std::pair<QDate, QDate>> &days)
{
    // The dialog's work-report button filters by the worker it is handed;
    // a caller's worker (a panel's) is put back afterwards.
    ParamTisk &dialog = m_context.frmParamTisk;
    // The old handler is kept while the new one answers for this print: worker 12 gives "12",
    // worker 0 an empty text.
    const auto previous = std::exchange(
        dialog.panelWorker, [worker] { return worker > 0 ? QString::number(worker) : QString(); });
    // No period is left for the next print either.
    const auto restore = qScopeGuard([&dialog, &previous] {
        dialog.panelWorker = previous;
        dialog.clearPeriod();
    });
    return print(Statistic::WorkerHours, u"btnUdrPracBrixom"_s, tr("Výkaz práce"), days);
}

bool WorkStatisticsPrints::print(Statistic statistic, const QString &action, const QString &title,
                                 const std::optional<std::pair<QDate, QDate>> &days)
{
    const StatisticEntry &entry = entryOf(statistic);
    auto &dm2 = m_context.modules.get<core::modules::TDM2>();
    // The same flag chooses the list here and its registered name below; the two must describe the
    // same dataset.
    core::data::TableDataset &rows = entry.material ? dm2.UdrzbyMatStat : dm2.UdrzbyPracStat;
    if (!rows.isActive())
        rows.open();
    // The dialog's button filters the list it knows by this name.
    m_context.frmParamTisk.registerDataset(
        entry.material ? u"DM2.UdrzbyMatStat"_s : u"DM2.UdrzbyPracStat"_s, &rows);
    // Sorting by the grouping fields keeps the rows of one worker or profession, and of one day
    // within it, together. The material entry has no order and keeps the list's own.
    if (const QString order = QString::fromUtf16(entry.order); !order.isEmpty())
        rows.setIndexFieldNames(order);

    Report &report = m_context.frmTisky.report(reportOf(statistic));
    DatasetReportData data(rows);
    report.setData(&data);
    std::optional<DatasetReportData> records;
    // Only this statistic's layout has a subreport reading from PracUdrStat, so only here is a
    // second list opened and bound.
    if (statistic == Statistic::WorkerHours) {
        if (!dm2.PracUdzbyStat.isActive())
            dm2.PracUdzbyStat.open();
        records.emplace(dm2.PracUdzbyStat);
        report.setSource(u"PracUdrStat"_s, &*records);
    }
    if (statistic == Statistic::WorkerHoursSummary) {
        const bool totalsOnly = core::modules::tdm2::installationRule(
            m_context.modules.get<core::modules::TDM>(), workerTotalsOnlySetting);
        // The flag is captured by value because the handler stays with the report after this call
        // has ended.
        report.events.beforeBand.insert(u"DatumFooter"_s, [totalsOnly](BandPrint &band) {
            if (totalsOnly)
                band.visible = false;
        });
    }
    // The report outlives data, so it must let go of it. Being declared after data, this guard
    // runs before data is destroyed, also on an early exit.
    const auto release = qScopeGuard([&report] { report.setData(nullptr); });

    PrintJob job;
    job.report = &report;
    job.action = action;
    job.title = title;
    job.cancelable = true;
    // Stored layouts are allowed only for a report whose template key is set and differs from its
    // own name.
    job.storedLayouts = !report.key().isEmpty() && report.key() != reportOf(statistic);
    job.restore = [&rows] { rows.setFiltered(false); };
    // Both dates become the start of their day: 1 to 31 March gives a period whose end is the
    // start of 31 March, not its last moment.
    if (days)
        job.period = std::pair{days->first.startOfDay(), days->second.startOfDay()};
    return m_context.print(job);
}

} // namespace reporting
