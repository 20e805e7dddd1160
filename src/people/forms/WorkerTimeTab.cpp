/*
 * Builds a worker's time page with three inner tabs: his editable time rows, and read-only lists
 * of his maintenance hours and planned hours for one day. The time rows are a dataset shared
 * through the data modules, while the two hours datasets belong to the tab and are open only while
 * their inner tab shows. Control enters through shown and left, and innerTabChanged then closes
 * the hours not on view and loads the others for the current worker and the day of the current
 * time row. The buttons above the hours jump to the register that holds the record and look it up
 * there by its three-part key. A request to land on a given row travels between screens as one
 * tab-separated text.
 */
#include "people/forms/WorkerTimeTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/services/forms/WaitCursor.h"
#include "people/forms/AvailabilityControlGroup.h"
#include "people/forms/SharedWorkers.h"
#include "people/forms/ShiftColours.h"
#include "people/forms/TeamList.h"
#include "people/forms/WorkersRight.h"
#include "people/time/WorkerTimeRows.h"
#include "ui/forms/CellOverlayEditors.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/PickListDelegate.h"
#include "ui/forms/ScreenServices.h"

#include <QHeaderView>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace people {

using time::ShiftDefinitions;

namespace {

// Must equal the context named in the QT_TRANSLATE_NOOP entries of the column lists, or the
// captions would not find their translations.
const char *const formContext = "people::WorkerTimeTab";

// The rows live in the data module and not in this tab, so an open, an edit or a master set here
// is seen by other users of the same dataset.
core::data::TableDataset &workerTime(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>().tblPracDispCas;
}

// The registers the inner tabs jump to, and the pages they stand on: the
// performed maintenance's "Profese/Prac" inside its detail, the machine
// card's "Plán údržeb".
const QString maintenanceScreen = QStringLiteral("TfrmUdrzby");
// Object names of pages in other screens, handed over as the tab of a jump; they have to match the
// names given there.
const QString maintenanceWorkersPage = QStringLiteral("TabSheet2");
const QString machineScreen = QStringLiteral("TfrmStroje");
const QString machinePlanTab = QStringLiteral("TabSheet6");

// The key of the maintenance record or plan item an hours row belongs to.
const QString hoursItemKey = QStringLiteral("IDstroje;IDprof;ProfPC");

// The worker's hours of a table, in the order of his number and day.
std::unique_ptr<core::data::TableDataset> hoursOf(core::AppContext &context, const QString &table,
                                                  const QString &name)
{
    // Returns the dataset closed. The index matters beyond sorting: showDayOf sets its range as a
    // pair of worker and day, in the order of this index.
    auto &modules = ui::forms::dataModules(context);
    auto hours = std::make_unique<core::data::TableDataset>(context.connection,
                                                            *modules.context().tables(table), name);
    hours->setIndexName(u"byOC&Datum"_s);
    return hours;
}

// The names and the record's description beside the worker's maintenance hours.
std::unique_ptr<core::data::TableDataset> maintenanceHoursOf(core::AppContext &context)
{
    using core::data::FieldType;
    auto hours = hoursOf(context, u"UdrzbyPrac"_s, u"tblUdrzbyPracForm"_s);
    auto &lookUp = ui::forms::dataModules(context).get<core::modules::TDMLookUp>();
    hours->addLookupField(u"NazevStrojeLookUp"_s, FieldType::String, 50, lookUp.fftStrojeLU,
                          u"IDstroje"_s, u"Nazev"_s);
    // The key joins three fields, since a machine alone can have many records. The same key serves
    // the report number below and the lookups of the planned hours.
    hours->addLookupField(u"Popis40LookUp"_s, FieldType::String, 40, lookUp.fftUdrzbyLU,
                          hoursItemKey, u"Popis40"_s);
    hours->addLookupField(u"PorHlasLookUp"_s, FieldType::Integer, 0, lookUp.fftUdrzbyLU,
                          hoursItemKey, u"PorHlas"_s);
    hours->addLookupField(u"JmenoLookUp"_s, FieldType::String, 15, lookUp.fftPracovniciLU,
                          u"OsobniCislo"_s, u"Jmeno"_s);
    hours->addLookupField(u"PrijmeniLookUp"_s, FieldType::String, 20, lookUp.fftPracovniciLU,
                          u"OsobniCislo"_s, u"Prijmeni"_s);
    hours->addLookupField(u"ProfsNazevLookUp"_s, FieldType::String, 30, lookUp.nxProfeseLU,
                          u"KodProfs"_s, u"NazevProfs"_s);
    hours->addLookupField(u"JeProduktivLookUp"_s, FieldType::Boolean, 0, lookUp.nxTypyPraceLU,
                          u"TypPrace"_s, u"JeProduktiv"_s);
    hours->addCalculatedField(u"PopisCalc"_s, FieldType::String, 255);
    // A grid cell has one line, so the line breaks are taken out and the rest is cut to the 255
    // characters declared for the field. Nothing is put in their place: "oil", a break and
    // "filter" become "oilfilter".
    hours->events.onCalcFields += [](core::data::Dataset &row) {
        QString text = row[u"Popis"_s].asString();
        text.remove(u'\r');
        text.remove(u'\n');
        row[u"PopisCalc"_s] = text.left(255);
    };
    return hours;
}

// The plan item's start, finish and failure report beside the planned hours.
std::unique_ptr<core::data::TableDataset> planHoursOf(core::AppContext &context)
{
    using core::data::FieldType;
    auto hours = hoursOf(context, u"PlanPrac"_s, u"tblPlanPracForm"_s);
    auto &lookUp = ui::forms::dataModules(context).get<core::modules::TDMLookUp>();
    // The looked-up values are full date-times; the format shows just the hour and minute, since
    // the day already stands in the row's own column.
    hours
        ->addLookupField(u"CasOdLookUp"_s, FieldType::DateTime, 0, lookUp.nxPlanLU2, hoursItemKey,
                         u"DatumStart"_s)
        .setDisplayFormat(u"hh:mm"_s);
    hours
        ->addLookupField(u"CasDoLookUp"_s, FieldType::DateTime, 0, lookUp.nxPlanLU2, hoursItemKey,
                         u"DatumFinish"_s)
        .setDisplayFormat(u"hh:mm"_s);
    hours->addLookupField(u"PlanPorHlasLookUp"_s, FieldType::Integer, 0, lookUp.nxPlanLU2,
                          hoursItemKey, u"PorHlas"_s);
    hours->addCalculatedField(u"PorHlasCalc"_s, FieldType::Integer);
    hours->events.onCalcFields += [](core::data::Dataset &row) {
        // Most plan items come from no failure report: 0 is shown as nothing.
        const QVariant report = row[u"PlanPorHlasLookUp"_s].value();
        // A missing report converts to 0 as well, so a row without a matching plan item is also
        // shown empty. Report 57 stays 57.
        row[u"PorHlasCalc"_s] = report.toInt() != 0 ? report : QVariant();
    };
    return hours;
}

// The first part of the argument, by which fromArgument tells this request from other texts.
const QString requestTag = QStringLiteral("WorkerTime");

} // namespace

