/*
 * Turns the chosen kind of list into one print job over the maintenance register's shared dataset.
 * A table gives the report, template key and index of a kind; print() wraps the records in
 * adapters, hands them to the report and then goes one of two ways: over the records as already
 * filtered, or through the print dialog's period. Because the dataset, the report and the filter
 * line are shared with the rest of the program, scope guards put them back, in reverse order of
 * their creation, on return as well as on an exception.
 */
#include "reporting/reports/MaintenanceListPrints.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMrep.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdmzak/JobScreens.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/FilterCaptions.h"
#include "reporting/reports/MaintenanceListLayouts.h"
#include "reporting/reports/ParamTisk.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/ReportCommandContext.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"

#include <QScopeGuard>

#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

using List = MaintenanceListPrints::List;

struct ListEntry
{
    List list;
    const char16_t *report;
    const char16_t *key;
    const char16_t *index; // the order it prints in; empty: the register's
};

// The one-line list and the repairs share a report, so the report name alone doesn't tell them
// apart; the key and the index do. The first row is also what entryOf() falls back to, so its
// place matters.
const ListEntry lists[] = {
    {List::OneLine, u"rUdrzby", u"Udrzby1r", u""},
    {List::RepairsOnly, u"rUdrzby", u"", u"byDatumAsc"},
    {List::PerMachine, u"rUdrzbySum", u"UdrzbySum", u"byEvidCisloStroje"},
    {List::PerMachineAndKind, u"rUdrzbySum2", u"UdrzbySum2", u"byEC&DruhU"},
    {List::DetailedStandard, u"rUdrzbyPodrStd", u"UdrPodrStd", u""},
    {List::Detailed, u"rUdrzbyPodr", u"UdrzbyPodr", u""},
    {List::WithWorkers, u"rUdrzbyPrac", u"", u""},
};

const ListEntry &entryOf(List list)
{
    for (const ListEntry &entry : lists)
        if (entry.list == list)
            return entry;
    return lists[0];
}

// The register's own filter: its text in the filter line, or the lamp of
// the open register with the user's filter text, which it gets back after a
// print that filtered its records by a period.
struct RegisterFilter
{
    bool inForce = false;
    QString caption;
    QString userFilter;
};

// The text of the filter line wins over the register's own as caption, but userFilter still keeps
// the latter. With "A" lit in the register and "B" in the line, the result is in force, caption
// "B", userFilter "A". With neither, it is not in force and both texts are empty.
RegisterFilter registerFilter(const ReportCommandContext &context)
{
    RegisterFilter filter;
    if (auto *jobs = context.modules.find<core::modules::TDMzak>())
        if (const auto *view = jobs->maintenanceFilter())
            if (const auto own = view->maintenanceUserFilter(); own.lit)
                filter = {true, own.text, own.text};
    if (!context.captions.AktFiltrUdrzby.isEmpty()) {
        filter.inForce = true;
        filter.caption = context.captions.AktFiltrUdrzby;
    }
    return filter;
}

// A dataset opened here stays open after the print; one that is already open isn't reopened.
void openWhenClosed(core::data::Dataset &dataset)
{
    if (!dataset.isActive())
        dataset.open();
}

} // namespace

MaintenanceListPrints::MaintenanceListPrints(ReportCommandContext &context)
    : m_context(context)
{
}

QString MaintenanceListPrints::reportOf(List list)
{
    return QString::fromUtf16(entryOf(list).report);
}

QString MaintenanceListPrints::keyOf(List list)
{
    return QString::fromUtf16(entryOf(list).key);
}

