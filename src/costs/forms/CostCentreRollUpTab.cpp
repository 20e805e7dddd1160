#include "costs/forms/CostCentreRollUpTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/forms/TfrmNS.h"
#include "reporting/forms/ReportingServices.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using costs::centres::RollUpRequest;

namespace machines {

namespace {

// The empty date: the edit shows nothing at its minimum.
const QDate noDate(1900, 1, 1);

QDateEdit *dateEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QDateEdit(parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->setMinimumDate(noDate);
    edit->setSpecialValueText(u" "_s);
    edit->setDate(noDate);
    return edit;
}

QDate dateOf(const QDateEdit *edit)
{
    return edit->date() == noDate ? QDate() : edit->date();
}

} // namespace

CostCentreRollUpTab::CostCentreRollUpTab(core::AppContext &context,
                                         core::data::TableDataset &centres, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_centres(centres)
{
    setObjectName(TfrmNS::rollUpsTab);
    auto *column = new QVBoxLayout(this);
    m_header = new QLabel(this);
    m_header->setObjectName(u"lblNS"_s);
    column->addWidget(m_header);

    auto *period = new QGroupBox(tr("Období"), this);
    period->setObjectName(u"rgVyberObdobi"_s);
    auto *choice = new QVBoxLayout(period);
    m_whole = new QRadioButton(tr("vše"), period);
    m_whole->setObjectName(u"rbVse"_s);
    auto *range = new QRadioButton(tr("od-do"), period);
    range->setObjectName(u"rbOdDo"_s);
    choice->addWidget(m_whole);
    choice->addWidget(range);
    auto *dates = new QFormLayout;
    m_from = dateEdit(u"DateEdit1"_s, period);
    m_to = dateEdit(u"DateEdit2"_s, period);
    dates->addRow(tr("od :"), m_from);
    dates->addRow(tr("do :"), m_to);
    choice->addLayout(dates);
    column->addWidget(period);
    connect(m_whole, &QRadioButton::toggled, this, [this](bool whole) {
        m_from->setEnabled(!whole);
        m_to->setEnabled(!whole);
    });
    m_whole->setChecked(true);

    auto *run = new QToolButton(this);
    run->setObjectName(u"btnPrepocet"_s);
    run->setText(tr("Přepočet + Tisk"));
    run->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(run);
    QAction *costs = menu->addAction(tr("Sumární náklady"));
    costs->setObjectName(u"SumarniNaklady1"_s);
    connect(costs, &QAction::triggered, this, [this] { SumNaklady(); });
    QAction *times = menu->addAction(tr("Sumární časy"));
    times->setObjectName(u"SumarniCasy1"_s);
    connect(times, &QAction::triggered, this, [this] { SumCasy(); });
    run->setMenu(menu);
    column->addWidget(run, 0, Qt::AlignLeft);

    auto *figures = new QFormLayout;
    m_total = new QLabel(this);
    m_total->setObjectName(u"CelkemNakladyCalc"_s);
    figures->addRow(tr("Celkem náklady :"), m_total);
    const char *captions[] = {QT_TR_NOOP("interní"), QT_TR_NOOP("externí"),
                              QT_TR_NOOP("materiálové"), QT_TR_NOOP("prostoje")};
    for (int i = 0; i < 4; ++i) {
        m_amounts[i] = new QLabel(this);
        figures->addRow(tr(captions[i]), m_amounts[i]);
    }
    column->addLayout(figures);
    column->addStretch(1);
    connect(&m_centres, &core::data::Dataset::currentChanged, this,
            &CostCentreRollUpTab::showCentre);
    connect(&m_centres, &core::data::Dataset::resetDone, this, &CostCentreRollUpTab::showCentre);
    showCentre();
}

void CostCentreRollUpTab::SumNaklady(bool zMenu)
{
    runAndPrint(RollUpRequest::Measure::Costs, zMenu);
}

void CostCentreRollUpTab::SumCasy(bool zMenu)
{
    runAndPrint(RollUpRequest::Measure::Times, zMenu);
}

void CostCentreRollUpTab::runAndPrint(RollUpRequest::Measure measure, bool zMenu)
{
    RollUpRequest request{measure, m_whole->isChecked(), dateOf(m_from), dateOf(m_to)};
    request.stockIssues = core::modules::tdm2::installationRule(
        m_context.modules->get<core::modules::TDM>(), u"CostCentreStockIssuesInstallation"_s);
    const QVariant focused =
        m_centres.isActive() && !m_centres.isEmpty() ? m_centres[u"Blok_ID"_s].value() : QVariant();
    costs::centres::CostCentreRollUps rollUps(m_context.connection, m_context.prompt);
    if (!rollUps.confirmed(request))
        return;
    std::optional<costs::centres::RollUpRun> run;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::services::WaitCursor wait;
        run = rollUps.compute(request);
    });
    // The tree shows what was stored, on the centre it stood on.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_centres.isActive())
            return;
        m_centres.refresh();
        if (!focused.isNull())
            m_centres.locate(u"Blok_ID"_s, {focused});
    });
    if (!run)
        return;
    const bool costs = measure == RollUpRequest::Measure::Costs;
    if (zMenu
        || m_context.prompt.confirm(
            costs ? tr("Chcete vytisknout sestavu sumárních nákladů středisek?")
                  : tr("Chcete vytisknout sestavu časů na střediska?")))
        print(*run);
}

