/*
 * Carries one roll-up from its request to the printed report. The run is confirmed and computed,
 * the tree is refreshed, and the results go through CentreSummary into an in-memory dataset that
 * is lent to the report for the length of one print. Report layouts are built once for a summary
 * key and then reused from the form. The report menu's commands take the same path with the
 * question about printing left out.
 */
#include "costs/forms/CostCentreSummaryPrint.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/services/forms/WaitCursor.h"
#include "costs/centres/CentreSummary.h"
#include "costs/forms/CostCentreRollUpTab.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/LayoutElements.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/CodeListPrints.h"
#include "reporting/reports/TfrmTisky.h"
#include "reporting/reports/ParamTisk.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QApplication>
#include <QDateEdit>
#include <QRadioButton>

#include <QScopeGuard>

#include <optional>

using namespace Qt::StringLiterals;
using costs::centres::RollUpRequest;

namespace costs {

namespace {

// The roll-up tab this area gives the cost-centre screen, while that screen
// is open.
machines::CostCentreRollUpTab *openRollUpTab()
{
    // Searches all widgets of the application, hidden ones included, and takes the first match.
    // Null tells the caller that there is no tab to update.
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *tab = qobject_cast<machines::CostCentreRollUpTab *>(widget))
            return tab;
    return nullptr;
}

// The centres' list grouped by their depth in the tree; a caption over some
// of the columns (the first and the last one's index) above their headings; a
// field printed
// under another on the centre's second line.
reporting::ReportLayout layoutOf(reporting::ReportLayout layout,
                                 std::pair<std::size_t, std::size_t> overColumns,
                                 const QString &over,
                                 const std::vector<std::pair<QString, QString>> &below)
{
    layout.groups.insert(layout.groups.begin(), reporting::CodeListPrints::levelGroup());
    if (!over.isEmpty()) {
        // The headings and the rule under them move down a line.
        std::vector<reporting::ReportElement *> headings;
        // The pointers lead into the vector itself, so they hold only until the push_back below,
        // which may move the elements. The positions needed for the caption are read from them
        // before it.
        for (reporting::ReportElement &e : layout.pageHeader.elements)
            if (e.name.startsWith(u"lblSloupec_"_s))
                headings.push_back(&e);
        // The indexes count the headings in the order they stand in the page header. If the last
        // one is out of range, the caption is left out and nothing moves. The test also keeps
        // front() from being called on an empty list.
        if (overColumns.second < headings.size()) {
            // Copied before the loop, because the first heading is itself among the elements
            // moved. With headings at 20, everything from 20 down moves by 5, the caption takes 20
            // to 25, and the header grows by the same 5.
            const double headingTop = headings.front()->rect.top();
            for (reporting::ReportElement &e : layout.pageHeader.elements)
                if (e.rect.top() >= headingTop)
                    e.rect.translate(0, 5);
            const double left = headings[overColumns.first]->rect.left();
            const double right = headings[overColumns.second]->rect.right();
            layout.pageHeader.elements.push_back(reporting::elements::label(
                u"lblNad"_s, over, QRectF(left, headingTop, right - left, 5), true,
                Qt::AlignCenter));
            layout.pageHeader.height += 5;
        }
    }
    if (!below.empty()) {
        for (const auto &[field, under] : below)
            if (const reporting::ReportElement *upper = layout.detail.element(u"fld"_s + field)) {
                // A copy of the upper element, so the lower field keeps its column, width and
                // format. Only the name, the field and the position change: an upper field at 0
                // with height 5 puts the lower one at 5. A pair whose upper field isn't printed is
                // skipped.
                reporting::ReportElement lower = *upper;
                lower.name = u"fld"_s + under;
                lower.field = under;
                lower.rect.translate(0, upper->rect.height());
                layout.detail.elements.push_back(lower);
            }
        // Doubled once for any number of pairs, since all the lower fields share the one second
        // line.
        layout.detail.height *= 2;
    }
    return layout;
}

} // namespace

CostCentreSummaryPrint::CostCentreSummaryPrint(core::AppContext &context)
    : m_context(context)
{
}

void CostCentreSummaryPrint::run(RollUpRequest request, bool zMenu, core::data::TableDataset &tree)
{
    // Set here for every caller: the request is a copy, and whatever it brought in stockIssues is
    // overwritten by the installation's rule.
    request.stockIssues = core::modules::tdm2::installationRule(
        m_context.modules->get<core::modules::TDM>(), u"CostCentreStockIssuesInstallation"_s);
    // Remembered before the run, as the refresh below may leave the tree on another row. It stays
    // null for a closed or empty tree, and then nothing is located.
    const QVariant focused =
        tree.isActive() && !tree.isEmpty() ? tree[u"Blok_ID"_s].value() : QVariant();
    centres::CostCentreRollUps rollUps(m_context.connection, m_context.prompt);
    if (!rollUps.confirmed(request))
        return;
    // Stays empty when compute throws, which is tested after the refresh. The wait cursor object
    // ends with the lambda, so it doesn't last into the questions below.
    std::optional<centres::RollUpRun> run;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::services::WaitCursor wait;
        run = rollUps.compute(request);
    });
    // The tree shows what was stored, on the centre it stood on.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!tree.isActive())
            return;
        tree.refresh();
        if (!focused.isNull())
            tree.locate(u"Blok_ID"_s, {focused});
    });
    // Only a run without any result ends here. One with totalled false still carries its centres
    // with the stored totals and goes on to the print.
    if (!run)
        return;
    if (zMenu) {
        print(*run);
        return;
    }
    QString question;
    switch (request.measure) {
    case Measure::Costs:
        question = tr("Chcete vytisknout sestavu sumárních nákladů středisek?");
        break;
    case Measure::Times: question = tr("Chcete vytisknout sestavu časů na střediska?"); break;
    case Measure::Timeliness:
        question = tr("Chcete vytisknout sestavu včasnosti provedení prev.údržby?");
        break;
    }
    if (m_context.prompt.confirm(question))
        print(*run);
}

