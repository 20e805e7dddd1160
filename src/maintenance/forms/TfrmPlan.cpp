#include "maintenance/forms/TfrmPlan.h"

#include "maintenance/forms/TfrmUdrzby.h"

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
#include "core/requests/WorkerPickerRequest.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/plan/forms/PlanRowRoles.h"
#include "machines/MachineRegisterDeclaration.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/FilterCaptions.h"
#include "maintenance/forms/PlanPrintMenus.h"
#include "maintenance/plan/forms/PlanPrints.h"
#include "maintenance/forms/calendar/PlanCalendarTab.h"
#include "maintenance/forms/calendar/PlanCalendarView.h"
#include "maintenance/forms/calendar/TfrmSchedulerPlanPrac.h"
#include "maintenance/planview/calendar/StoredDay.h"
#include "maintenance/forms/PlanSideTabs.h"
#include "core/data/ReadOnlyMode.h"
#include "core/filter/LiteralReader.h"
#include "core/login/UserFlags.h"
#include "core/requests/KindPickerRequest.h"
#include "maintenance/kinds/KindRegisterDeclaration.h"
#include "maintenance/planview/PlanListColours.h"
#include "maintenance/register/WorkerRecords.h"
#include "maintenance/planview/PlanListTotals.h"
#include "maintenance/planview/PlanViewDeclaration.h"
#include "maintenance/planview/QuickMarks.h"
#include "maintenance/planview/ReportFromPlan.h"
#include "shell/Shell.h"
#include "ui/filters/FilterServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/PickListDelegate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/RegisterFilter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <utility>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

using planview::PlanQuickFilters;
using Item = PlanQuickFilters::Item;

constexpr const char *trContext = "maintenance::TfrmPlan";
const QString planKey = QStringLiteral("EvidCisloStroje;DruhUdrzby;PC");

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// "[n] Prijmeni Jmeno", as the worker filter asks and the prints show it.
QString workerCaption(core::AppContext &context, quint32 worker)
{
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
    if (!shell.filters.lists.plan)
        shell.filters.lists.plan = &plan;
    shell.filters.OnFilterRecPlan(text);
}

// The declaration with the window's filter services: the user's text joined
// to the list's condition and his rights, the stored filter's name.
ui::kit::RegisterDeclaration declaration(core::AppContext &context, shell::Shell &shell)
{
    ui::kit::RegisterDeclaration d = planview::planViewDeclaration(tdm(context));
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
        if (!m_plan.valueAt(index.row(), m_plan.field(u"RZapDrUdr"_s).index()).toBool())
            return nullptr;
        return PickListDelegate::createEditor(parent, option, index);
    }

private:
    core::data::TableDataset &m_plan;
};

