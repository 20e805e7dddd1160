/*
 * Runs the maintenance plan window: a register list over the shared dataset fftPlan, with further
 * tabs that are built when first shown. Filters reach the plan through the shell's filter
 * services, and each change ends in afterFilter, which renews the totals and the caption that the
 * prints use. Row actions take the key of the current row and hand the work to PlanRowActions or
 * to another screen. The window is reused after closing, so showing it re-reads settings and
 * rights, and closing it puts the filter and footer back. While the list tab shows, a timer
 * refreshes the rows.
 */
#include "maintenance/forms/TfrmPlan.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/plan/forms/PlanRowRoles.h"
#include "machines/MachineRegisterDeclaration.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/FilterCaptions.h"
#include "maintenance/forms/PlanPrintMenus.h"
#include "maintenance/forms/calendar/PlanCalendarTab.h"
#include "maintenance/forms/calendar/TfrmSchedulerPlanPrac.h"
#include "maintenance/planview/calendar/StoredDay.h"
#include "maintenance/forms/PlanCalendarPage.h"
#include "maintenance/forms/PlanDetailForm.h"
#include "maintenance/forms/PlanMultiDayPage.h"
#include "maintenance/forms/PlanQuickMarksMenu.h"
#include "maintenance/forms/PlanSideTabs.h"
#include "core/requests/KindPickerRequest.h"
#include "maintenance/kinds/KindRegisterDeclaration.h"
#include "maintenance/planview/PlanListColours.h"
#include "maintenance/register/WorkerRecords.h"
#include "maintenance/planview/PlanListTotals.h"
#include "maintenance/planview/PlanViewDeclaration.h"
#include "maintenance/planview/ReportFromPlan.h"
#include "shell/Shell.h"
#include "ui/filters/FilterServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/PickListDelegate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/RegisterFilter.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QSettings>
#include <QTimer>

#include <utility>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

using planview::PlanQuickFilters;
using Item = PlanQuickFilters::Item;

// The order of these fields has to match PlanKey::values(), which gives machine, kind and PC. The
// same key is used to find a row in fftPlan and in fftPlanDetail.
const QString planKey = QStringLiteral("EvidCisloStroje;DruhUdrzby;PC");

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// "[n] Prijmeni Jmeno", as the worker filter asks and the prints show it.
QString workerCaption(core::AppContext &context, quint32 worker)
{
    // The name stays empty when the worker is not found or the query fails; the caption is then
    // made from the number and an empty name.
    QString name;
    core::data::runShowingErrors(&context.prompt, [&] {
        const auto row = context.connection.select(
            u"SELECT Prijmeni, Jmeno FROM Pracovnici WHERE OsobniCislo = ?"_s, {worker});
        if (row->next())
            name = row->value(0).toString() + u' ' + row->value(1).toString();
    });
    return maintenance::performed::WorkerRecords::Worker{worker, name}.caption();
}

// The plan's record filter with the whole plan as its list (the plan tab
// may have set it already, or gone and taken it back).
void filterPlan(shell::Shell &shell, core::data::TableDataset &plan, const QString &text)
{
    // Only an empty slot is filled, so a list that is already registered stays. The destructor
    // takes the plan out of the slot again.
    if (!shell.filters.lists.plan)
        shell.filters.lists.plan = &plan;
    shell.filters.OnFilterRecPlan(text);
}

// The declaration with the window's filter services: the user's text joined
// to the list's condition and his rights, the stored filter's name.
ui::kit::RegisterDeclaration declaration(core::AppContext &context, shell::Shell &shell)
{
    ui::kit::RegisterDeclaration d = planview::planViewDeclaration(tdm(context));
    // Text that comes through the register filter is joined to the "not skipped" condition here.
    // filterPlan itself passes its text on as given, so code that calls it directly has to include
    // that condition, as the constructor and pickPermitRows do.
    d.list.filter.recordFilter = [&shell, &plan = tdm(context).fftPlan](const QString &text) {
        filterPlan(shell, plan, planview::joinedToNotSkipped(text));
    };
    d.list.filter.storedName = [&shell] { return shell.storedFilterNames.name(u"Plan"_s); };
    return d;
}

// The quick-mark cell: "A" performed, "N" not performed or none, offered
// only on rows whose kind may be written off quickly (RZapDrUdr).
class QuickMarkDelegate : public ui::forms::PickListDelegate
{
public:
    QuickMarkDelegate(core::data::TableDataset &plan, QObject *parent)
        : PickListDelegate(plan.field(u"RZap"_s), {u"A"_s, u"N"_s}, parent)
        , m_plan(plan)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        // The permission belongs to the row and not to the column, so RZapDrUdr is read for the
        // row of the cell. Returning no editor makes Qt leave the cell closed.
        if (!m_plan.valueAt(index.row(), m_plan.field(u"RZapDrUdr"_s).index()).toBool())
            return nullptr;
        return PickListDelegate::createEditor(parent, option, index);
    }

private:
    core::data::TableDataset &m_plan;
};

} // namespace