// The run's lines read and laid out in the stored report of the measure
// (registered on the first print), then printed.
void CostCentreSummaryPrint::print(const centres::RollUpRun &run)
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return;
    const centres::CentreSummary summary(run);
    core::data::MemDataset rows(u"NaklS"_s);
    summary.declareFields(rows);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Filled before the report is looked up, so a failed read neither registers a report nor
        // prints one.
        summary.fill(rows, centres::CentreSummary::readNumbers(m_context.connection));
        reporting::Report &report = reportOf(summary, prints->frmTisky());
        printRows(*prints, report, rows, summary.caption());
    });
}

reporting::Report &CostCentreSummaryPrint::reportOf(const centres::CentreSummary &summary,
                                                    reporting::TfrmTisky &form)
{
    // The key alone decides: once a report is registered under it, the columns, captions and
    // layout below aren't built again. Summaries that share a key must therefore share their
    // columns.
    if (reporting::Report *report = form.reportForKey(summary.key()))
        return *report;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QString format = summary.format();
    std::vector<reporting::ListColumn> listed{
        {u"Kod"_s, tr("Kód"), 18},
        {u"Nazev"_s, tr("Název"), 60},
        {u"Blok_ID"_s, tr("č. NS"), 14, {}, right},
        {u"BlokParent_ID"_s, tr("č.nadříz.NS"), 20, {}, right}};
    for (const centres::CentreSummary::Column &column : summary.columns()) {
        // Fields starting with "Radek" are treated as row captions: 16 wide, left-aligned and
        // without a number format. The other columns are figures, 30 wide, right-aligned and in
        // the summary's format.
        const bool caption = column.field.startsWith(u"Radek"_s);
        listed.push_back({column.field, tr(column.heading), caption ? 16.0 : 30.0,
                          caption ? QString() : format,
                          caption ? Qt::AlignLeft | Qt::AlignVCenter : right});
    }
    reporting::ListLayout::Options options;
    // The four fixed columns take 18 + 60 + 14 + 20 = 112 of the width before the first column of
    // the summary is added.
    options.orientation = QPageLayout::Landscape;
    // over() may be null, so tr() is called only when there is a text. The empty string makes
    // layoutOf leave the headings where they are.
    return form.registerReport(
        summary.key(),
        layoutOf(reporting::ListLayout::build(summary.key(), summary.caption(), listed, options),
                 summary.overColumns(), summary.over() ? tr(summary.over()) : QString(),
                 summary.below()));
}

void CostCentreSummaryPrint::printRows(reporting::ReportingServices &prints,
                                       reporting::Report &report, core::data::MemDataset &rows,
                                       const QString &caption)
{
    reporting::DatasetReportData data(rows);
    report.setData(&data);
    // The report stays registered after this call, while data lives on this stack frame. The guard
    // detaches it on every way out, an exception included, and being declared after data it runs
    // before data is destroyed.
    const auto release = qScopeGuard([&report] { report.setData(nullptr); });
    reporting::PrintJob job;
    job.report = &report;
    job.title = caption;
    prints.print(job);
}

void CostCentreSummaryPrint::registerMenuCommands(shell::Shell &shell, core::AppContext &context)
{
    const std::pair<const char16_t *, Measure> items[] = {
        {u"Sumrnnklady1", Measure::Costs},
        {u"Sumrnasy1", Measure::Times},
        {u"Vcasnostprevudrzby1", Measure::Timeliness},
    };
    // Each command keeps its own copy of measure but only a reference to the context, which must
    // outlive the registered commands.
    for (const auto &[item, measure] : items)
        shell.screens.addCommand(QString::fromUtf16(item), [&context, measure] {
            reporting::ReportingServices *prints = reporting::printsOf(context);
            if (!prints)
                return;
            const auto period = prints->choosePeriod(u"btnObecnyVyber"_s);
            // An empty period means the whole history, so it can't also tell that the dialog was
            // closed. pressed() does, and has to be asked after choosePeriod has returned.
            if (!prints->frmParamTisk().pressed())
                return;
            RollUpRequest request{measure, !period, {}, {}};
            if (period) {
                request.from = period->first;
                request.to = period->second;
            }
            // The open cost-centre screen shows the period it ran for.
            if (machines::CostCentreRollUpTab *tab = openRollUpTab()) {
                // Only brings the tab's widgets into line, as the run below takes its dates from
                // the request. Checking the range choice also enables both date edits through its
                // toggled connection. For the whole history the edits keep their old dates,
                // disabled.
                if (period) {
                    tab->rangeChoice()->setChecked(true);
                    tab->fromEdit()->setDate(request.from);
                    tab->toEdit()->setDate(request.to);
                } else {
                    tab->wholeHistoryChoice()->setChecked(true);
                }
            }
            // True skips the question about printing, but a run over the whole history is still
            // put to confirmed(). The dataset is the one the roll-up tab is built on, so an open
            // tab sees the refreshed figures.
            CostCentreSummaryPrint(context).run(
                request, true,
                ui::forms::dataModules(context).get<core::modules::TDM>().fftNaklStrediska);
        });
}

} // namespace costs
