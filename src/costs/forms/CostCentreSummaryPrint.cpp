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
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/services/forms/WaitCursor.h"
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
#include <QLocale>
#include <QRadioButton>

#include <QScopeGuard>

#include <algorithm>
#include <optional>
#include <tuple>

using namespace Qt::StringLiterals;
using costs::centres::RollUpRequest;

namespace costs {

namespace {

// The share of the performed ones, "0.00 %" without any.
QString share(int count, int performed)
{
    const double percent = performed > 0 ? 100.0 * count / performed : 0.0;
    return QLocale().toString(percent, 'f', 2) + u" %"_s;
}

// The roll-up tab this area gives the cost-centre screen, while that screen
// is open.
machines::CostCentreRollUpTab *openRollUpTab()
{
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
        for (reporting::ReportElement &e : layout.pageHeader.elements)
            if (e.name.startsWith(u"lblSloupec_"_s))
                headings.push_back(&e);
        if (overColumns.second < headings.size()) {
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
                reporting::ReportElement lower = *upper;
                lower.name = u"fld"_s + under;
                lower.field = under;
                lower.rect.translate(0, upper->rect.height());
                layout.detail.elements.push_back(lower);
            }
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
    request.stockIssues = core::modules::tdm2::installationRule(
        m_context.modules->get<core::modules::TDM>(), u"CostCentreStockIssuesInstallation"_s);
    const QVariant focused =
        tree.isActive() && !tree.isEmpty() ? tree[u"Blok_ID"_s].value() : QVariant();
    centres::CostCentreRollUps rollUps(m_context.connection, m_context.prompt);
    if (!rollUps.confirmed(request))
        return;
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

void CostCentreSummaryPrint::print(const centres::RollUpRun &run)
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return;
    using core::schema::FieldType;
    const Measure measure = run.request.measure;
    const bool costs = measure == Measure::Costs;
    const bool timeliness = measure == Measure::Timeliness;
    // A column of the line per centre and, for the times and the timeliness,
    // the field under it on the centre's second line.
    struct Column
    {
        QString field;
        const char *heading;
        QString below;
    };
    std::vector<Column> columns;
    const char *over = nullptr; // the caption over the measure's columns
    // The columns under it: from the first to the last of the measure's,
    // after the four of the centre.
    std::pair<std::size_t, std::size_t> overColumns{4, 8};
    if (costs) {
        over = QT_TR_NOOP("Náklady");
        columns = {{u"Interni"_s, QT_TR_NOOP("Interní"), {}},
                   {u"Externi"_s, QT_TR_NOOP("Externí"), {}},
                   {u"Materialove"_s, QT_TR_NOOP("Materiálové"), {}},
                   {u"Prostoje"_s, QT_TR_NOOP("Prostoje"), {}},
                   {u"Celkem"_s, QT_TR_NOOP("Celkem"), {}}};
    } else if (timeliness) {
        columns = {{u"Radek1"_s, "", u"Radek2"_s},
                   {u"Pocet1"_s, QT_TR_NOOP("v plán.den"), u"Podil1"_s},
                   {u"Pocet2"_s, QT_TR_NOOP("v toleranci"), u"Podil2"_s},
                   {u"Pocet3"_s, QT_TR_NOOP("po toleranci"), u"Podil3"_s},
                   {u"Pocet0"_s, QT_TR_NOOP("Počet údržeb"), {}}};
    } else {
        over = QT_TR_NOOP("trvání(hod)");
        overColumns = {5, 7}; // maintenance, repair and their total
        columns = {{u"Radek1"_s, "", u"Radek2"_s},
                   {u"PlanUdr"_s, QT_TR_NOOP("údržba"), u"RealUdr"_s},
                   {u"PlanOpr"_s, QT_TR_NOOP("oprava"), u"RealOpr"_s},
                   {u"PlanCelkem"_s, QT_TR_NOOP("Celkem"), u"RealCelkem"_s},
                   {u"PlanProstoj"_s, QT_TR_NOOP("Prostoj celkem (hod)"), u"RealProstoj"_s}};
    }

    core::data::MemDataset rows(u"NaklS"_s);
    rows.declareField(u"Level"_s, FieldType::Integer);
    rows.declareField(u"Kod"_s, FieldType::String, 10);
    rows.declareField(u"Nazev"_s, FieldType::String, 140);
    rows.declareField(u"Blok_ID"_s, FieldType::Integer);
    rows.declareField(u"BlokParent_ID"_s, FieldType::Integer);
    const auto declare = [&](const QString &name) {
        if (name.startsWith(u"Radek"_s) || name.startsWith(u"Podil"_s))
            rows.declareField(name, FieldType::String, 20);
        else
            rows.declareField(name,
                              costs            ? FieldType::Currency
                                  : timeliness ? FieldType::Integer
                                               : FieldType::Float);
    };
    for (const Column &column : columns) {
        declare(column.field);
        if (!column.below.isEmpty())
            declare(column.below);
    }
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The numbers of the centres and of their parents.
        QHash<QString, std::pair<QVariant, QVariant>> numbers;
        auto tree =
            m_context.connection.select(u"SELECT Kod, Blok_ID, BlokParent_ID FROM NaklStrediska"_s);
        while (tree->next())
            numbers.insert(tree->value(0).toString(), {tree->value(1), tree->value(2)});
        // By depth, then code; codes no centre has at the end.
        std::vector<const centres::CentreTotals *> order;
        for (const centres::CentreTotals &centre : run.centres)
            order.push_back(&centre);
        std::stable_sort(order.begin(), order.end(), [](const auto *a, const auto *b) {
            return std::tuple(a->unassigned, a->level, a->code)
                < std::tuple(b->unassigned, b->level, b->code);
        });
        rows.open();
        for (const centres::CentreTotals *centre : order) {
            rows.append();
            rows[u"Kod"_s] = centre->code;
            if (centre->unassigned) {
                rows[u"Nazev"_s] = tr("nepřiřazeno");
            } else {
                rows[u"Level"_s] = centre->level;
                rows[u"Nazev"_s] = centre->name;
                const auto number = numbers.value(centre->code);
                rows[u"Blok_ID"_s] = number.first;
                rows[u"BlokParent_ID"_s] = number.second;
            }
            if (costs) {
                core::services::Money total;
                const char16_t *fields[] = {u"Interni", u"Externi", u"Materialove", u"Prostoje"};
                for (int i = 0; i < 4; ++i) {
                    rows[QString::fromUtf16(fields[i])].setValue(centre->rolledCosts[i]);
                    total += centre->rolledCosts[i];
                }
                rows[u"Celkem"_s].setValue(total);
            } else if (timeliness) {
                rows[u"Radek1"_s] = tr("Celkem");
                rows[u"Radek2"_s] = u"%"_s;
                for (int i = 0; i < 4; ++i)
                    rows[u"Pocet%1"_s.arg(i)] = centre->rolledCounts[i];
                for (int i = 1; i < 4; ++i)
                    rows[u"Podil%1"_s.arg(i)] =
                        share(centre->rolledCounts[i], centre->rolledCounts[0]);
            } else {
                // Real maintenance, repair, downtime, then the planned ones;
                // the downtime stays out of the total.
                const auto &t = centre->rolledTimes;
                rows[u"Radek1"_s] = tr("Plán :");
                rows[u"Radek2"_s] = tr("Skut. :");
                rows[u"PlanUdr"_s] = t[3];
                rows[u"PlanOpr"_s] = t[4];
                rows[u"PlanCelkem"_s] = t[3] + t[4];
                rows[u"PlanProstoj"_s] = t[5];
                rows[u"RealUdr"_s] = t[0];
                rows[u"RealOpr"_s] = t[1];
                rows[u"RealCelkem"_s] = t[0] + t[1];
                rows[u"RealProstoj"_s] = t[2];
            }
            rows.post();
        }
        rows.first();

        const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
        const QString format = costs ? u"#,##0.00"_s : timeliness ? QString() : u"0.00"_s;
        std::vector<reporting::ListColumn> listed{
            {u"Kod"_s, tr("Kód"), 18},
            {u"Nazev"_s, tr("Název"), 60},
            {u"Blok_ID"_s, tr("č. NS"), 14, {}, right},
            {u"BlokParent_ID"_s, tr("č.nadříz.NS"), 20, {}, right}};
        for (const Column &column : columns) {
            const bool caption = column.field.startsWith(u"Radek"_s);
            listed.push_back({column.field, tr(column.heading), caption ? 16.0 : 30.0,
                              caption ? QString() : format,
                              caption ? Qt::AlignLeft | Qt::AlignVCenter : right});
        }
        QString caption = costs ? tr("Nákladová střediska - sumární náklady")
            : timeliness        ? tr("Nákladová střediska - včasnost provedení prev.údržby")
                                : tr("Nákladová střediska - sumární časy");
        if (run.totalled && !run.request.wholeHistory)
            caption += u' ' + tr("od :") + u' ' + run.request.from.toString(u"d.M.yyyy"_s) + u' '
                + tr("do :") + u' ' + run.request.to.toString(u"d.M.yyyy"_s);
        reporting::ListLayout::Options options;
        options.orientation = QPageLayout::Landscape;
        const QString key = costs ? u"rNSsumN"_s : timeliness ? u"rNSsumU"_s : u"rNSsumC"_s;
        reporting::TfrmTisky &form = prints->frmTisky();
        reporting::Report *report = form.reportForKey(key);
        if (!report) {
            std::vector<std::pair<QString, QString>> below;
            for (const Column &column : columns)
                if (!column.below.isEmpty())
                    below.push_back({column.field, column.below});
            report = &form.registerReport(
                key,
                layoutOf(reporting::ListLayout::build(key, caption, listed, options), overColumns,
                         over ? tr(over) : QString(), below));
        }
        reporting::DatasetReportData data(rows);
        report->setData(&data);
        const auto release = qScopeGuard([report] { report->setData(nullptr); });
        reporting::PrintJob job;
        job.report = report;
        job.title = caption;
        prints->print(job);
    });
}