// The base class is built from the declaration before a member of this class exists, which is why
// declaration() is a free function that works on the context and the shell alone.
TfrmPlan::TfrmPlan(core::AppContext &context, shell::Shell &shell,
                   core::services::DesktopOpener &opener, QWidget *owner)
    : RegisterWindow(declaration(context, shell), context, owner)
    , m_shell(shell)
    , m_shellAlive(&shell)
    , m_opener(opener)
    , m_actions(tdm(context), context.prompt)
{
    setObjectName(u"TfrmPlan"_s);
    setWindowTitle(tr("Plán údržeb / odstávek"));
    setMinimumSize(950, 554);
    // The same window object comes back after closing. What must be fresh at each opening
    // therefore belongs in showEvent, and what must not linger belongs in closeEvent.
    setKeptWhenClosed(true);
    core::data::TableDataset &plan = dm().fftPlan;
    // A caller that filtered and positioned the plan already (the plan tab)
    // keeps its row.
    core::data::runShowingErrors(&context.prompt, [&] {
        if (!plan.isActive())
            plan.open();
        if (!plan.isFiltered()) {
            filterPlan(m_shell, plan, planview::notSkipped);
            plan.setFiltered(true);
        }
    });
    buildList();
    // The kind's documents open with their tab; the detail and documents
    // pages are built when first shown.
    core::data::DataModules &modules = ui::forms::dataModules(context);
    // The documents follow the plan as a detail table: the index and the master field both go by
    // the kind, so moving to another plan row changes which documents are visible. Tying the
    // dataset to the documents tab leaves its opening to that tab.
    m_documents = &own(std::make_unique<core::data::TableDataset>(
        context.connection, *modules.context().tables(u"DokumentyUdr"_s), u"tblDokumentyUdr"_s));
    m_documents->setIndexName(u"byDruhUdr"_s);
    m_documents->setMaster(&plan, u"DruhUdrzby"_s);
    behaviour().addTabDatasets(planview::tabs::documents, {m_documents});

    connect(filter(), &ui::kit::RegisterFilter::lampChanged, this, [this] { publishFilter(); });
    // The filter dialog's combined machine and kind filter is the plan's
    // required condition; the calendar shows it at once.
    if (ui::filters::filterServicesOf(context))
        ui::filters::filterServicesOf(context)->planCalendarCondition = [this](const auto &) {
            // The calendar page is created when its tab is first shown, so the pointer is null
            // until then.
            if (m_calendar)
                m_calendar->reloadIfVisible();
        };

    m_timer = new QTimer(this);
    m_timer->setObjectName(u"TimerRefresh"_s);
    // The interval is one minute, given in milliseconds. The timer is not started here but when
    // the window or the list tab is shown.
    m_timer->setInterval(60'000);
    connect(m_timer, &QTimer::timeout, this, &TfrmPlan::TimerRefreshTimer);
    // The refresh runs only while the list shows.
    connect(tabs(), &QTabWidget::currentChanged, this, [this](int index) {
        QWidget *shown = tabs()->widget(index);
        // The page being left is told first, before the new page is built or loaded. On the first
        // change there is no former page, and m_shownPage is still null.
        if (m_shownPage && m_shownPage != shown)
            tabLeft(m_shownPage);
        m_shownPage = shown;
        tabShown(shown);
        if (shown == page(planview::tabs::detail) && !m_detailBuilt)
            buildDetail();
        if (shown == page(planview::tabs::documents) && !m_documentsBuilt)
            buildDocuments();
        dm().fftPlan.checkBrowseMode();
        if (tabs()->widget(index) == page(planview::tabs::list))
            m_timer->start();
        else
            m_timer->stop();
    });
}

TfrmPlan::~TfrmPlan()
{
    // The callback holds a pointer to this window, so it has to go before the window does; a later
    // filter change would otherwise call into a deleted object.
    if (ui::filters::filterServicesOf(context()))
        ui::filters::filterServicesOf(context())->planCalendarCondition = nullptr;
    // m_shell is a plain reference and can't tell whether the shell still exists, so m_shellAlive
    // is tested first. The slot is emptied only if it still points to this plan, which leaves
    // another list registered there alone.
    if (m_shellAlive && m_shell.filters.lists.plan == &dm().fftPlan)
        m_shell.filters.lists.plan = nullptr;
}

core::modules::TDM &TfrmPlan::dm() const
{
    return tdm(context());
}

void TfrmPlan::buildList()
{
    ui::forms::DatasetGrid *grid = masterGrid();
    // The button in these cells leads to SMDBGrid1EditButtonClick. A column that the list does not
    // contain is passed over.
    for (const QString &field : {u"DruhUdrzby"_s, u"PorHlas"_s})
        if (const int index = grid->columns().indexOfField(field); index >= 0)
            grid->columns()[index].ellipsisButton = true;
    // Read-only but for these; the changed date only with its right (readSettings).
    const QSet<QString> editable{u"JeFixObs"_s,   u"Message"_s, u"Interval"_s,   u"Popis40"_s,
                                 u"LabelColor"_s, u"Prior"_s,   u"ZodProfese"_s, u"RZap"_s,
                                 u"Partner"_s,    u"TypOpr1"_s, u"TypOpr2"_s,    u"TypOpr3"_s,
                                 u"TypOpr4"_s,    u"TypOpr5"_s, u"TypOpr6"_s,    u"DatumZmena"_s};
    for (ui::grid::GridColumn &column : grid->columns())
        column.designReadOnly = !editable.contains(column.fieldName);
    // The view does not take ownership of a delegate, so the grid is given as its parent and
    // deletes it.
    if (const int mark = grid->columnOf(u"RZap"_s); mark >= 0)
        grid->setItemDelegateForColumn(mark, new QuickMarkDelegate(dm().fftPlan, grid));
    grid->layout().options.indicator = true;
    grid->setFixedCols(1);
    grid->setWidthOfIndicator(25);
    grid->setFooterHeight(0); // until the user asks for the sums
    grid->applyLayout();
    // Answers for each painted cell, so it has to stay cheap: the kinds with documents come from a
    // set that readSettings filled once. Values are read by row number with valueAt, which leaves
    // the current row of the plan alone. A kind that has documents is shown bold and underlined.
    grid->setCellStyle([this, grid](int row, int column, int role) -> QVariant {
        if (role == Qt::FontRole) {
            const ui::grid::GridColumn *shown = grid->columnAt(column);
            QFont font;
            if (shown && shown->fieldName == u"DruhUdrzby"_s
                && m_kindsWithDocuments.contains(
                    dm().fftPlan.valueAt(row, dm().fftPlan.field(u"DruhUdrzby"_s).index())
                        .toString())) {
                font.setBold(true);
                font.setUnderline(true);
            }
            return font;
        }
        return machines::planRowRole(rowLook(row), role, grid->palette());
    });
    grid->setRowDecoration(
        [this](int row) { return machines::planRowPicture(dm().fftPlan, row, *style()); });
    // A double click has two meanings. While rows are being picked for another screen it presses
    // OK, otherwise it starts the write-off of the current row.
    connect(grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this] {
        if (m_selecting)
            m_selectOk->click();
        else
            btnZapsatClick();
    });
    connect(grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this, grid](int position) {
        if (const ui::grid::GridColumn *c = grid->columnAt(position))
            SMDBGrid1EditButtonClick(c->fieldName);
    });
    connect(grid, &ui::forms::TSMDBGrid::filterChanged, this, [this] { afterFilter(); });

    QHBoxLayout *row = listBarRow();
    m_quickButton = new QPushButton(this);
    m_quickButton->setObjectName(u"LMDButton33"_s);
    m_quickButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    auto *quick = new QMenu(m_quickButton);
    quick->setObjectName(u"PopupMenuFiltr"_s);
    const auto addQuick = [this](QMenu *menu, const QString &name, const QString &caption,
                                 Item item) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, item] { quickFilter(item); });
        return action;
    };
    addQuick(quick, u"Opravy"_s, tr("Opravy"), Item::Repairs);
    addQuick(quick, u"Prevence"_s, tr("Preventivní údržby"), Item::Preventive);
    addQuick(quick, u"Dnes"_s, tr("Dnes"), Item::Today);
    addQuick(quick, u"Zitra"_s, tr("Zítra"), Item::Tomorrow);
    QMenu *month = quick->addMenu(tr("Měsíc"));
    month->setObjectName(u"Mesic"_s);
    m_currentMonth = addQuick(month, u"AktMes"_s, {}, Item::CurrentMonth);
    m_nextMonth = addQuick(month, u"DalMes"_s, {}, Item::NextMonth);
    // The captions name actual months, and the window can stay alive past the end of one, so they
    // are worked out from the clock each time the submenu opens. That is why the two actions are
    // created with empty text.
    connect(month, &QMenu::aboutToShow, this, [this] {
        const PlanQuickFilters quick(context().clock.now().date(), m_shell.state.shortDateFormat);
        m_currentMonth->setText(quick.monthCaption(Item::CurrentMonth));
        m_nextMonth->setText(quick.monthCaption(Item::NextMonth));
    });
    m_quickButton->setMenu(quick);
    row->addWidget(m_quickButton);

    m_exceptions = new QPushButton(this);
    m_exceptions->setObjectName(u"LMDButton3"_s);
    m_exceptions->setToolTip(tr("Filtr dle kalendáře výjimek plánu"));
    m_exceptions->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    connect(m_exceptions, &QPushButton::clicked, this, &TfrmPlan::LMDButton3Click);
    row->addWidget(m_exceptions);

    m_writeOff = new QPushButton(tr("Zapsat údržbu"), this);
    m_writeOff->setObjectName(u"btnZapsat"_s);
    m_writeOff->setToolTip(tr("Zápis provedené údržby"));
    m_writeOff->setStyleSheet(u"color: green"_s);
    connect(m_writeOff, &QPushButton::clicked, this, &TfrmPlan::btnZapsatClick);
    row->addWidget(m_writeOff);

    m_card = new QPushButton(tr("Karta stroje"), this);
    m_card->setObjectName(u"LMDButton5"_s);
    m_card->setToolTip(tr("Odskok na kartu stroje"));
    connect(m_card, &QPushButton::clicked, this, &TfrmPlan::LMDButton5Click);
    row->addWidget(m_card);

    // "SOP/SMP" of the installations that keep their procedures with the kinds.
    m_sop = new QPushButton(tr("SOP/SMP"), this);
    m_sop->setObjectName(u"btnSolvanesop"_s);
    m_sop->setVisible(false);
    connect(m_sop, &QPushButton::clicked, this, &TfrmPlan::btnSolvanesopClick);
    row->addWidget(m_sop);

    auto *find = new QPushButton(tr("Najít"), this);
    find->setObjectName(u"btnNajit"_s);
    connect(find, &QPushButton::clicked, this, &TfrmPlan::findInList);
    auto *findKey = new QShortcut(QKeySequence::Find, grid);
    // The shortcut answers only while the grid itself has the focus, so the same keys stay free
    // for other controls of the window.
    findKey->setContext(Qt::WidgetShortcut);
    connect(findKey, &QShortcut::activated, this, &TfrmPlan::findInList);
    connect(grid, &ui::forms::TSMDBGrid::searchRequested, this, &TfrmPlan::findInList);
    row->addWidget(find);

    // The menus get a function instead of a text, so the filter description is the one valid at
    // the moment of printing.
    m_printMenus = new PlanPrintMenus(
        context(), m_shell, *grid, [this] { return FiltrPlanPopis(); }, this);
    row->addWidget(m_printMenus->printButton());
    row->addWidget(m_printMenus->exportButton());

    m_selectOk = new QPushButton(tr("OK"), this);
    m_selectOk->setObjectName(u"btnOK"_s);
    m_selectOk->setVisible(false);
    // Accepting ends the exec() in pickPermitRows, which then collects the ticked rows. The button
    // is visible in selection mode only.
    connect(m_selectOk, &QPushButton::clicked, this, &TfrmPlan::accept);
    row->addWidget(m_selectOk);
    buildRowMenu(*grid);
}