bool MaintenanceListPrints::print(List list)
{
    const ListEntry &entry = entryOf(list);
    auto &dm = m_context.modules.get<core::modules::TDM>();
    core::data::TableDataset &records = dm.fftUdrzbyAll;
    openWhenClosed(records);
    Report &report = m_context.frmTisky.report(reportOf(list));

    // The register's order, put back on every way out; its current record
    // comes back with the rows' adapter.
    const QString index = records.indexName();
    // Created before the rows' adapter and so run after that adapter is gone. The index is set
    // only if the print really changed it.
    const auto orderBack = qScopeGuard([&records, index] {
        if (records.indexName() != index)
            records.setIndexName(index);
    });
    DatasetReportData rows(records);
    MaintenanceTypeFigures figures(rows);
    report.setData(&figures);
    // The report gets raw pointers to these adapters. Holding them by unique_ptr keeps their
    // addresses fixed while the vector grows.
    std::vector<std::unique_ptr<DatasetReportData>> sources;
    const auto addSource = [&](const QString &name, core::data::TableDataset &details) {
        openWhenClosed(details);
        sources.push_back(std::make_unique<DatasetReportData>(details));
        report.setSource(name, sources.back().get());
    };
    if (list == List::Detailed || list == List::DetailedStandard) {
        auto &rep = m_context.modules.get<core::modules::TDMrep>();
        addSource(u"UdrzbyProfsPodr"_s, rep.repUdrzbyProfsPodr);
        addSource(u"UdrzbyMatPodr"_s, rep.repUdrzbyMatPodr);
        addSource(u"UdrzbyPracPodr"_s, rep.repUdrzbyPracPodr);
    } else if (list == List::WithWorkers) {
        addSource(u"UdrPracAll"_s, m_context.modules.get<core::modules::TDM2>().repUdrzbyPrac);
    }
    // Declared after the adapters, so the report lets go of its data before they are destroyed.
    const auto release = qScopeGuard([&report] { report.setData(nullptr); });

    // The standard layout is a stored one from its first print on.
    if (list == List::DetailedStandard && !m_context.templates.loadNamed(report, report.key()))
        m_context.templates.saveLayout(report.key(), report.key(), report.layout());

    PrintJob job;
    job.report = &report;
    // A list without a template key, such as the repairs or the list with workers, prints without
    // stored layouts.
    job.storedLayouts = !keyOf(list).isEmpty();
    if (list == List::OneLine)
        job.title = tr("Soupis provedených údržeb");
    // The order goes to the job as a callback instead of being set here. An empty index gives no
    // callback, and the list keeps the register's order.
    if (const QString order = QString::fromUtf16(entry.index); !order.isEmpty())
        job.setIndex = [&records, order] { records.setIndexName(order); };

    const RegisterFilter filter = registerFilter(m_context);
    // The filter line shows the open register's filter while it prints.
    std::optional<QString> borrowedLine;
    // The exchange puts the caption in and keeps the old, empty text. Since that text is empty, it
    // is the filled optional that tells the guard something was borrowed.
    if (filter.inForce && m_context.captions.AktFiltrUdrzby.isEmpty())
        borrowedLine = std::exchange(m_context.captions.AktFiltrUdrzby, filter.caption);
    const auto lineBack = qScopeGuard([&] {
        if (borrowedLine)
            m_context.captions.AktFiltrUdrzby = *borrowedLine;
    });
    // The repairs don't take this way even under a filter: they need their own action and the
    // dialog below. The guards run only after print() has returned.
    if (filter.inForce && list != List::RepairsOnly) {
        job.wholeTime = true;
        return m_context.print(job);
    }
    job.action = list == List::RepairsOnly ? u"btnUdrOpravy"_s : u"btnUdrzby"_s;
    if (list == List::RepairsOnly)
        job.title = tr("Soupis provedených údržeb - pouze OPRAVY");
    job.cancelable = true;
    ParamTisk &dialog = m_context.frmParamTisk;
    // With the dialog's filter callback set, the job gets a way to rebuild the register's filter;
    // without it, the job gets the dataset itself in its lists.
    if (dialog.OnFilterRecUdrzby) {
        // Back to the register's own filter under the user's rights.
        job.restore = [&records, &dialog, text = filter.userFilter] {
            // The options are cleared first, then the callback gets the user's text, which is
            // empty if the register had no lit filter. Filtering is switched on last, and only if
            // the callback left it off.
            records.setFilterOptions({});
            dialog.OnFilterRecUdrzby(text);
            if (!records.isFiltered())
                records.setFiltered(true);
        };
    } else {
        job.lists = {&records};
    }
    return m_context.print(job);
}

} // namespace reporting