// Writes five parts in a fixed order: tag, day, insert flag, team, start time. A row of team A at
// six o'clock ends in 0, A and 06:00:00; without a valid time the last part is empty but its tab
// stays, so the count is still five. The team must hold no tab of its own.
QString WorkerTimeRequest::toArgument() const
{
    return QStringList{requestTag, day.toString(Qt::ISODate), insert ? u"1"_s : u"0"_s, team,
                       from.isValid() ? from.toString(Qt::ISODate) : QString()}
        .join(u'\t');
}

std::optional<WorkerTimeRequest> WorkerTimeRequest::fromArgument(const QString &argument)
{
    const QStringList parts = argument.split(u'\t');
    // The count is checked first, so the parts can be indexed below. A text of another kind or
    // shape gives no request instead of a half-filled one.
    if (parts.size() != 5 || parts[0] != requestTag)
        return std::nullopt;
    const QDate day = QDate::fromString(parts[1], Qt::ISODate);
    if (!day.isValid())
        return std::nullopt;
    // The members follow the struct's order, where the team comes before the insert flag, while
    // the text has them the other way round. An empty last part gives an invalid time, which
    // locate takes as a search without the time.
    return WorkerTimeRequest{day, parts[3], parts[2] == u"1"_s,
                             QTime::fromString(parts[4], Qt::ISODate)};
}