void TfrmPlan::buildRowMenu(ui::forms::DatasetGrid &grid)
{
    // The row menu's own items below the grid's.
    ui::forms::GridPopupMenu *menu = grid.popupMenu();
    menu->addSeparator();
    QAction *sums = menu->addAction(tr("Sum (ImplHodin, ImplMinut)"));
    sums->setObjectName(u"SumImplHodin"_s);
    connect(sums, &QAction::triggered, this, &TfrmPlan::showTotals);
    QAction *clearBar = menu->addAction(tr("Clear FilterBar"));
    clearBar->setObjectName(u"ClearFilterBar"_s);
    connect(clearBar, &QAction::triggered, &grid, &ui::forms::TSMDBGrid::ClearFilter);
    m_markPrinted = menu->addAction(tr("Označit (černě) vytisknuté prac.příkazy"));
    m_markPrinted->setObjectName(u"Oznacitvytisknute1"_s);
    m_markPrinted->setCheckable(true);
    connect(m_markPrinted, &QAction::triggered, this, [this] {
        // Once set it stays while the program runs.
        m_markPrinted->setEnabled(false);
        core::data::runShowingErrors(&context().prompt, [this] { dm().fftPlan.refresh(); });
    });
    // One installation's "Vytvořit hlášení" (Param.AdrKod among the
    // workstation's "Plan/NewReportInstallations").
    QAction *report = menu->addAction(tr("Vytvořit hlášení"));
    report->setObjectName(u"KerritvytvoritHlas"_s);
    connect(report, &QAction::triggered, this, &TfrmPlan::KerritvytvoritHlasClick);
    // Visibility and availability are decided at each opening of the menu, since the parameters,
    // the selection mode and the current row can all have changed since the last one.
    connect(menu, &QMenu::aboutToShow, this, [this, report] {
        report->setVisible(installationIn(u"Plan/NewReportInstallations"_s) && !m_selecting);
        report->setEnabled(planview::ReportFromPlan::offered(dm().fftPlan));
    });
    QAction *workers = menu->addAction(tr("Plánování pracovníků"));
    workers->setObjectName(u"PlanovaniPracovniku1"_s);
    connect(workers, &QAction::triggered, this, [this] {
        core::data::TableDataset &plan = dm().fftPlan;
        if (!plan.isActive() || plan.isEmpty())
            return;
        // The scheduler lives on the stack and runs modally. It gets the key and the day of the
        // current row before it starts, and is destroyed when it closes.
        forms::TfrmSchedulerPlanPrac scheduler(context(), m_shell, this);
        scheduler.setPlanItem(planview::PlanKey::of(plan),
                              planview::calendar::storedDay(plan[u"DatumP"_s].value()));
        scheduler.exec();
    });
    // The work permits' "Nový příkaz z plánu prevencí" on the current row.
    QAction *permit = menu->addAction(tr("Povolenka"));
    permit->setObjectName(u"Povolenka"_s);
    connect(permit, &QAction::triggered, this, &TfrmPlan::PovolenkaClick);
    connect(menu, &QMenu::aboutToShow, this, [this, permit] {
        permit->setEnabled(m_shell.screens.contains(planview::permitsFromPlanName));
    });
    QAction *job = menu->addAction(tr("Do zakázky"));
    job->setObjectName(u"Dozakzek1"_s);
    connect(job, &QAction::triggered, this, &TfrmPlan::Dozakzek1Click);
    m_quickMarks = new forms::PlanQuickMarksMenu(
        *this, context(), m_shell, m_actions, *menu,
        {.machineRegister = [this] { return machineRegister(); },
         .installationIn = [this](const QString &key) { return installationIn(key); },
         .locateRow = [this](const planview::PlanKey &row) { return locateRow(row); }});
    // These items disappear while rows are being picked. The report item is not among them,
    // because its own aboutToShow handler already checks m_selecting.
    m_rowItems = {m_markPrinted, permit, workers, job, m_quickMarks->menu()->menuAction()};
}