void CostCentreRollUpTab::print(const costs::centres::RollUpRun &run)
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return;
    using core::schema::FieldType;
    const bool costs = run.request.measure == RollUpRequest::Measure::Costs;
    core::data::MemDataset rows(u"NaklStrediskaRun"_s);
    rows.declareField(u"Kod"_s, FieldType::String, 10);
    rows.declareField(u"Nazev"_s, FieldType::String, 140);
    const int measures = costs ? 4 : 6;
    for (int i = 0; i < measures; ++i) {
        rows.declareField(u"Own%1"_s.arg(i), costs ? FieldType::Currency : FieldType::Float);
        rows.declareField(u"Sum%1"_s.arg(i), costs ? FieldType::Currency : FieldType::Float);
    }
    core::data::runShowingErrors(&m_context.prompt, [&] {
        rows.open();
        for (const costs::centres::CentreTotals &centre : run.centres) {
            rows.append();
            rows[u"Kod"_s] = centre.code;
            rows[u"Nazev"_s] = centre.unassigned
                ? tr("nepřiřazeno")
                : QString(QString(2 * centre.level, u' ') + centre.name);
            for (int i = 0; i < measures; ++i) {
                if (costs) {
                    rows[u"Own%1"_s.arg(i)].setValue(centre.ownCosts[i]);
                    rows[u"Sum%1"_s.arg(i)].setValue(centre.rolledCosts[i]);
                } else {
                    rows[u"Own%1"_s.arg(i)] = centre.ownTimes[i];
                    rows[u"Sum%1"_s.arg(i)] = centre.rolledTimes[i];
                }
            }
            rows.post();
        }
        rows.first();
        const char *costTitles[] = {QT_TR_NOOP("interní"), QT_TR_NOOP("externí"),
                                    QT_TR_NOOP("materiálové"), QT_TR_NOOP("prostoje")};
        const char *timeTitles[] = {QT_TR_NOOP("údržby skut."),   QT_TR_NOOP("opravy skut."),
                                    QT_TR_NOOP("prostoje skut."), QT_TR_NOOP("údržby plán"),
                                    QT_TR_NOOP("opravy plán"),    QT_TR_NOOP("prostoje plán")};
        std::vector<reporting::ListColumn> columns{{u"Kod"_s, tr("Kód"), 18},
                                                   {u"Nazev"_s, tr("Název"), 45}};
        const double width = costs ? 27 : 18;
        for (int i = 0; i < measures; ++i) {
            const QString title = tr(costs ? costTitles[i] : timeTitles[i]);
            const QString format = costs ? u"#,##0.00"_s : u"0.00"_s;
            const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
            columns.push_back({u"Own%1"_s.arg(i), title, width, format, right});
            columns.push_back({u"Sum%1"_s.arg(i), tr("celkem"), width, format, right});
        }
        QString caption = costs ? tr("Sumární náklady středisek") : tr("Sumární časy středisek");
        if (run.totalled && !run.request.wholeHistory)
            caption += u' ' + tr("od :") + u' ' + run.request.from.toString(u"d.M.yyyy"_s) + u' '
                + tr("do :") + u' ' + run.request.to.toString(u"d.M.yyyy"_s);
        reporting::ListLayout::Options options;
        options.orientation = QPageLayout::Landscape;
        prints->printList(rows, costs ? u"rNSsumN"_s : u"rNSsumC"_s, caption, columns, options);
    });
}

void CostCentreRollUpTab::showCentre()
{
    const bool any = m_centres.isActive() && !m_centres.isEmpty();
    m_header->setText(any ? m_centres[u"Kod"_s].asString() + u" - "_s
                              + m_centres[u"Nazev"_s].asString()
                          : QString());
    const QString fields[] = {u"SumaIntNaklady"_s, u"SumaExtNaklady"_s, u"SumaMatNaklady"_s,
                              u"SumaProstojNaklady"_s};
    core::services::Money total;
    for (int i = 0; i < 4; ++i) {
        const core::services::Money amount =
            any ? m_centres[fields[i]].asMoney() : core::services::Money();
        total += amount;
        m_amounts[i]->setText(amount.toString());
    }
    m_total->setText(total.toString());
}

} // namespace machines