// The two hours datasets are created closed and the time rows are only referenced. The page must
// already have a layout, because the tab adds itself to it.
WorkerTimeTab::WorkerTimeTab(core::AppContext &context, const core::ScreenRegistry &screens,
                             std::function<bool()> administrator,
                             std::function<void()> openTeamTime, QWidget *page)
    : QWidget(page)
    , m_context(context)
    , m_screens(screens)
    , m_administrator(std::move(administrator))
    , m_rows(workerTime(context))
    , m_maintenance(maintenanceHoursOf(context))
    , m_plan(planHoursOf(context))
{
    setObjectName(u"WorkerTimeTab"_s);
    auto &modules = ui::forms::dataModules(context);
    time::WorkerTimeRows::attach(m_rows, context.clock,
                                 modules.get<core::modules::TDM>().JeZmenaDispCas);
    // The dataset is shared, so a master that is already set is kept. Otherwise the shared worker
    // list becomes the master, and the time rows follow its current worker.
    if (!m_rows.master())
        m_rows.setMaster(&sharedWorkers(context), u"OsobniCislo"_s);
    // The shifts have to be read before buildTimeGrid, which hands them to the row painting. If
    // reading fails, the error is shown and the tab is built with m_shifts as it was default-made.
    core::data::runShowingErrors(&context.prompt, [&] {
        core::data::TableDataset &definitions =
            modules.get<core::modules::TDMLookUp>().nxDefiniceSmenLU;
        if (!definitions.isActive())
            definitions.open();
        m_shifts = ShiftDefinitions::read(definitions);
    });

    page->layout()->addWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *teamTime = new QPushButton(tr("Team disponibilní čas"), this);
    teamTime->setObjectName(u"btnTeamDispCas"_s);
    // The callback is moved into the connection, which keeps it as long as the button lives. A
    // problem with the current row is reported before the team screen is called up.
    connect(teamTime, &QPushButton::clicked, this, [this, openTeamTime = std::move(openTeamTime)] {
        core::data::runShowingErrors(&m_context.prompt, [this] { m_rows.checkBrowseMode(); });
        openTeamTime();
    });
    auto *top = new QHBoxLayout;
    top->addWidget(teamTime);
    top->addStretch();
    layout->addLayout(top);
    // The order in which the pages are added is part of the logic: innerTabChanged takes index 1
    // for maintenance and 2 for the plan, and insertRow returns to index 0 for the time rows.
    m_inner = new QTabWidget(this);
    m_inner->setObjectName(u"PageControl2"_s);
    auto *timePage = new QWidget(m_inner);
    timePage->setObjectName(u"tsDispCas"_s);
    buildTimeGrid(timePage);
    m_inner->addTab(timePage, tr("Disp.čas"));
    auto *maintenancePage = new QWidget(m_inner);
    maintenancePage->setObjectName(u"tsUdrzby"_s);
    auto *toMaintenance = new QPushButton(tr("Údržby"), maintenancePage);
    toMaintenance->setObjectName(u"btnUdrzby"_s);
    toMaintenance->setToolTip(tr("Odskok na podrobný zápis provedené údržby"));
    connect(toMaintenance, &QPushButton::clicked, this, &WorkerTimeTab::openMaintenance);
    m_maintenanceGrid =
        buildHoursGrid(maintenancePage, *m_maintenance, u"SMDBGrid3"_s, toMaintenance);
    m_maintenanceGrid->setColumns(
        {{u"Datum"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Datum"), 10},
         {u"CasOd"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Čas od"), 8},
         {u"CasDo"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Čas do"), 8},
         {u"IDstroje"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Evid.č."), 12},
         {u"NazevStrojeLookUp"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Název stroje"), 25},
         {u"IDprof"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Druh údržby"), 6},
         {u"ProfPC"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "PC"), 6},
         {u"Popis40LookUp"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Popis"), 30},
         {u"PorHlasLookUp"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Č. hlášení"), 7},
         {u"Hodiny"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Hodiny"), 6},
         {u"Minuty"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Minuty"), 6},
         {u"KodProfs"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Profese"), 6},
         {u"ProfsNazevLookUp"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Název profese"), 15},
         {u"PrijmeniLookUp"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Příjmení"), 12},
         {u"JmenoLookUp"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Jméno"), 10},
         {u"Smena"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Směna"), 4},
         {u"TypPrace"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Typ práce"), 6},
         {u"JeProduktivLookUp"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Produktivní"), 4},
         {u"AktTeam"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Team"), 6},
         {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Zodp.osoba"), 10},
         {u"PopisCalc"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Popis práce"), 40}},
        formContext);
    m_inner->addTab(maintenancePage, tr("Údržby"));
    auto *planPage = new QWidget(m_inner);
    planPage->setObjectName(u"tsPlan"_s);
    auto *toPlan = new QPushButton(tr("Plán"), planPage);
    toPlan->setObjectName(u"btnPlan"_s);
    connect(toPlan, &QPushButton::clicked, this, &WorkerTimeTab::openPlanItem);
    // The button is made by the caller, because its text and target differ, and buildHoursGrid
    // only places it above the grid.
    m_planGrid = buildHoursGrid(planPage, *m_plan, u"SMDBGrid4"_s, toPlan);
    m_planGrid->setColumns(
        {{u"Datum"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Datum"), 10},
         {u"CasOd"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Čas od"), 8},
         {u"CasDo"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Čas do"), 8},
         {u"Hodiny"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Hodiny"), 6},
         {u"Minuty"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Minuty"), 6},
         {u"IDstroje"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Evid.č."), 12},
         {u"IDprof"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Druh údržby"), 6},
         {u"ProfPC"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "PC"), 6},
         {u"CasOdLookUp"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Start plánu"), 8},
         {u"CasDoLookUp"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Konec plánu"), 8},
         {u"PorHlasCalc"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Č. hlášení"), 7},
         {u"KodProfs"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Profese"), 6},
         {u"TypPrace"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Typ práce"), 6},
         {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Zodp.osoba"), 10}},
        formContext);
    m_inner->addTab(planPage, tr("Plán"));
    // Connected after the pages are in, because adding the first one already changes the current
    // tab and would run the handler during construction.
    connect(m_inner, &QTabWidget::currentChanged, this, &WorkerTimeTab::innerTabChanged);
    layout->addWidget(m_inner, 1);
}

// Members are destroyed before the QWidget base deletes its child widgets. Left to the base, the
// grids would go after m_maintenance and m_plan and would reach for datasets that no longer exist.
WorkerTimeTab::~WorkerTimeTab()
{
    // The grids save their layouts while they go, reading their datasets.
    delete m_inner;
}

// The columns are set first, because the delegates and the button in the team cell are attached by
// looking up a column by its field. The grid and the controls below it work on the same m_rows, so
// they share one current row.
void WorkerTimeTab::buildTimeGrid(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    m_grid = new ui::forms::DatasetGrid(m_rows, m_context.prompt, page);
    m_grid->setObjectName(u"SMDBGrid2"_s);
    m_grid->setColumns(
        {{u"Datum"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Datum"), 11},
         {u"DenCalc"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Den"), 3},
         {u"TydenCalc"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Týden"), 5},
         {u"CasOd"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Čas od"), 8},
         {u"CasDo"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Čas do"), 8},
         {u"Smena"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Směna"), 4},
         {u"Team"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Team"), 6},
         {u"DispCas"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Disp.čas"), 6},
         {u"CasUdr"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Čas údržby"), 6},
         {u"Prescas"_s,
          QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Přesčas"),
          6,
          {},
          true,
          QColor(Qt::darkGreen)},
         {u"Podcas"_s,
          QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Podčas"),
          6,
          {},
          true,
          QColor(Qt::red)},
         {u"PocAkci"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Počet akcí"), 5},
         {u"CasPlan"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Čas plán"), 6},
         {u"PocAkciPlan"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Počet akcí plán"), 5},
         {u"RozdilCasPlan"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Rozdíl čas plán"), 6},
         {u"KodProfs"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Profese"), 6},
         {u"Omezeni"_s, QT_TRANSLATE_NOOP("people::WorkerTimeTab", "Omezení"), 10}},
        formContext);
    // Printed values the control calculation writes are shown only.
    m_grid->setReadOnlyFields(
        {u"DenCalc"_s, u"TydenCalc"_s, u"CasDo"_s, u"DispCas"_s, u"CasUdr"_s, u"PocAkci"_s});
    m_grid->setItemDelegateForColumn(
        m_grid->columnOf(u"Smena"_s),
        new ui::forms::PickListDelegate(m_rows.field(u"Smena"_s), {u"1"_s, u"2"_s, u"3"_s, u"4"_s},
                                        m_grid));
    m_grid->setItemDelegateForColumn(
        m_grid->columnOf(u"Omezeni"_s),
        new ui::forms::PickListDelegate(m_rows.field(u"Omezeni"_s),
                                        {tr("Nemoc"), tr("Dovolená"), tr("Absence")}, m_grid));
    paintRowsInShiftColours(*m_grid, m_shifts);
    // Over the shown-only CasDo the editor is read-only, as its column.
    new ui::forms::CellOverlayEditors(*m_grid, {u"Datum"_s, u"CasOd"_s, u"CasDo"_s});
    // A negative index means that the column is not there, and the list must not be indexed with
    // it. The flag gives the team cell the button whose click is handled below.
    if (const int team = m_grid->columns().indexOfField(u"Team"_s); team >= 0)
        m_grid->columns()[team].ellipsisButton = true;
    // The signal reports a column position, which is turned back into a field name, so the handler
    // still finds the team after a change in the column order. Clicks on other columns do nothing
    // here.
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        const ui::grid::GridColumn *column = m_grid->columnAt(position);
        if (column && column->fieldName.compare(u"Team"_s, Qt::CaseInsensitive) == 0)
            chooseTeam();
    });
    layout->addWidget(m_grid, 1);
    auto *navigator = new ui::forms::DatasetNavigator(m_rows, m_context.prompt, page);
    navigator->setObjectName(u"DBNavigator2"_s);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(navigator);
    bottom->addWidget(ui::forms::GridFindDialog::button(*m_grid, m_context.prompt, u"btnNajit"_s,
                                                        page, {u"Datum"_s}));
    bottom->addStretch();
    m_control = new AvailabilityControlGroup(m_context, page);
    connect(m_control, &AvailabilityControlGroup::runRequested, this, &WorkerTimeTab::runControl);
    bottom->addWidget(m_control);
    layout->addLayout(bottom);

    m_menu = new QMenu(m_grid);
    m_menu->setObjectName(u"PopupMenu2"_s);
    m_backFill =
        m_menu->addAction(tr("Zpětné naplnění Profese"), this, &WorkerTimeTab::backFillProfessions);
    // The right is asked for each time the menu opens and not once at construction, so the entry
    // follows the present answer of m_administrator.
    connect(m_menu, &QMenu::aboutToShow, this,
            [this] { m_backFill->setEnabled(m_administrator()); });
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in the coordinates of its viewport. Mapping it from the
    // grid itself would shift the menu by the size of the headers.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); });
}

// Runs the control calculation for the whole worker list and not just for the current worker, then
// reloads the time rows, which the run may have changed in the database.
void WorkerTimeTab::runControl()
{
    auto &modules = ui::forms::dataModules(m_context);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_rows.checkBrowseMode();
        // Every worker the user sees in the shared list, in its order.
        core::data::TableDataset &workers = sharedWorkers(m_context);
        if (!workers.isActive())
            workers.open();
        QList<quint32> numbers;
        // The field's index is looked up once, and the loop then reads by row position. It does
        // not step through the list with next, so the current worker, on whom the time rows can
        // depend, is not changed by the gathering.
        const int number = workers.field(u"OsobniCislo"_s).index();
        const int count = workers.recordCount();
        for (int i = 0; i < count; ++i)
            numbers << workers.valueAt(i, number).toUInt();
        const auto outcome = m_control->run(m_control->request(numbers), true);
        // The list is left on its last worker, so the refresh below shows that worker's rows where
        // the list is their master.
        workers.last();
        // The flag is only ever raised here: a run that wrote nothing leaves it as it was, so an
        // earlier change is not forgotten.
        if (outcome.windowsWritten > 0)
            modules.get<core::modules::TDM>().JeZmenaDispCas = true;
        m_rows.refresh();
    });
}

// Lays out the jump button above a read-only grid and returns the grid without columns, which the
// caller sets. The grid is a child of the page and so is deleted together with m_inner.
ui::forms::DatasetGrid *WorkerTimeTab::buildHoursGrid(QWidget *page,
                                                      core::data::TableDataset &hours,
                                                      const QString &name, QPushButton *jump)
{
    auto *layout = new QVBoxLayout(page);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(jump);
    buttons->addStretch();
    layout->addLayout(buttons);
    auto *grid = new ui::forms::DatasetGrid(hours, m_context.prompt, page);
    grid->setObjectName(name);
    grid->setReadOnly(true);
    layout->addWidget(grid, 1);
    return grid;
}

// Returns false when there is no open time dataset or no worker, when the choice is cancelled, or
// when setting the value fails. On success the team stands in the row being edited, but the row is
// not posted here.
bool WorkerTimeTab::chooseTeam()
{
    const core::data::TableDataset &workers = sharedWorkers(m_context);
    if (!m_rows.isActive() || !workers.isActive() || workers.isEmpty())
        return false;
    // The namespace is spelled out because the member of the same name hides the free function
    // inside this class.
    const auto team = people::chooseTeam(m_context, window(), m_rows.field(u"Team"_s).value());
    if (!team)
        return false;
    return core::data::runShowingErrors(&m_context.prompt, [&] {
        // A row already being edited or inserted is kept, with what the user has typed. Otherwise
        // an empty list needs a new row, as there is none to edit, and a filled list has its
        // current row opened.
        if (!m_rows.isEditing()) {
            if (m_rows.isEmpty())
                m_rows.insert();
            else
                m_rows.edit();
        }
        m_rows.field(u"Team"_s).setValue(*team);
    });
}

// Fills in the professions directly through the connection, past the dataset, so open rows have to
// be refreshed before the grid shows the result.
void WorkerTimeTab::backFillProfessions()
{
    // Asked again although the menu entry is disabled for others, so that the method keeps the
    // rule whichever way it is called.
    if (!m_administrator())
        return;
    core::services::WaitCursor wait;
    const bool done = core::data::runShowingErrors(&m_context.prompt, [this] {
        m_rows.checkBrowseMode();
        time::WorkerTimeRows::backFillProfessions(m_context.connection);
        if (m_rows.isActive())
            m_rows.refresh();
    });
    // The pointer is restored before the message, which waits for the user and should not appear
    // under a wait cursor. OK is shown only when no step failed.
    wait.restore();
    if (done)
        m_context.prompt.message(tr("OK"));
}

// Opens the maintenance register on the record of the current hours row. The record is looked for
// in the register's list before the jump, so a filter that hides it is reported while the user is
// still on this tab.
void WorkerTimeTab::openMaintenance()
{
    if (!requireMaintenanceRight(m_context) || !m_maintenance->isActive()
        || m_maintenance->isEmpty())
        return;
    const core::data::TableDataset &hours = *m_maintenance;
    // The values are taken out before the jump, so the later steps do not depend on the hours
    // dataset, which left closes.
    const QVariantList item{hours[u"IDstroje"_s].value(), hours[u"IDprof"_s].value(),
                            hours[u"ProfPC"_s].value()};
    const QVariant worker = hours[u"OsobniCislo"_s].value();
    const QVariant profession = hours[u"KodProfs"_s].value();
    auto &modules = ui::forms::dataModules(m_context);
    core::data::TableDataset &records = modules.get<core::modules::TDM>().fftUdrzbyAll;
    // The same three-part key as hoursItemKey under the names of the other table. The fields must
    // stay in the order of the values in item.
    const QString recordKey = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;
    const core::data::LocateOptions ignoringCase{.caseInsensitive = true};
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!records.isActive())
            records.open();
        // The register shows its own list's records: one its filter hides is
        // not reached from here.
        if (!records.locate(recordKey, item, ignoringCase)) {
            m_context.prompt.warning(tr("Na provedených údržbách je aplikován filtr.") + u"\n"_s
                                     + tr("Požadovaná údržba není v tomto filtru zahrnuta!"));
            return;
        }
        core::Jump toWorkers{.tab = maintenanceWorkersPage};
        // Two different outcomes stop here: the screen did not open, or it opened but the wanted
        // page was not reached. Without that page there is no use in moving its lists.
        if (!m_screens.jump(maintenanceScreen, toWorkers) || !toWorkers.reached)
            return;
        // Its opening may have moved the list: the record again, then the
        // worker among its profession's workers.
        records.locate(recordKey, item, ignoringCase);
        auto &rows = modules.get<core::modules::TDM2>();
        // The profession is set before the worker, because the list of workers depends on it. An
        // hours row without a profession leaves the current one in place.
        if (rows.fftUdrzbyProfs.isActive() && !profession.isNull())
            rows.fftUdrzbyProfs.locate(u"KodProfs"_s, {profession}, ignoringCase);
        if (rows.fftUdrzbyPrac.isActive())
            rows.fftUdrzbyPrac.locate(u"OsobniCislo"_s, {worker});
    });
}

// Opens the machine card on the plan item of the current hours row. Unlike openMaintenance it does
// not search beforehand: the jump carries the machine's number as its key and reports through
// reached whether the machine was found.
void WorkerTimeTab::openPlanItem()
{
    if (!hasMachinesRight(m_context) || !m_plan->isActive() || m_plan->isEmpty())
        return;
    const core::data::TableDataset &hours = *m_plan;
    const QVariantList item{hours[u"IDstroje"_s].value(), hours[u"IDprof"_s].value(),
                            hours[u"ProfPC"_s].value()};
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The card opens as its menu item opens it and finds the machine in
        // its list (and tree), or says its filter hides it.
        core::Jump toMachine{.key = item[0], .tab = machinePlanTab, .asMenuItem = true};
        // A jump that fails outright ends without a message from here; the warning below is for a
        // card that opened without reaching the machine.
        if (!m_screens.jump(machineScreen, toMachine))
            return;
        if (!toMachine.reached) {
            m_context.prompt.warning(
                tr("Na strojích je aplikován filtr. Tento stroj je mimo filtr."));
            return;
        }
        // The plan list is only moved if it is already open. The third field is called PC in this
        // table, but it takes the same value as ProfPC in the hours.
        core::data::TableDataset &plan =
            ui::forms::dataModules(m_context).get<core::modules::TDM>().fftPlanDetail;
        if (plan.isActive())
            plan.locate(u"EvidCisloStroje;DruhUdrzby;PC"_s, item, {.caseInsensitive = true});
    });
}

// Lets errors through to the caller, so each call has to stand inside runShowingErrors.
void WorkerTimeTab::openRows()
{
    if (!m_rows.isActive())
        m_rows.open();
}

// Opens the rows if needed and returns false both when no row matches and when an error was shown.
bool WorkerTimeTab::locate(const QDate &day, const QString &team, const QTime &from)
{
    bool found = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        openRows();
        // With a valid time the start must match too, which tells apart two rows of one team on
        // the same day, say from 06:00 and from 14:00. Without it, day and team decide.
        found = from.isValid()
            ? m_rows.locate(u"Datum;CasOd;Team"_s, {day, from, team}, {.caseInsensitive = true})
            : m_rows.locate(u"Datum;Team"_s, {day, team}, {.caseInsensitive = true});
    });
    return found;
}

// Starts a new row with the day and team filled in and leaves it unposted, so the user can
// complete it or give it up.
void WorkerTimeTab::insertRow(const QDate &day, const QString &team)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        openRows();
        m_rows.insert();
        m_rows.field(u"Datum"_s).setValue(day);
        m_rows.field(u"Team"_s).setValue(team);
    });
    // The time grid has to be on view before it can take the focus, as the call may come while
    // another inner tab is showing.
    m_inner->setCurrentIndex(0);
    m_grid->setFocus();
}

// The rows are opened first, because the hours tabs take their day from the current time row. The
// handler is called directly, since returning to the tab does not change the inner index and so
// gives no signal.
void WorkerTimeTab::shown()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { openRows(); });
    innerTabChanged(m_inner->currentIndex());
}

// Closes only the hours, which belong to this tab. The time rows are shared and stay open.
void WorkerTimeTab::left()
{
    for (core::data::TableDataset *hours : {m_maintenance.get(), m_plan.get()})
        hours->close();
    toFirstColumn();
}

void WorkerTimeTab::toFirstColumn()
{
    const QModelIndex current = m_grid->currentIndex();
    // Column 0 is meant as the user sees it. If he has dragged column 5 to the front,
    // logicalIndex(0) gives 5, and the current cell moves there within the same row.
    if (current.isValid())
        m_grid->setCurrentIndex(
            current.siblingAtColumn(m_grid->horizontalHeader()->logicalIndex(0)));
}

// At most one hours dataset stays open: the one on view is loaded anew and the other is closed. On
// the time tab showing is null, so both are closed.
void WorkerTimeTab::innerTabChanged(int index)
{
    toFirstColumn();
    core::data::TableDataset *showing = index == 1 ? m_maintenance.get()
        : index == 2                               ? m_plan.get()
                                                   : nullptr;
    for (core::data::TableDataset *hours : {m_maintenance.get(), m_plan.get()})
        if (hours != showing)
            hours->close();
    if (showing)
        core::data::runShowingErrors(&m_context.prompt, [&] { showDayOf(*showing); });
}

// Loads the hours for the worker and day that are current at this moment. They do not follow later
// moves in the time rows; coming back to the inner tab calls this again.
void WorkerTimeTab::showDayOf(core::data::TableDataset &hours)
{
    hours.close();
    core::data::TableDataset &workers = sharedWorkers(m_context);
    // Without a current worker the range is set for -1. Worker numbers are read as unsigned
    // elsewhere in this tab, so this is no worker's number.
    const QVariant worker = workers.isActive() && !workers.isEmpty()
        ? workers.field(u"OsobniCislo"_s).value()
        : QVariant(-1);
    QVariant from;
    QVariant to;
    if (m_rows.isActive() && !m_rows.isEmpty()) {
        // The range runs from midnight to the last millisecond of the day, so an hours row whose
        // date also carries a time still falls within its day. Without a current time row both
        // ends keep a null day.
        const QDate day = m_rows.field(u"Datum"_s).asDate();
        from = QDateTime(day, QTime(0, 0));
        to = QDateTime(day, QTime(23, 59, 59, 999));
    }
    // The values stand in the order of the index chosen in hoursOf, worker first and then day. The
    // range is set while the dataset is closed, so the open below already reads within it.
    hours.setRange({worker, from}, {worker, to});
    hours.open();
}

} // namespace people