// Called from the tab change at most once, guarded by m_detailBuilt. The flag is set before the
// form is created, so a nested tab change can't build it a second time.
void TfrmPlan::buildDetail()
{
    m_detailBuilt = true;
    QWidget *page = this->page(planview::tabs::detail);
    page->layout()->addWidget(new forms::PlanDetailForm(dm().fftPlan, context().prompt, page));
}

void TfrmPlan::buildDocuments()
{
    m_documentsBuilt = true;
    QWidget *page = this->page(planview::tabs::documents);
    // The kind's documents are kept on the kinds register; here they open.
    page->layout()->addWidget(new ui::forms::DocumentsTab(context(), m_opener,
                                                          {.documents = *m_documents,
                                                           .master = dm().fftPlan,
                                                           .caption = tr("Druh údržby :"),
                                                           .nameField = u"DruhUdrzby"_s,
                                                           .ownerField = u"DruhUdrzby"_s,
                                                           .area = u"DrUdr"_s,
                                                           .readOnly = [] { return true; }},
                                                          page));
}

// Creates the content of a side tab on its first showing. The null test on each pointer keeps a
// second visit from adding another widget to the page, and pages not named here are left alone. It
// only builds; the loading is done by tabShown on each visit.
void TfrmPlan::buildSideTab(QWidget *page)
{
    if (page == this->page(planview::tabs::shutdowns) && !m_shutdowns) {
        m_shutdowns = new forms::PlanShutdownsTab(context(), page);
        page->layout()->addWidget(m_shutdowns);
    } else if (page == this->page(planview::tabs::personal) && !m_personal) {
        m_personal = new forms::PlanPersonalTab(
            context(),
            [this](const QString &machine, const QString &kind, int pc) {
                // The list is brought forward only when the row was found. The result goes back to
                // the personal tab, so it can tell a jump that succeeded from one that did not.
                bool found = false;
                core::data::runShowingErrors(&context().prompt, [&] {
                    found = locateRow({machine, kind, pc});
                });
                if (found)
                    showTab(planview::tabs::list);
                return found;
            },
            page);
        page->layout()->addWidget(m_personal);
    } else if (page == this->page(planview::tabs::multiDay) && !m_multiDay) {
        m_multiDay = new forms::PlanMultiDayPage(
            context(), m_shell, *page,
            {.hasRight = [this](const QString &right) { return hasRight(right); },
             .installationIn = [this](const QString &key) { return installationIn(key); }});
    }
}

forms::PlanCalendarTab *TfrmPlan::calendar() const
{
    return m_calendar ? m_calendar->tab() : nullptr;
}

QMenu *TfrmPlan::marksMenu() const
{
    return m_quickMarks ? m_quickMarks->menu() : nullptr;
}

forms::PlanMultiDayTab *TfrmPlan::multiDay() const
{
    return m_multiDay ? m_multiDay->tab() : nullptr;
}

// Runs at each tab change and keeps to an order: first the page is built, then a worker chosen in
// the calendar is dealt with, then the page loads its data. The reload calls below use the tab
// pointers without a test, which works because buildSideTab has just filled them.
void TfrmPlan::tabShown(QWidget *page)
{
    buildSideTab(page);
    // The worker is asked for only when the user arrives at the list and a calendar exists.
    // Without a waiting worker the optional is empty and no question appears; declining the
    // question leaves the filter as it was.
    const std::optional<quint32> calendarWorker =
        m_calendar && page == this->page(planview::tabs::list) ? m_calendar->takeWorker()
                                                               : std::nullopt;
    if (calendarWorker) {
        const quint32 worker = *calendarWorker;
        if (context().prompt.confirm(tr("Chcete vyfiltrovat plán pouze pro pracovníka:") + u"\r\n"_s
                                     + workerCaption(context(), worker) + u" ?"_s))
            FiltrPracovnika(worker);
    }
    if (page == this->page(planview::tabs::shutdowns))
        m_shutdowns->reload();
    else if (page == this->page(planview::tabs::personal))
        m_personal->TabSheet4Show();
    else if (page == this->page(planview::tabs::multiDay))
        m_multiDay->tab()->TabSheet7Show();
    if (page != this->page(planview::tabs::calendar))
        return;
    if (!m_calendar)
        m_calendar = new forms::PlanCalendarPage(
            context(), m_shell, m_actions, *page,
            {.hasRight = [this](const QString &right) { return hasRight(right); },
             .installationIn = [this](const QString &key) { return installationIn(key); },
             .machineRegister = [this] { return machineRegister(); }});
    // Called at each visit, not just after the page has been created, as the counterpart of left()
    // in tabLeft.
    m_calendar->shown();
}

