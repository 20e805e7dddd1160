/*
 * Builds the period choice and the run menu of the roll-up tab and shows the costs stored for the
 * focused centre. A menu entry goes through its Sum method to runAndPrint, which turns the state
 * of the widgets into a request and hands it, with the tree's dataset, to CostCentreSummaryPrint.
 * No result comes back from that call: the figures shown are read from the dataset's current row,
 * again on each of its currentChanged and resetDone signals.
 */
#include "costs/forms/CostCentreRollUpTab.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "costs/forms/CostCentreSummaryPrint.h"
#include "machines/forms/TfrmNS.h"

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
    // Qt shows this text in place of the date while the edit stands at its minimum. It has to be a
    // blank, as an empty string would switch the special text off and 1900 would show.
    edit->setSpecialValueText(u" "_s);
    edit->setDate(noDate);
    return edit;
}

// Turns the empty edit into a null QDate: 1.1.1900 gives QDate(), 2.1.1900 is passed on as it is.
// The minimum itself can therefore never be a bound of the period.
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
    m_range = new QRadioButton(tr("od-do"), period);
    m_range->setObjectName(u"rbOdDo"_s);
    choice->addWidget(m_whole);
    choice->addWidget(m_range);
    auto *dates = new QFormLayout;
    m_from = dateEdit(u"DateEdit1"_s, period);
    m_to = dateEdit(u"DateEdit2"_s, period);
    dates->addRow(tr("od :"), m_from);
    dates->addRow(tr("do :"), m_to);
    choice->addLayout(dates);
    column->addWidget(period);
    // Connected before the setChecked below: the button starts unchecked, so that call emits
    // toggled(true) and disables both dates. Connected after it, the dates would start enabled
    // although "vše" is chosen.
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
    // The lambda drops the checked flag that triggered carries, so it can't land in zMenu. The
    // default false stands, and the run asks before it prints.
    connect(costs, &QAction::triggered, this, [this] { SumNaklady(); });
    QAction *times = menu->addAction(tr("Sumární časy"));
    times->setObjectName(u"SumarniCasy1"_s);
    connect(times, &QAction::triggered, this, [this] { SumCasy(); });
    QAction *timeliness = menu->addAction(tr("Včasnost provedení prev.údržby"));
    timeliness->setObjectName(u"SumarniVcasnost1"_s);
    connect(timeliness, &QAction::triggered, this, [this] { SumVcasnost(); });
    run->setMenu(menu);
    column->addWidget(run, 0, Qt::AlignLeft);

    auto *figures = new QFormLayout;
    m_total = new QLabel(this);
    m_total->setObjectName(u"CelkemNakladyCalc"_s);
    figures->addRow(tr("Celkem náklady :"), m_total);
    // Only marked for translation here, tr() in the loop translates them. Their order must match
    // the fields in showCentre, as both use the same index into m_amounts.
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
    // The dataset may already stand on a centre when the tab is built, and no signal would come
    // for it.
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

void CostCentreRollUpTab::SumVcasnost(bool zMenu)
{
    runAndPrint(RollUpRequest::Measure::Timeliness, zMenu);
}

void CostCentreRollUpTab::runAndPrint(RollUpRequest::Measure measure, bool zMenu)
{
    // Filled by position: measure, wholeHistory, from, to. The member stockIssues keeps its
    // default here because run() sets it.
    costs::CostCentreSummaryPrint(m_context).run(
        {measure, m_whole->isChecked(), dateOf(m_from), dateOf(m_to)}, zMenu, m_centres);
}

void CostCentreRollUpTab::showCentre()
{
    const bool any = m_centres.isActive() && !m_centres.isEmpty();
    m_header->setText(any ? m_centres[u"Kod"_s].asString() + u" - "_s
                              + m_centres[u"Nazev"_s].asString()
                          : QString());
    const QString fields[] = {u"SumaIntNaklady"_s, u"SumaExtNaklady"_s, u"SumaMatNaklady"_s,
                              u"SumaProstojNaklady"_s};
    // The total is added up from the four amounts shown: 100, 50, 25 and 0 give 175. With a closed
    // or empty dataset each amount is a default Money and the header is blank.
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