void CostCentreSummaryPrint::registerMenuCommands(shell::Shell &shell, core::AppContext &context)
{
    const std::pair<const char16_t *, Measure> items[] = {
        {u"Sumrnnklady1", Measure::Costs},
        {u"Sumrnasy1", Measure::Times},
        {u"Vcasnostprevudrzby1", Measure::Timeliness},
    };
    for (const auto &[item, measure] : items)
        shell.screens.addCommand(QString::fromUtf16(item), [&context, measure] {
            reporting::ReportingServices *prints = reporting::printsOf(context);
            if (!prints)
                return;
            const auto period = prints->choosePeriod(u"btnObecnyVyber"_s);
            if (!prints->frmParamTisk().pressed())
                return;
            RollUpRequest request{measure, !period, {}, {}};
            if (period) {
                request.from = period->first;
                request.to = period->second;
            }
            // The open cost-centre screen shows the period it ran for.
            if (machines::CostCentreRollUpTab *tab = openRollUpTab()) {
                if (period) {
                    tab->rangeChoice()->setChecked(true);
                    tab->fromEdit()->setDate(request.from);
                    tab->toEdit()->setDate(request.to);
                } else {
                    tab->wholeHistoryChoice()->setChecked(true);
                }
            }
            CostCentreSummaryPrint(context).run(
                request, true,
                ui::forms::dataModules(context).get<core::modules::TDM>().fftNaklStrediska);
        });
}

} // namespace costs