void TfrmPlan::tabLeft(QWidget *page)
{
    if (page == this->page(planview::tabs::calendar) && m_calendar)
        m_calendar->left();
}

// Reads again what may have changed since the last showing: parameters, colours, rights and the
// kinds with documents. The parameters come first, because both the colours and installationIn are
// read from fftParam.
void TfrmPlan::readSettings()
{
    core::modules::TDM &m = dm();
    core::data::runShowingErrors(&context().prompt, [&] {
        if (m.fftParam.isActive())
            m.fftParam.refresh();
        else
            m.fftParam.open();
    });
    m_colours = machines::plan::PlanColourSettings::read(m.fftParam);
    // Two conditions have to hold: the user's right, and a plan that is not read-only for the
    // screens. This overrides the editable set of buildList for the changed date.
    m_changeDates = hasRight(u"ChangeCalPlan"_s) && !m.PlanReadOnlyForScreens;
    if (ui::forms::DatasetGrid *grid = masterGrid())
        if (const int index = grid->columns().indexOfField(u"DatumZmena"_s); index >= 0)
            grid->columns()[index].designReadOnly = !m_changeDates;
    // The set is emptied before the query, so a kind whose last document has gone loses its mark.
    // If the query fails, fewer kinds are marked and the list still works.
    m_kindsWithDocuments.clear();
    core::data::runShowingErrors(&context().prompt, [&] {
        const auto kinds =
            context().connection.select(u"SELECT DISTINCT DruhUdrzby FROM DokumentyUdr"_s);
        while (kinds->next())
            m_kindsWithDocuments.insert(kinds->value(0).toString());
    });
    const bool filters = hasRight(u"FiltrPlan"_s);
    if (QWidget *buttons = listFilterButtons())
        buttons->setEnabled(filters);
    m_exceptions->setEnabled(filters);
    m_card->setEnabled(hasRight(u"mniStroje"_s));
    // The machine plan tab's setting: one list of installations for both.
    m_sop->setVisible(installationIn(u"SopSmpInstallations"_s));
}

// Tells whether this installation's code is in a comma-separated setting. Blanks around either
// side are ignored: with AdrKod "B2 " and the setting "A1, B2" the second entry matches. The
// comparison is case-sensitive, and a missing parameter row or an empty code gives false, which
// keeps the optional features hidden.
bool TfrmPlan::installationIn(const QString &settingKey) const
{
    const core::modules::TDM &m = dm();
    const QString installation = m.fftParam.isActive() && !m.fftParam.isEmpty()
        ? m.fftParam[u"AdrKod"_s].asString().trimmed()
        : QString();
    if (installation.isEmpty())
        return false;
    for (const QString &code :
         context().registry.value(settingKey).toString().split(u',', Qt::SkipEmptyParts))
        if (code.trimmed() == installation)
            return true;
    return false;
}

bool TfrmPlan::hasRight(const QString &right) const
{
    // An administrator has every right and the role is not looked at. For others the rights of the
    // role are loaded at each call, so a change counts from the next question on. That is too
    // costly for code that runs per cell.
    const core::modules::TDM &m = dm();
    return m.loggedUserIsAdministrator()
        || core::login::RoleRights::load(context().connection, m.loggedUserRole()).right(right);
}

machines::plan::PlanRowLook TfrmPlan::rowLook(int row) const
{
    // The action is tested for null because the grid gets its cell style before buildRowMenu
    // creates the action. The clock is read at each call, so the look of a row follows the present
    // time without a reload.
    return planview::PlanListColours::look(planview::PlanListRow::at(dm().fftPlan, row), m_colours,
                                           context().clock.now(),
                                           m_markPrinted && m_markPrinted->isChecked());
}

void TfrmPlan::changeEvent(QEvent *event)
{
    RegisterWindow::changeEvent(event);
    // The event arrives when the window gains activation and also when it loses it; only the gain
    // is of interest.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Back from the register of performed maintenance, or from the failure
    // reports after a repair was asked for.
    if (m_multiDay)
        m_multiDay->backInFront();
    // While a day for a repair is set in the shell's state, each return to this window refreshes
    // the plan, so a newly planned repair appears without waiting for the timer. closeEvent resets
    // that day.
    if (ZaplanovaniOpravy()) {
        core::data::runShowingErrors(&context().prompt, [this] { dm().fftPlan.refresh(); });
        if (m_calendar)
            m_calendar->reloadIfVisible();
    }
}

std::optional<QDate> TfrmPlan::ZaplanovaniOpravy() const
{
    return m_shell.state.DatumPlanOpravy;
}

// The order counts: settings and rights are read before the list comes to the front, so it is
// drawn with the right colours and columns. The filter is published again at the end, because
// publishFilter writes an empty caption while the window is hidden.
void TfrmPlan::showEvent(QShowEvent *event)
{
    RegisterWindow::showEvent(event);
    readSettings();
    showTab(planview::tabs::list);
    // The day is kept so that the timer can notice midnight and move a date filter to the new day.
    m_stamp = context().clock.now().date();
    m_timer->start();
    afterFilter();
}

void TfrmPlan::closeEvent(QCloseEvent *event)
{
    RegisterWindow::closeEvent(event);
    // The base class may refuse the close. The window then stays in use, so its filter, totals and
    // timer must not be touched.
    if (!event->isAccepted())
        return;
    m_timer->stop();
    backToBaseFilter();
    if (ui::forms::DatasetGrid *grid = masterGrid()) {
        // The filter typed into the grid is separate from the plan's record filter, so both are
        // cleared. The next opening starts without either and without the footer.
        grid->ClearFilter();
        grid->setFooterHeight(0);
    }
    m_totalsShown = false;
    m_shell.state.DatumPlanOpravy.reset();
    if (reporting::printsOf(context()))
        reporting::printsOf(context())->filterCaptions().AktFiltrPlan.clear();
}