// The detail tab's fields.
const std::vector<ui::forms::FieldForm::Entry> detailFields = {
    {u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Evidenční číslo")},
    {u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Název")},
    {u"DruhUdrzby"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Druh údržby")},
    {u"AutomotiveTyp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Automotive typ")},
    {u"BodOdstavky"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Bod odstávky")},
    {u"BodOdstavkyNazevLookUp"_s, nullptr},
    {u"DatumP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Plán.datum")},
    {u"DatumZmena"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Změn.datum")},
    {u"DatumPuv"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Pův.datum")},
    {u"calcDen"_s, nullptr},
    {u"DatumStart"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Start")},
    {u"DatumFinish"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Finish")},
    {u"Message"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Zpráva")},
    {u"TypUdr"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Typ údržby")},
    {u"Stupen"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Stupeň")},
    {u"PorHlas"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Poř.hlášení")},
    {u"PripojenK"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Připojen k")},
    {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Zod.osoba")},
    {u"JmenoZodOsobyLookUp"_s, nullptr},
    {u"PrijmeniZodOsobyLookUp"_s, nullptr},
    {u"Prostoj"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Prostoj")},
    {u"Utvar"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Útvar")},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Umístění")},
    {u"UmisteniNazevLookUp"_s, nullptr},
    {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Nákl.středisko")},
    {u"PlanStavDg"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "PlanStavDG")},
    {u"TolerDg"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "TolerDG")},
    {u"PorPoh"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Poř.pohybu")},
    {u"RidU"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Řídicí údaj")},
    {u"Diagnostika"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Diagnostika")},
    {u"PeriodaDg"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Perioda diagnostiky")},
    {u"DnuNaPerDg"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Dnů na periodu diagnostiky")},
    {u"ImplHodin"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Trvání")},
    {u"Interval"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Interval")},
    {u"PC"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "PC:")},
    {u"calcDniDo"_s, nullptr},
    {u"Prior"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Prior")},
    {u"JeNastroj"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Nástroj?")},
    {u"JeDoSouhrnPP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Do souhrnu PP?")},
    {u"JeFixObs"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "JeFixObsah")},
};

// The detail shows the row; only its message is edited there.
const QString detailEditable = QStringLiteral("Message");

} // namespace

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
            if (m_calendar && m_calendar->isVisible())
                m_calendar->reload();
        };

    m_timer = new QTimer(this);
    m_timer->setObjectName(u"TimerRefresh"_s);
    m_timer->setInterval(60'000);
    connect(m_timer, &QTimer::timeout, this, &TfrmPlan::TimerRefreshTimer);
    // The refresh runs only while the list shows.
    connect(tabs(), &QTabWidget::currentChanged, this, [this](int index) {
        QWidget *shown = tabs()->widget(index);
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
    if (ui::filters::filterServicesOf(context()))
        ui::filters::filterServicesOf(context())->planCalendarCondition = nullptr;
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
    if (const int mark = grid->columnOf(u"RZap"_s); mark >= 0)
        grid->setItemDelegateForColumn(mark, new QuickMarkDelegate(dm().fftPlan, grid));
    grid->layout().options.indicator = true;
    grid->setFixedCols(1);
    grid->setWidthOfIndicator(25);
    grid->setFooterHeight(0); // until the user asks for the sums
    grid->applyLayout();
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
    findKey->setContext(Qt::WidgetShortcut);
    connect(findKey, &QShortcut::activated, this, &TfrmPlan::findInList);
    connect(grid, &ui::forms::TSMDBGrid::searchRequested, this, &TfrmPlan::findInList);
    row->addWidget(find);

    m_printMenus = new PlanPrintMenus(
        context(), m_shell, *grid, [this] { return FiltrPlanPopis(); }, this);
    row->addWidget(m_printMenus->printButton());
    row->addWidget(m_printMenus->exportButton());

    m_selectOk = new QPushButton(tr("OK"), this);
    m_selectOk->setObjectName(u"btnOK"_s);
    m_selectOk->setVisible(false);
    connect(m_selectOk, &QPushButton::clicked, this, &TfrmPlan::accept);
    row->addWidget(m_selectOk);

    // The row menu's own items below the grid's.
    ui::forms::GridPopupMenu *menu = grid->popupMenu();
    menu->addSeparator();
    QAction *sums = menu->addAction(tr("Sum (ImplHodin, ImplMinut)"));
    sums->setObjectName(u"SumImplHodin"_s);
    connect(sums, &QAction::triggered, this, &TfrmPlan::showTotals);
    QAction *clearBar = menu->addAction(tr("Clear FilterBar"));
    clearBar->setObjectName(u"ClearFilterBar"_s);
    connect(clearBar, &QAction::triggered, grid, &ui::forms::TSMDBGrid::ClearFilter);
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
    m_marksMenu = menu->addMenu(tr("Hromadný rychlý zápis"));
    m_marksMenu->setObjectName(u"Hromadnrychlzpis1"_s);
    const auto addMark = [this](const QString &name, const QString &caption, auto handler) {
        QAction *action = m_marksMenu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    m_markItems = {
        addMark(u"OznacitA"_s, tr("Označit vše vybrané jako provedené rychlým zápisem (A) "),
                [this] { markAll(u"A"_s); }),
        addMark(u"OznacitN"_s, tr("Označit vše vybrané jako neprovedené rychlým zápisem  (N) "),
                [this] { markAll(u"N"_s); }),
        addMark(u"ZrusitMoje"_s, tr("Zrušit u vybraných moje označení rychlého zápisu"),
                [this] { cancelMyMarks(); }),
    };
    addMark(u"Hromadnzpis1"_s, tr("Hromadný zápis"), [this] { Hromadnzpis1Click(); });
    m_rowItems = {m_markPrinted, permit, workers, job, m_marksMenu->menuAction()};
    // Marking the listed rows needs a filter in force.
    connect(m_marksMenu, &QMenu::aboutToShow, this, [this] {
        const bool lit = filter() && filter()->lit();
        for (QAction *item : m_markItems)
            item->setEnabled(lit);
    });
}

void TfrmPlan::buildDetail()
{
    m_detailBuilt = true;
    QWidget *page = this->page(planview::tabs::detail);
    auto *form =
        new ui::forms::FieldForm(dm().fftPlan, detailFields, trContext, context().prompt, page);
    for (const auto &entry : detailFields)
        if (ui::forms::FieldEditor *editor = form->editor(entry.field))
            editor->setEnabled(entry.field == detailEditable);
    page->layout()->addWidget(form);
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

void TfrmPlan::buildCalendar()
{
    QWidget *page = this->page(planview::tabs::calendar);
    forms::PlanCalendarTab::Hooks hooks;
    hooks.hasRight = [this](const QString &right) { return hasRight(right); };
    hooks.readOnly = [this] { return dm().loggedUserReadOnly() || dm().PlanReadOnlyForScreens; };
    hooks.writeOff = [this](const planview::PlanKey &key) {
        core::data::runShowingErrors(&context().prompt, [&] {
            const core::services::WaitCursor wait;
            m_actions.writeOff(key, machineRegister());
            dm().fftPlan.refresh();
        });
    };
    hooks.machineCard = [this](const planview::PlanKey &key) {
        core::data::runShowingErrors(&context().prompt, [&] {
            dm().fftPlan.checkBrowseMode();
            m_actions.machineCard(key, machineRegister());
        });
    };
    hooks.printWorkOrder = [this](const planview::PlanKey &key) { printWorkOrder(key); };
    hooks.planRepair = [this](QDate day) {
        m_shell.state.DatumPlanOpravy = day;
        m_shell.screens.openMenuItem(u"Hlen1"_s);
    };
    hooks.chooseWorkers = [this] {
        std::vector<planview::calendar::CalendarWorkers::Worker> chosen;
        if (!m_shell.screens.contains(u"TfrmCisPrac"_s))
            return chosen;
        QStringList numbers;
        core::data::runShowingErrors(&context().prompt, [&] {
            core::requests::WorkerPickerRequest request;
            request.filter = core::requests::WorkerPickerRequest::Filter::Rights;
            request.text = u"(JeNeaktivni=False)"_s;
            m_shell.screens.open(u"TfrmCisPrac"_s, request.toArgument(), &numbers);
        });
        for (const QString &text : std::as_const(numbers)) {
            const quint32 number = text.toUInt();
            chosen.push_back(
                {number,
                 context()
                     .connection
                     .scalar(u"SELECT KodProfs FROM Pracovnici WHERE OsobniCislo = ?"_s, {number})
                     .toString()
                     .trimmed()});
        }
        return chosen;
    };
    hooks.markOwnerConnected = [this] {
        return m_shell.planRecalculation.ownerConnected
            && m_shell.planRecalculation.ownerConnected();
    };
    hooks.listChanged = [this] {
        core::data::runShowingErrors(&context().prompt, [this] { dm().fftPlan.refresh(); });
    };
    hooks.captions = [this] {
        using Captions = planview::calendar::CalendarItems::Captions;
        if (installationIn(u"Plan/CalendarParentCaptionInstallations"_s))
            return Captions::ParentMachine;
        if (installationIn(u"Plan/CalendarReportCaptionInstallations"_s))
            return Captions::Report;
        return Captions::Stored;
    };
    m_calendar = new forms::PlanCalendarTab(context(), dm().fftPlan, std::move(hooks), page);
    page->layout()->addWidget(m_calendar);
}

void TfrmPlan::buildSideTab(QWidget *page)
{
    if (page == this->page(planview::tabs::shutdowns) && !m_shutdowns) {
        m_shutdowns = new forms::PlanShutdownsTab(context(), page);
        page->layout()->addWidget(m_shutdowns);
    } else if (page == this->page(planview::tabs::personal) && !m_personal) {
        m_personal = new forms::PlanPersonalTab(
            context(),
            [this](const QString &machine, const QString &kind, int pc) {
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
        m_multiDay = new forms::PlanMultiDayTab(
            context(),
            [this](const planview::MultiDayRecords::Row &row) {
                return openMultiDayRecord(row.machine, row.kind, row.pc);
            },
            page);
        page->layout()->addWidget(m_multiDay);
        // "Plánování pracovníků" for one installation, asked each time it pops up.
        auto *menu = new QMenu(m_multiDay);
        menu->setObjectName(u"pmVicedenni"_s);
        QAction *plan = menu->addAction(tr("Plánování pracovníků"));
        plan->setObjectName(u"PlanovaniPracovniku2"_s);
        connect(plan, &QAction::triggered, this, [this] {
            const int row = m_multiDay->grid()->currentRow();
            if (row < 0 || row >= int(m_multiDay->rows().size()))
                return;
            const planview::MultiDayRecords::Row &record = m_multiDay->rows()[size_t(row)];
            forms::TfrmSchedulerPlanPrac scheduler(context(), m_shell, this);
            scheduler.setMaintenance({record.machine, record.kind, record.pc});
            scheduler.exec();
        });
        m_multiDay->grid()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_multiDay->grid(), &QWidget::customContextMenuRequested, this,
                [this, menu, plan](const QPoint &at) {
                    plan->setVisible(installationIn(u"Plan/WorkerPlanningInstallations"_s));
                    menu->popup(m_multiDay->grid()->viewport()->mapToGlobal(at));
                });
    }
}

bool TfrmPlan::openMultiDayRecord(const QString &machine, const QString &kind, int pc)
{
    core::modules::TDM &m = dm();
    if (!hasRight(u"mniUdrzba"_s)) {
        context().prompt.message(planview::MultiDayRecords::noRightText(),
                                 core::Prompt::Icon::Warning);
        return true;
    }
    const bool machineRights =
        core::login::UserFlags::load(context().connection, m.loggedUserCode())
            .flag(u"StrojeRights"_s);
    if (!planview::MultiDayRecords::machineAllowed(context().connection, m.loggedUserCode(),
                                                   m.loggedUserIsAdministrator(), machineRights,
                                                   machine)
        || !m_shell.screens.contains(u"TfrmUdrzby"_s))
        return true;
    bool found = false;
    core::data::runShowingErrors(&context().prompt, [&] {
        const core::services::WaitCursor wait;
        core::data::TableDataset &records = m.fftUdrzbyAll;
        if (!records.isActive())
            records.open();
        m_shell.filters.OnFilterRecUdrzby(QString());
        records.setFiltered(true);
        found = records.locate(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s, {machine, kind, pc});
    });
    if (!found)
        return false;
    m_refreshMultiDay = true;
    m_shell.screens.open(u"TfrmUdrzby"_s);
    const bool narrowed = core::data::runShowingErrors(&context().prompt, [&] {
        if (m.loggedUserReadOnly())
            narrowMaintenanceRegister(machine, kind, pc);
        // The register's opening reads its list again: the record is found anew.
        m.fftUdrzbyAll.locate(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s, {machine, kind, pc});
    });
    if (!narrowed)
        restoreMaintenanceRegister();
    return true;
}

namespace {

// The register's filter, stored filters and jump buttons.
void enableRegisterButtons(ui::forms::RegisterWindow &records, bool enabled)
{
    if (QWidget *buttons = records.listFilterButtons())
        buttons->setEnabled(enabled);
    for (const QString &jump : {u"LMDButton8"_s, u"LMDButton9"_s})
        if (auto *button = records.findChild<QWidget *>(jump))
            button->setEnabled(enabled);
}

} // namespace

void TfrmPlan::narrowMaintenanceRegister(const QString &machine, const QString &kind, int pc)
{
    ui::forms::RegisterWindow *records = TfrmUdrzby::of(context());
    if (!records)
        return;
    m_narrowedRegister = records;
    records->installEventFilter(this);
    if (context().readOnly)
        context().readOnly->ZrusReadOnly();
    // Each value a quoted literal of the filter language, compiled to a bound value.
    using core::filter::LiteralReader;
    m_shell.filters.OnFilterRecUdrzby(u"EvidCisloStroje="_s + LiteralReader::quotedText(machine)
                                      + u" AND DruhUdrzby="_s + LiteralReader::quotedText(kind)
                                      + u" AND ProfPC="_s
                                      + LiteralReader::quotedText(QString::number(pc)));
    dm().fftUdrzbyAll.setFiltered(true);
    enableRegisterButtons(*records, false);
}

void TfrmPlan::restoreMaintenanceRegister()
{
    if (!m_narrowedRegister)
        return;
    QPointer<QWidget> records = m_narrowedRegister;
    m_narrowedRegister = nullptr;
    records->removeEventFilter(this);
    core::data::runShowingErrors(&context().prompt, [&] {
        core::data::TableDataset &all = dm().fftUdrzbyAll;
        all.setFilterOptions({});
        m_shell.filters.OnFilterRecUdrzby(QString());
        if (context().readOnly)
            context().readOnly->NastavReadOnly();
    });
    if (auto *window = qobject_cast<ui::forms::RegisterWindow *>(records.data()))
        enableRegisterButtons(*window, true);
}

bool TfrmPlan::eventFilter(QObject *watched, QEvent *event)
{
    // Closing the narrowed register undoes the narrowing too.
    if (watched == m_narrowedRegister && event->type() == QEvent::Hide)
        restoreMaintenanceRegister();
    return RegisterWindow::eventFilter(watched, event);
}

void TfrmPlan::tabShown(QWidget *page)
{
    buildSideTab(page);
    if (page == this->page(planview::tabs::list) && m_calendarWorker) {
        const quint32 worker = *std::exchange(m_calendarWorker, std::nullopt);
        if (context().prompt.confirm(tr("Chcete vyfiltrovat plán pouze pro pracovníka:") + u"\r\n"_s
                                     + workerCaption(context(), worker) + u" ?"_s))
            FiltrPracovnika(worker);
    }
    if (page == this->page(planview::tabs::shutdowns))
        m_shutdowns->reload();
    else if (page == this->page(planview::tabs::personal))
        m_personal->TabSheet4Show();
    else if (page == this->page(planview::tabs::multiDay))
        m_multiDay->TabSheet7Show();
    if (page != this->page(planview::tabs::calendar))
        return;
    if (!m_calendar)
        buildCalendar();
    core::data::TableDataset &plan = dm().fftPlan;
    std::optional<qint64> current;
    QDate day;
    if (plan.isActive() && !plan.isEmpty()) {
        current = plan[u"ID"_s].value().toLongLong();
        day = plan[u"DatumP"_s].value().toDate();
        if (!day.isValid())
            day = plan[u"DatumP"_s].value().toDateTime().date();
    }
    m_calendar->showOn(current, day);
}

void TfrmPlan::tabLeft(QWidget *page)
{
    if (page != this->page(planview::tabs::calendar) || !m_calendar)
        return;
    m_calendarWorker = m_calendar->worker();
    const std::optional<qint64> chosen = m_calendar->leave();
    core::data::TableDataset &plan = dm().fftPlan;
    if (!chosen || !plan.isActive()
        || (!plan.isEmpty() && plan[u"ID"_s].value().toLongLong() == *chosen))
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        const core::services::WaitCursor wait;
        plan.locate(u"ID"_s, {*chosen});
    });
}

void TfrmPlan::printWorkOrder(const planview::PlanKey &key)
{
    // The work order prints the machine's plan row the machine register's
    // plan tab stands on.
    core::data::runShowingErrors(&context().prompt, [&] {
        core::modules::TDM &m = dm();
        if (!m.fftStroje.isActive())
            m.fftStroje.open();
        if (!m.fftStroje.locate(u"EvidCislo"_s, {key.machine}, {.caseInsensitive = true}))
            return;
        if (!m.fftPlanDetail.isActive())
            m.fftPlanDetail.open();
        if (m.fftPlanDetail.locate(planKey, key.values()))
            machines::PlanPrints(context(), m_shell).Pracpkaz1Click();
    });
}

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
    m_changeDates = hasRight(u"ChangeCalPlan"_s) && !m.PlanReadOnlyForScreens;
    if (ui::forms::DatasetGrid *grid = masterGrid())
        if (const int index = grid->columns().indexOfField(u"DatumZmena"_s); index >= 0)
            grid->columns()[index].designReadOnly = !m_changeDates;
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
    const core::modules::TDM &m = dm();
    return m.loggedUserIsAdministrator()
        || core::login::RoleRights::load(context().connection, m.loggedUserRole()).right(right);
}

machines::plan::PlanRowLook TfrmPlan::rowLook(int row) const
{
    return planview::PlanListColours::look(planview::PlanListRow::at(dm().fftPlan, row), m_colours,
                                           context().clock.now(),
                                           m_markPrinted && m_markPrinted->isChecked());
}

void TfrmPlan::changeEvent(QEvent *event)
{
    RegisterWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Back from the register of performed maintenance, or from the failure
    // reports after a repair was asked for.
    restoreMaintenanceRegister();
    if (m_refreshMultiDay && m_multiDay) {
        m_refreshMultiDay = false;
        m_multiDay->TabSheet7Show();
    }
    if (ZaplanovaniOpravy()) {
        core::data::runShowingErrors(&context().prompt, [this] { dm().fftPlan.refresh(); });
        if (m_calendar && m_calendar->isVisible())
            m_calendar->reload();
    }
}

std::optional<QDate> TfrmPlan::ZaplanovaniOpravy() const
{
    return m_shell.state.DatumPlanOpravy;
}

void TfrmPlan::showEvent(QShowEvent *event)
{
    RegisterWindow::showEvent(event);
    readSettings();
    showTab(planview::tabs::list);
    m_stamp = context().clock.now().date();
    m_timer->start();
    afterFilter();
}

void TfrmPlan::closeEvent(QCloseEvent *event)
{
    RegisterWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    m_timer->stop();
    backToBaseFilter();
    if (ui::forms::DatasetGrid *grid = masterGrid()) {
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
        plan.setFilterOptions({});
        filterPlan(m_shell, plan, planview::notSkipped);
        plan.setFiltered(true);
    });
}

std::optional<QList<planview::PlanKey>>
TfrmPlan::pickPermitRows(const std::optional<planview::PlanKey> &standOn)
{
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
    if (!ready)
        return std::nullopt;
    setSelectionMode(true);
    const bool chosen = exec() == QDialog::Accepted;
    ui::forms::DatasetGrid *grid = masterGrid();
    QList<planview::PlanKey> rows;
    if (chosen) {
        const QStringList machines = grid->tickedValues(u"EvidCisloStroje"_s);
        const QStringList kinds = grid->tickedValues(u"DruhUdrzby"_s);
        const QStringList pcs = grid->tickedValues(u"PC"_s);
        for (qsizetype i = 0; i < machines.size(); ++i)
            rows.append({machines[i], kinds.value(i), pcs.value(i).toInt()});
        if (rows.isEmpty() && plan.isActive() && !plan.isEmpty())
            rows.append(planview::PlanKey::of(plan));
    }
    grid->SelectedRows().clear();
    setSelectionMode(false);
    backToBaseFilter();
    if (!chosen || rows.isEmpty())
        return std::nullopt;
    return rows;
}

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
    QString row;
    if (plan.isActive() && !plan.isEmpty()) {
        const planview::PlanKey key = planview::PlanKey::of(plan);
        row = key.machine + u'\t' + key.kind + u'\t' + QString::number(key.pc);
    }
    m_shell.screens.open(planview::permitsFromPlanName, row);
}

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
            filter()->drop(dm().loggedUserIsAdministrator());
            locateRow(*row);
        }
    });
}

bool TfrmPlan::locateRow(const planview::PlanKey &key)
{
    return dm().fftPlan.locate(planKey, key.values());
}

QString TfrmPlan::FiltrPlanPopis() const
{
    if (!filter() || !filter()->lit())
        return {};
    if (!m_quickFilter.isEmpty() && filter()->userFilter() == m_quickFilter)
        return m_quickDescription;
    return filter()->text();
}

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
            core::data::FilterOptions options = plan.filterOptions();
            options.sqlWhere = false;
            plan.setFilterOptions(options);
        }
        m_quickFilter = quick.filterText(item);
        m_quickDescription = quick.description(item);
        filter()->applyText(m_quickFilter);
    });
    afterFilter();
}

void TfrmPlan::FiltrPracovnika(quint32 worker)
{
    const core::services::WaitCursor wait;
    core::data::runShowingErrors(&context().prompt, [&] {
        m_quickFilter.clear();
        filter()->applyCondition(
            std::make_shared<performed::WorkerRecords>(context().connection, worker,
                                                       performed::WorkerRecords::Rows::Plan),
            workerCaption(context(), worker));
    });
    afterFilter();
}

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

void TfrmPlan::TimerRefreshTimer()
{
    core::data::TableDataset &plan = dm().fftPlan;
    if (!plan.isActive() || plan.isEditing())
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        const QDate today = context().clock.now().date();
        if (today != m_stamp && filter() && filter()->lit()) {
            if (const auto rolled = PlanQuickFilters::rolledOver(
                    filter()->userFilter(), m_stamp, today, m_shell.state.shortDateFormat)) {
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
    return m_shell.screens.contains(machines::machineRegisterName)
        && m_shell.screens.create(machines::machineRegisterName);
}

planview::PlanRowActions::MachineRegister TfrmPlan::machineRegister()
{
    planview::PlanRowActions::MachineRegister hooks;
    if (!machineRegisterMade())
        return hooks;
    const core::ScreenRegistry &screens = m_shell.screens;
    const core::Jump::Reach made = core::Jump::Reach::Made;
    hooks.dropFilter = [&screens, made](const QString &machine) {
        core::Jump jump{.key = machine, .reach = made, .dropFilter = true};
        screens.jump(machines::machineRegisterName, jump);
        return jump.filterDropped;
    };
    core::data::TableDataset &machines = dm().fftStroje;
    hooks.selectInTree = [&screens, &machines, made](qint64) {
        screens.jump(machines::machineRegisterName,
                     {.key = machines[u"EvidCislo"_s].value(), .reach = made});
    };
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
    if (!plan.isActive() || plan.isEmpty() || !hasRight(u"mniStroje"_s))
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        m_actions.machineCard(planview::PlanKey::of(plan), machineRegister());
    });
}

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

void TfrmPlan::Dozakzek1Click()
{
    core::data::TableDataset &plan = dm().fftPlan;
    if (!plan.isActive() || plan.isEmpty())
        return;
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
        if (jobs.isActive())
            jobs.refresh();
        else
            jobs.open();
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
    if (!planview::ReportFromPlan::offered(plan))
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        const planview::PlanKey row = planview::PlanKey::of(plan);
        plan.checkBrowseMode();
        if (planview::ReportFromPlan::create(ui::forms::dataModules(context()), context().prompt,
                                             row, dm().fftUISall[u"JMENOUIS"_s].asString(),
                                             context().clock.now())
            > 0) {
            plan.refresh();
            locateRow(row);
        }
    });
}

void TfrmPlan::markAll(const QString &mark)
{
    QString message;
    if (mark == u"N"_s) {
        const std::optional<QString> text = context().prompt.input(u"Message"_s, u"Message"_s);
        if (!text || text->isEmpty())
            return;
        message = *text;
    }
    core::data::runShowingErrors(&context().prompt, [&] {
        planview::QuickMarks::Marking result;
        {
            const core::services::WaitCursor wait;
            planview::QuickMarks marks(context().connection, dm().loggedUserCode());
            result = marks.markListed(dm().fftPlan, mark, message);
            dm().fftPlan.refresh();
        }
        if (result.notAllowed > 0)
            context().prompt.message(planview::QuickMarks::notMarked(result.notAllowed),
                                     core::Prompt::Icon::Warning);
    });
}

void TfrmPlan::cancelMyMarks()
{
    core::data::runShowingErrors(&context().prompt, [&] {
        const core::services::WaitCursor wait;
        planview::QuickMarks marks(context().connection, dm().loggedUserCode());
        marks.cancelListed(dm().fftPlan);
        dm().fftPlan.refresh();
    });
}

void TfrmPlan::Hromadnzpis1Click()
{
    core::data::TableDataset &plan = dm().fftPlan;
    core::data::runShowingErrors(&context().prompt, [&] {
        plan.checkBrowseMode();
        const planview::QuickMarks marks(context().connection, dm().loggedUserCode());
        const std::vector<planview::QuickMarks::MarkedRow> rows = marks.userMarks();
        if (installationIn(u"Plan/BulkWithoutRepairsInstallations"_s)
            && std::any_of(rows.begin(), rows.end(),
                           [](const auto &row) { return row.type == u"Oprava"_s; })) {
            context().prompt.message(tr("Nelze hromadně odepsat, výběr obsahuje opravu!"),
                                     core::Prompt::Icon::Warning);
            return;
        }
        if (rows.empty()
            || !context().prompt.confirm(planview::QuickMarks::bulkQuestion(int(rows.size()))))
            return;
        const planview::PlanRowActions::MachineRegister machines = machineRegister();
        m_shell.progress.setPosition(0);
        m_shell.progress.ProgressPanelShow();
        // Each batch chooses its date and pattern afresh.
        context().shellValues.bulkEntry = {};
        const auto hide = qScopeGuard([this] {
            m_shell.progress.ProgressPanelHide();
            context().shellValues.bulkEntry = {};
        });
        planview::QuickMarks::writeOffAll(
            rows,
            [this](const planview::QuickMarks::MarkedRow &row) {
                return locateRow({row.machine, row.kind, row.pc});
            },
            [&](const planview::QuickMarks::MarkedRow &row) {
                // A refused row told the user why; the run goes on.
                core::data::runShowingErrors(&context().prompt, [&] {
                    m_actions.writeOff({row.machine, row.kind, row.pc}, machines, row.mark);
                });
            },
            [this](int percent) {
                m_shell.progress.setPosition(percent);
                QApplication::processEvents();
            });
        plan.refresh();
    });
}

} // namespace maintenance
