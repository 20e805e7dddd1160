#include "costs/forms/CostCentreSummaryPrint.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/services/forms/WaitCursor.h"
#include "costs/forms/CostCentreRollUpTab.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/ParamTisk.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QApplication>
#include <QDateEdit>
#include <QLocale>
#include <QRadioButton>

#include <optional>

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
    core::data::MemDataset rows(u"NaklStrediskaRun"_s);
    rows.declareField(u"Kod"_s, FieldType::String, 10);
    rows.declareField(u"Nazev"_s, FieldType::String, 140);
    const int measures = costs ? 4 : 6;
    if (timeliness) {
        for (int i = 0; i < 4; ++i)
            rows.declareField(u"Pocet%1"_s.arg(i), FieldType::Integer);
        for (int i = 1; i < 4; ++i)
            rows.declareField(u"Podil%1"_s.arg(i), FieldType::String, 20);
    } else {
        for (int i = 0; i < measures; ++i) {
            rows.declareField(u"Own%1"_s.arg(i), costs ? FieldType::Currency : FieldType::Float);
            rows.declareField(u"Sum%1"_s.arg(i), costs ? FieldType::Currency : FieldType::Float);
        }
    }
    core::data::runShowingErrors(&m_context.prompt, [&] {
        rows.open();
        for (const centres::CentreTotals &centre : run.centres) {
            rows.append();
            rows[u"Kod"_s] = centre.code;
            rows[u"Nazev"_s] = centre.unassigned
                ? tr("nepřiřazeno")
                : QString(QString(2 * centre.level, u' ') + centre.name);
            if (timeliness) {
                for (int i = 0; i < 4; ++i)
                    rows[u"Pocet%1"_s.arg(i)] = centre.rolledCounts[i];
                for (int i = 1; i < 4; ++i)
                    rows[u"Podil%1"_s.arg(i)] =
                        share(centre.rolledCounts[i], centre.rolledCounts[0]);
            } else {
                for (int i = 0; i < measures; ++i) {
                    if (costs) {
                        rows[u"Own%1"_s.arg(i)].setValue(centre.ownCosts[i]);
                        rows[u"Sum%1"_s.arg(i)].setValue(centre.rolledCosts[i]);
                    } else {
                        rows[u"Own%1"_s.arg(i)] = centre.ownTimes[i];
                        rows[u"Sum%1"_s.arg(i)] = centre.rolledTimes[i];
                    }
                }
            }
            rows.post();
        }
        rows.first();
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
        std::vector<reporting::ListColumn> columns{{u"Kod"_s, tr("Kód"), 18},
                                                   {u"Nazev"_s, tr("Název"), 45}};
        if (timeliness) {
            const char *counts[] = {QT_TR_NOOP("v plán.den"), QT_TR_NOOP("v toleranci"),
                                    QT_TR_NOOP("po toleranci")};
            for (int i = 1; i < 4; ++i) {
                columns.push_back({u"Pocet%1"_s.arg(i), tr(counts[i - 1]), 24, {}, right});
                columns.push_back({u"Podil%1"_s.arg(i), u"%"_s, 24, {}, right});
            }
            columns.push_back({u"Pocet0"_s, tr("Počet údržeb"), 26, {}, right});
        } else {
            const char *costTitles[] = {QT_TR_NOOP("interní"), QT_TR_NOOP("externí"),
                                        QT_TR_NOOP("materiálové"), QT_TR_NOOP("prostoje")};
            const char *timeTitles[] = {QT_TR_NOOP("údržby skut."),   QT_TR_NOOP("opravy skut."),
                                        QT_TR_NOOP("prostoje skut."), QT_TR_NOOP("údržby plán"),
                                        QT_TR_NOOP("opravy plán"),    QT_TR_NOOP("prostoje plán")};
            const double width = costs ? 27 : 18;
            for (int i = 0; i < measures; ++i) {
                const QString title = tr(costs ? costTitles[i] : timeTitles[i]);
                const QString format = costs ? u"#,##0.00"_s : u"0.00"_s;
                columns.push_back({u"Own%1"_s.arg(i), title, width, format, right});
                columns.push_back({u"Sum%1"_s.arg(i), tr("celkem"), width, format, right});
            }
        }
        QString caption = costs ? tr("Sumární náklady středisek")
            : timeliness        ? tr("Nákladová střediska - včasnost provedení prev.údržby")
                                : tr("Sumární časy středisek");
        if (run.totalled && !run.request.wholeHistory)
            caption += u' ' + tr("od :") + u' ' + run.request.from.toString(u"d.M.yyyy"_s) + u' '
                + tr("do :") + u' ' + run.request.to.toString(u"d.M.yyyy"_s);
        reporting::ListLayout::Options options;
        options.orientation = QPageLayout::Landscape;
        const QString key = costs ? u"rNSsumN"_s : timeliness ? u"rNSsumU"_s : u"rNSsumC"_s;
        prints->printList(rows, key, caption, columns, options);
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