void TfrmPlan::backToBaseFilter()
{
    // The lamp stays as it was.
    core::data::runShowingErrors(&context().prompt, [this] {
        core::data::TableDataset &plan = dm().fftPlan;
        // The condition is put straight on the dataset, past the register filter object. The steps
        // go from options to text to switching on, so the new text is not used with the options of
        // an earlier filter.
        plan.setFilterOptions({});
        filterPlan(m_shell, plan, planview::notSkipped);
        plan.setFiltered(true);
    });
}

// Runs the window as a modal picker and returns the keys of the chosen rows. An empty optional
// covers three cases: the plan could not be prepared, the user cancelled, or there was no row to
// choose. A returned list therefore has at least one key. The row in standOn is made current if
// the filter lets it through, otherwise the first row is.
std::optional<QList<planview::PlanKey>>
TfrmPlan::pickPermitRows(const std::optional<planview::PlanKey> &standOn)
{
    // An open window is closed first, because exec() has to show it again as a modal dialog.
    // Closing also clears the user's filters before the picker's own condition is set.
    if (isVisible())
        close();
    core::data::TableDataset &plan = dm().fftPlan;
    const bool ready = core::data::runShowingErrors(&context().prompt, [&] {
        if (!plan.isActive())
            plan.open();
        plan.setFilterOptions({});
        filterPlan(
            m_shell, plan,
            u"(PorHlas IS NULL OR PorHlas = 0) AND (JeKzapisu = true) AND (JeVynech = false)"_s);
        plan.setFiltered(true);
        if (!standOn || !locateRow(*standOn))
            plan.first();
    });
    // Leaving here is possible without a cleanup of the ticks and buttons, because selection mode
    // has not been entered yet.
    if (!ready)
        return std::nullopt;
    setSelectionMode(true);
    const bool chosen = exec() == QDialog::Accepted;
    ui::forms::DatasetGrid *grid = masterGrid();
    QList<planview::PlanKey> rows;
    if (chosen) {
        // The three lists run in parallel: entry i of each belongs to the same ticked row. With
        // two rows ticked, machines[1], kinds[1] and pcs[1] make up the second key.
        const QStringList machines = grid->tickedValues(u"EvidCisloStroje"_s);
        const QStringList kinds = grid->tickedValues(u"DruhUdrzby"_s);
        const QStringList pcs = grid->tickedValues(u"PC"_s);
        for (qsizetype i = 0; i < machines.size(); ++i)
            rows.append({machines[i], kinds.value(i), pcs.value(i).toInt()});
        // OK without a single tick means the current row, so a user who wants one row need not
        // tick it.
        if (rows.isEmpty() && plan.isActive() && !plan.isEmpty())
            rows.append(planview::PlanKey::of(plan));
    }
    // The cleanup runs after OK and after cancel alike, since the same window later serves as the
    // normal plan. The keys were copied before, so clearing the ticks does not lose them.
    grid->SelectedRows().clear();
    setSelectionMode(false);
    backToBaseFilter();
    if (!chosen || rows.isEmpty())
        return std::nullopt;
    return rows;
}

// Takes the row by its key, so the caller need not keep the plan's cursor in place. The machine
// register's hooks are gathered for each write-off. The refresh follows only when the write-off
// has not failed, and brings its result into the list.
void TfrmPlan::writeOffRow(const planview::PlanKey &row)
{
    core::data::runShowingErrors(&context().prompt, [&] {
        const core::services::WaitCursor wait;
        m_actions.writeOff(row, machineRegister());
        dm().fftPlan.refresh();
    });
}

void TfrmPlan::PovolenkaClick()
{
    core::data::TableDataset &plan = dm().fftPlan;
    if (!m_shell.screens.contains(planview::permitsFromPlanName))
        return;
    // Without a current row the text stays empty and the permits screen opens without one.
    // Otherwise machine, kind and PC are joined by tabs in this order: M12, a tab, Mazání, a tab,
    // 3.
    QString row;
    if (plan.isActive() && !plan.isEmpty()) {
        const planview::PlanKey key = planview::PlanKey::of(plan);
        row = key.machine + u'\t' + key.kind + u'\t' + QString::number(key.pc);
    }
    m_shell.screens.open(planview::permitsFromPlanName, row);
}

// Switches between the normal plan and the picking of rows. In selection mode the filter and
// action buttons and the row menu's own items are hidden, OK appears, and rows can be ticked. Both
// directions have to set the same things, because the window is reused.
void TfrmPlan::setSelectionMode(bool selecting)
{
    m_selecting = selecting;
    for (QWidget *button : std::initializer_list<QWidget *>{listFilterButtons(), m_exceptions,
                                                            m_quickButton, m_card, m_writeOff})
        if (button)
            button->setVisible(!selecting);
    m_selectOk->setVisible(selecting);
    for (QAction *item : m_rowItems)
        item->setVisible(!selecting);
    ui::forms::DatasetGrid *grid = masterGrid();
    grid->setTickable(selecting);
    grid->setWidthOfIndicator(selecting ? 45 : 25);
    if (selecting)
        showTab(planview::tabs::list);
}

// The argument decides the mode. The selection argument turns picking on, a plan key turns it off
// and moves to that row, and anything else only turns it off.
void TfrmPlan::opened(const core::ScreenCall &call)
{
    RegisterWindow::opened(call);
    setSelectionMode(call.argument == selectionArgument);
    const std::optional<planview::PlanKey> row = planview::PlanKey::fromArgument(call.argument);
    if (!row)
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        // A filter of the user's that hides the row goes; the rights stay.
        if (!locateRow(*row) && filter() && filter()->lit()) {
            // The filter is dropped only after a first search has failed and only if one is lit,
            // so a visible row does not cost the user his filter. The second search then runs on
            // the wider list.
            filter()->drop(dm().loggedUserIsAdministrator());
            locateRow(*row);
        }
    });
}

bool TfrmPlan::locateRow(const planview::PlanKey &key)
{
    // Only rows that the current filter lets through can be expected here, so false may also mean
    // that the row is hidden. Callers decide whether to loosen the filter.
    return dm().fftPlan.locate(planKey, key.values());
}

// Gives the text that the prints show for the filter, or an empty one while no filter is lit.
QString TfrmPlan::FiltrPlanPopis() const
{
    if (!filter() || !filter()->lit())
        return {};
    // The remembered quick filter counts only if it is still the one in force. When the user has
    // set another filter since, the texts differ and the filter's own text is shown instead of an
    // outdated description.
    if (!m_quickFilter.isEmpty() && filter()->userFilter() == m_quickFilter)
        return m_quickDescription;
    return filter()->text();
}

