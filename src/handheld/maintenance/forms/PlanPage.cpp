/*
 * Builds the widgets of the plan page: a filter row above four sub-tabs with grids, notes and
 * buttons. It reads no data and connects no signals. PlanScreen reaches the widgets through the
 * accessors, binds the lists to the grids and shows or hides the filter row and two of the
 * buttons. The first three tabs start without a caption and get theirs from
 * PlanScreen::showCaptions.
 */
#include "handheld/maintenance/forms/PlanPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

// A grid for showing rows only: a tap selects one whole row and no cell can be edited. The parent
// given here is just the first one, as adding the grid to a tab moves it there.
QTableView *planGrid(const QString &name, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setObjectName(name);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setDefaultSectionSize(35);
    return view;
}

} // namespace

// Members are initialised in the order the header declares them, so m_filterPanel must stay
// declared before m_filter, which takes it as its parent.
PlanPage::PlanPage(QWidget *parent)
    : QWidget(parent)
    , m_tabs(new QTabWidget(this))
    , m_filterPanel(new QWidget(this))
    , m_filter(new QComboBox(m_filterPanel))
    , m_plan(planGrid(u"GridPlan"_s, this))
    , m_personal(planGrid(u"GridOsobniPlan"_s, this))
    , m_multiDay(planGrid(u"GridVicedenni"_s, this))
    , m_documents(planGrid(u"GridDokPlan"_s, this))
    , m_memo(new QTextEdit(this))
    , m_write(new QPushButton(tr("ZAPSAT ÚDRŽBU"), this))
    , m_pick(new QPushButton(tr("VYBRAT"), this))
    , m_workers(new QPushButton(u"…"_s, this))
    , m_multiDayWorkers(planGrid(u"GridVicedenniPrac"_s, this))
    , m_multiDayNote(new QTextEdit(this))
    , m_multiDayWrite(new QPushButton(tr("ZAPSAT ÚDRŽBU"), this))
    , m_planNavigator(new ListNavigator(u"BindNavigator5"_s, this))
    , m_personalNavigator(new ListNavigator(u"BindNavigator6"_s, this))
    , m_multiDayNavigator(new ListNavigator(u"BindNavigator13"_s, this))
    , m_multiDayWorkersNavigator(new ListNavigator(u"BindNavigator14"_s, this))
{
    setObjectName(u"TabPlan"_s);
    m_tabs->setObjectName(u"TabControlPlan"_s);
    m_filterPanel->setObjectName(u"PanelFiltrPlan"_s);
    m_filter->setObjectName(u"ComboBoxFiltrPlan"_s);
    m_memo->setObjectName(u"MemoTMSPopisUdrzbyPlan"_s);
    m_memo->setReadOnly(true);
    m_write->setObjectName(u"btnZapisUdrzbuPlan"_s);
    m_pick->setObjectName(u"btnVyberPlan"_s);
    // Hidden until PlanScreen::setPicking swaps it with m_write; the two share one place in the
    // tab.
    m_pick->hide();
    m_workers->setObjectName(u"btnPlanPrac"_s);

    // The label and the list sit in a panel of their own, so that hiding the panel removes both.
    auto *filterRow = new QHBoxLayout(m_filterPanel);
    filterRow->setContentsMargins(0, 0, 0, 0);
    filterRow->addWidget(new QLabel(tr("Filtr:"), m_filterPanel));
    filterRow->addWidget(m_filter, 1);

    auto *planTab = new QWidget(m_tabs);
    planTab->setObjectName(u"Tab_Plan"_s);
    auto *plan = new QVBoxLayout(planTab);
    plan->addWidget(m_plan, 3);
    auto *caption = new QHBoxLayout;
    caption->addWidget(new QLabel(tr("Popis"), planTab));
    caption->addWidget(m_workers);
    caption->addStretch();
    plan->addLayout(caption);
    plan->addWidget(m_memo, 1);
    plan->addWidget(m_write);
    plan->addWidget(m_pick);
    plan->addWidget(m_planNavigator);
    auto *personalTab = new QWidget(m_tabs);
    personalTab->setObjectName(u"Tab_OsobniPlan"_s);
    auto *personal = new QVBoxLayout(personalTab);
    personal->addWidget(m_personal);
    personal->addWidget(m_personalNavigator);
    auto *multiDayTab = new QWidget(m_tabs);
    multiDayTab->setObjectName(u"Tab_vicedenni"_s);
    m_multiDayNote->setObjectName(u"VicedenniPoznamka"_s);
    m_multiDayNote->setReadOnly(true);
    m_multiDayWrite->setObjectName(u"btnZapsatVicedenni"_s);
    m_multiDayWrite->setStyleSheet(u"color: #006400;"_s);
    auto *multiDay = new QVBoxLayout(multiDayTab);
    // Spare height is shared 3 : 2 : 1 between the records, their workers and the note, so 600
    // spare pixels give about 300, 200 and 100.
    multiDay->addWidget(m_multiDay, 3);
    multiDay->addWidget(m_multiDayNavigator);
    m_multiDayWorkers->verticalHeader()->setDefaultSectionSize(25);
    multiDay->addWidget(m_multiDayWorkers, 2);
    multiDay->addWidget(m_multiDayWorkersNavigator);
    multiDay->addWidget(new QLabel(tr("Popis"), multiDayTab));
    multiDay->addWidget(m_multiDayNote, 1);
    multiDay->addWidget(m_multiDayWrite);
    // The order of these calls gives the tab indexes 0 to 3, which PlanScreen addresses through
    // PlanPage::Tab. A tab added or moved here needs the same change in the enum.
    m_tabs->addTab(planTab, QString());
    m_tabs->addTab(personalTab, QString());
    m_tabs->addTab(multiDayTab, QString());
    m_tabs->addTab(m_documents, tr("Dokumenty"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_filterPanel);
    layout->addWidget(m_tabs, 1);
}

} // namespace handheld::maintenance