// Has to follow each change of the filter. The totals are worked out again only if the user has
// asked for them, since they depend on the rows that show.
void TfrmPlan::afterFilter()
{
    if (m_totalsShown)
        showTotals();
    publishFilter();
}

void TfrmPlan::publishFilter()
{
    // The prints join the list's filter while the view has one.
    if (reporting::printsOf(context()))
        reporting::printsOf(context())->filterCaptions().AktFiltrPlan =
            isVisible() ? FiltrPlanPopis() : QString();
}

// Works out the sum of the hours for the plan and opens the footer, which is hidden at height
// zero. From then on m_totalsShown makes afterFilter repeat this until the window is closed. If
// the sum fails, the error is shown and the footer opens with the value it had.
void TfrmPlan::showTotals()
{
    ui::forms::DatasetGrid *grid = masterGrid();
    core::data::runShowingErrors(&context().prompt, [&] {
        const QVariant hours = planview::PlanListTotals::implHours(dm().fftPlan);
        if (const int index = grid->columns().indexOfField(u"ImplHodin"_s); index >= 0)
            grid->columns()[index].footerValue = hours;
    });
    grid->setFooterHeight(23);
    grid->InvalidateFooter();
    m_totalsShown = true;
}

void TfrmPlan::quickFilter(Item item)
{
    const core::services::WaitCursor wait;
    const PlanQuickFilters quick(context().clock.now().date(), m_shell.state.shortDateFormat);
    core::data::runShowingErrors(&context().prompt, [&] {
        core::data::TableDataset &plan = dm().fftPlan;
        if (PlanQuickFilters::isDate(item)) {
            // The options are copied, changed in one flag and set back, so the other options stay
            // as they are. This comes before the text, which then takes effect under the right
            // options.
            core::data::FilterOptions options = plan.filterOptions();
            options.sqlWhere = false;
            plan.setFilterOptions(options);
        }
        // Text and description are stored before the filter is applied. Applying it can change the
        // lamp, and that signal already publishes the caption through FiltrPlanPopis, which
        // compares against m_quickFilter.
        m_quickFilter = quick.filterText(item);
        m_quickDescription = quick.description(item);
        filter()->applyText(m_quickFilter);
    });
    afterFilter();
}

// Shows only the worker's rows. The condition is an object and not a text, so the caption made by
// workerCaption is given with it for display.
void TfrmPlan::FiltrPracovnika(quint32 worker)
{
    const core::services::WaitCursor wait;
    core::data::runShowingErrors(&context().prompt, [&] {
        // Forgetting the quick filter keeps FiltrPlanPopis from describing the worker filter by an
        // older quick description.
        m_quickFilter.clear();
        filter()->applyCondition(
            std::make_shared<performed::WorkerRecords>(context().connection, worker,
                                                       performed::WorkerRecords::Rows::Plan),
            workerCaption(context(), worker));
    });
    afterFilter();
}

// Filters the plan by the exception calendar. The marks are written through the connection first,
// the refresh then brings them into the loaded rows, and only after that can the filter text
// select by them. Changing this order would filter by old marks.
void TfrmPlan::LMDButton3Click()
{
    const core::services::WaitCursor wait;
    if (ui::forms::DatasetGrid *grid = masterGrid())
        grid->ClearFilter();
    core::data::runShowingErrors(&context().prompt, [this] {
        planview::ExceptionDaysFilter::mark(context().connection);
        dm().fftPlan.refresh();
        m_quickFilter.clear();
        filter()->applyText(planview::ExceptionDaysFilter::filter);
    });
    afterFilter();
}

// Refreshes the list once a minute and moves a date filter on when the day has changed.
void TfrmPlan::TimerRefreshTimer()
{
    core::data::TableDataset &plan = dm().fftPlan;
    // A refresh in the middle of an edit would disturb the user's entry, so this tick is skipped
    // and the next one tries again.
    if (!plan.isActive() || plan.isEditing())
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        const QDate today = context().clock.now().date();
        // If "Dnes" was chosen on a Monday and the window stays open, the first tick on Tuesday
        // finds a day other than m_stamp, and rolledOver returns the same filter for Tuesday. For
        // a filter it can't move it returns nothing, and the text stays.
        if (today != m_stamp && filter() && filter()->lit()) {
            if (const auto rolled = PlanQuickFilters::rolledOver(
                    filter()->userFilter(), m_stamp, today, m_shell.state.shortDateFormat)) {
                // The comparison has to be made before applyText replaces the user's text.
                // Carrying the new text over to m_quickFilter keeps the quick filter's description
                // attached to it.
                const bool wasQuick = filter()->userFilter() == m_quickFilter;
                m_stamp = today;
                filter()->applyText(*rolled);
                if (wasQuick)
                    m_quickFilter = *rolled;
            }
        }
        plan.refresh();
    });
}

bool TfrmPlan::machineRegisterMade()
{
    // The test for the name comes first, so creation is attempted only for a registered screen. A
    // true result means that the register exists and can be jumped to.
    return m_shell.screens.contains(machines::machineRegisterName)
        && m_shell.screens.create(machines::machineRegisterName);
}

// Bundles what the row actions need from the machine register, so that they do not have to know
// the screens. Without a register the hooks come back empty, and the user of the struct has to
// expect that. The lambdas hold references to the screen registry and to fftStroje but not to this
// window.
planview::PlanRowActions::MachineRegister TfrmPlan::machineRegister()
{
    planview::PlanRowActions::MachineRegister hooks;
    if (!machineRegisterMade())
        return hooks;
    const core::ScreenRegistry &screens = m_shell.screens;
    const core::Jump::Reach made = core::Jump::Reach::Made;
    hooks.dropFilter = [&screens, made](const QString &machine) {
        // The jump is a named variable because it also carries the answer back: filterDropped is
        // read from it after the call.
        core::Jump jump{.key = machine, .reach = made, .dropFilter = true};
        screens.jump(machines::machineRegisterName, jump);
        return jump.filterDropped;
    };
    core::data::TableDataset &machines = dm().fftStroje;
    // The number passed in is ignored. The machine is taken from the current row of fftStroje at
    // the time of the call, so the caller must have placed that dataset first.
    hooks.selectInTree = [&screens, &machines, made](qint64) {
        screens.jump(machines::machineRegisterName,
                     {.key = machines[u"EvidCislo"_s].value(), .reach = made});
    };
    // Entered is reported only if the write-off screen exists and its opening returns true. A
    // missing screen and a false result both count as Nothing.
    hooks.writeOff = [&screens](const machines::plan::WriteOffRequest &request) {
        return screens.contains(machines::machinePlanWriteOffName)
                && screens.open(machines::machinePlanWriteOffName, request.toArgument())
            ? machines::plan::WriteOffGate::Outcome::Entered
            : machines::plan::WriteOffGate::Outcome::Nothing;
    };
    hooks.showPlanTab = [&screens] {
        screens.jump(machines::machineRegisterName,
                     {.tab = machines::MachineTabs::Plan, .asMenuItem = true});
    };
    return hooks;
}

void TfrmPlan::btnZapsatClick()
{
    core::data::TableDataset &plan = dm().fftPlan;
    if (plan.isActive() && !plan.isEmpty())
        writeOffRow(planview::PlanKey::of(plan));
}

void TfrmPlan::LMDButton5Click()
{
    core::data::TableDataset &plan = dm().fftPlan;
    // The right is asked for again although the button is disabled without it, because the
    // button's state dates from the last showing of the window.
    if (!plan.isActive() || plan.isEmpty() || !hasRight(u"mniStroje"_s))
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        m_actions.machineCard(planview::PlanKey::of(plan), machineRegister());
    });
}

// Opens the field's screen for the current plan row through the machine register's plan tab. That
// screen works from the rows current in fftStroje and fftPlanDetail, so both have to be placed
// first.
void TfrmPlan::SMDBGrid1EditButtonClick(const QString &field)
{
    core::data::TableDataset &plan = dm().fftPlan;
    if (!plan.isActive() || plan.isEmpty())
        return;
    // The machine register's plan tab opens the kind and the report of the
    // row it stands on.
    core::data::runShowingErrors(&context().prompt, [&] {
        const planview::PlanKey row = planview::PlanKey::of(plan);
        if (!machineRegisterMade() || !m_shell.screens.contains(machines::machinePlanFieldName))
            return;
        core::modules::TDM &m = dm();
        if (!m.fftStroje.isActive())
            m.fftStroje.open();
        // The machine is found before its plan rows are searched. If the plan row is not found in
        // the detail dataset, nothing opens, so the screen can't come up for a different row.
        m.fftStroje.locate(u"EvidCislo"_s, {row.machine}, {.caseInsensitive = true});
        if (!m.fftPlanDetail.isActive())
            m.fftPlanDetail.open();
        if (m.fftPlanDetail.locate(planKey, row.values()))
            m_shell.screens.open(machines::machinePlanFieldName, field);
    });
}

void TfrmPlan::btnSolvanesopClick()
{
    core::data::TableDataset &plan = dm().fftPlan;
    // Besides a current row this needs the kinds register among the screens; without either the
    // click has no effect.
    if (!plan.isActive() || plan.isEmpty() || !m_shell.screens.contains(u"TfrmStupneUdrzby"_s))
        return;
    // The row's kind on its documents; a row without a kind stands on none.
    core::requests::KindPickerRequest request;
    request.current = plan[u"DruhUdrzby"_s].asString();
    request.typeReadOnly = true;
    request.hideCopy = true;
    request.tab = maintenance::kinds::KindTabs::Documents;
    core::data::runShowingErrors(&context().prompt, [&] {
        m_shell.screens.open(u"TfrmStupneUdrzby"_s, request.toArgument());
    });
}

void TfrmPlan::findInList()
{
    // The start of the value in the column the user stands in, from the
    // first row.
    ui::forms::GridFindDialog::run(*masterGrid(), context().prompt, this,
                                   ui::kit::GridFind::Match::Start);
}

// Goes to the job whose number stands in the row's Message text. The job screen gets no argument:
// it is the shared dataset fftZakH, placed on the job beforehand, that carries the choice.
void TfrmPlan::Dozakzek1Click()
{
    core::data::TableDataset &plan = dm().fftPlan;
    if (!plan.isActive() || plan.isEmpty())
        return;
    // Here a missing right is explained to the user instead of being passed over in silence, as
    // LMDButton5Click does.
    if (!hasRight(u"mniZakazky"_s)) {
        context().prompt.message(tr("Nemáte přiděleno právo : Zakázky") + u"\n\r"_s
                                     + tr("Požádejte správce programu o přidělení práva."),
                                 core::Prompt::Icon::Warning);
        return;
    }
    core::data::runShowingErrors(&context().prompt, [&] {
        const int number = planview::PlanRowActions::jobNumber(plan[u"Message"_s].asString());
        core::data::TableDataset &jobs =
            ui::forms::dataModules(context()).get<core::modules::TDMzak>().fftZakH;
        // An already open dataset is read again, so a job added in the meantime can be found.
        if (jobs.isActive())
            jobs.refresh();
        else
            jobs.open();
        // Zero stands for a text without a job number and is tested first, which spares the
        // search. The search in turn has to succeed before the screen is looked up, and each of
        // the three failures ends in the same message.
        if (number == 0 || !jobs.locate(u"CisZak"_s, {number})
            || !m_shell.screens.contains(u"TfrmZakazky"_s)) {
            context().prompt.message(tr("Žádná navigace do zakázek!"));
            return;
        }
        m_shell.screens.open(u"TfrmZakazky"_s);
    });
}

void TfrmPlan::KerritvytvoritHlasClick()
{
    core::data::TableDataset &plan = dm().fftPlan;
    // The menu item is already disabled when no report is offered; the test is repeated for calls
    // that do not come from the menu.
    if (!planview::ReportFromPlan::offered(plan))
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        // The key is taken before the report is created, so the row can be found again after the
        // refresh.
        const planview::PlanKey row = planview::PlanKey::of(plan);
        plan.checkBrowseMode();
        if (planview::ReportFromPlan::create(ui::forms::dataModules(context()), context().prompt,
                                             row, dm().fftUISall[u"JMENOUIS"_s].asString(),
                                             context().clock.now())
            > 0) {
            // A result of zero or less leaves the list as it is. Otherwise the plan is read again
            // to show the change, and the cursor goes back to the row the user was on.
            plan.refresh();
            locateRow(row);
        }
    });
}

} // namespace maintenance
