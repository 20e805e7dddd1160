/*
 * Puts a job's sub-assemblies, material, operations and work reports into four dataset-bound grids
 * and hangs context-menu commands on them. The grids are built first, because colouring, commands
 * and pickers are attached to finished grids and columns. The handlers share the TDMzak datasets
 * and read the current row when they are triggered, so moving the cursor in a grid decides what a
 * command works on. Helpers such as JobMaterialIssue and OperationsIntoPlan are created for a
 * single call, and no command state is kept in the widget. The public commands first commit the
 * focused editor and pass their main work through runShowingErrors.
 */
#include "jobs/forms/JobLowerGrids.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "jobs/JobMaintenanceEntry.h"
#include "jobs/JobMaterialIssue.h"
#include "jobs/OperationsIntoPlan.h"
#include "jobs/SubAssemblyOrder.h"
#include "jobs/forms/JobPickers.h"
#include "jobs/forms/MaintenanceNavigation.h"
#include "jobs/forms/MaterialCell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/ListColumn.h"

#include <QAction>
#include <QColor>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace jobs::forms {

namespace {

using ui::kit::ListColumn;

// QT_TRANSLATE_NOOP only marks a caption for extraction and leaves the literal as it is. The
// context in the macro has to stay equal to the one lowerGrid hands to setColumns, or the lookup
// finds no translation.
const std::vector<ListColumn> rowColumns{
    {u"CisZak"_s, nullptr, 6},
    {u"Por"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Poř."), 4},
    {u"CisVykres"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Č.výkresu"), 16},
    {u"PlanHodin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Plán.hodin celkem"), 8},
    {u"RealHodin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Skut.hodin celkem"), 8},
    {u"PocetKs"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Počet ks"), 8},
    {u"SumKc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Celkem Kč"), 10},
    {u"PuvTermin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Pův.termín"), 10},
    {u"calcDenPuv"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Den"), 3},
    {u"AktTermin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Akt.termín"), 10},
    {u"calcDenAkt"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Den"), 3},
    {u"NazevR"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Název"), 20},
    {u"Pozn"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Poznámka"), 16},
    {u"DatKon"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Datum ukončení"), 10},
    {u"JePruvodka"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "JePrůvodka?"), 6},
    {u"Material"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Materiál"), 16},
    {u"Typ"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Typ podsestavy"), 14},
    {u"Partner"_s, nullptr, 6},
    {u"NazevPLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Název partnera"), 20},
    {u"RozbTyp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Rozb.typ"), 7},
    {u"RozbTypLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "RozbTyp název"), 20},
    {u"RelPredstih"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Rel.předstih(dny)"), 6},
    {u"SumKcMat"_s, nullptr, 10},
    {u"SumKcKoop"_s, nullptr, 10},
    {u"Zadavatel"_s, nullptr, 16},
    {u"CisObj"_s, nullptr, 8},
    {u"SumKcVyk"_s, nullptr, 10},
    {u"Zmetky"_s, nullptr, 6},
    {u"RealPocetKs"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Skut. počet ks"), 8},
};

// JeKon, JePlan and JeUdrzba also drive the row colour and the navigation actions, but those read
// the dataset and not the grid. Taking a column out of this list therefore hides it without
// switching that behaviour off.
const std::vector<ListColumn> operationColumns{
    {u"Por"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Poř."), 4},
    {u"TypOp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Operace"), 7},
    {u"NazevOp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Název"), 20},
    {u"PlanHodin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Plán.hodin/ks"), 8},
    {u"PlanHodinSumCalc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Plán.hodin celkem"), 8},
    {u"RealHodin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Skut.hodin celkem"), 8},
    {u"Pozn"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Pozn."), 16},
    {u"JeKon"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Ukončena?"), 6},
    {u"IDprof"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Druh údržby"), 16},
    {u"JeSpotrMat"_s, nullptr, 6},
    {u"RelPredstih"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Rel.předstih(dny)"), 6},
    {u"AktTerminCalc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Akt.termín"), 10},
    {u"PlanHodinMin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Plán.hodin(min)/ks"), 6},
    {u"JePlan"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "V plánu?"), 6},
    {u"JeUdrzba"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Prov.údržba?"), 6},
};

// IDstroje, IDprof and ProfPC show the values from which buildNavigation makes a report's key for
// performed maintenance.
const std::vector<ListColumn> reportColumns{
    {u"OsobniCislo"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Osobní č."), 8},
    {u"PrijmeniLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Příjmení"), 14},
    {u"JmenoLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Jméno"), 12},
    {u"Datum"_s, nullptr, 10},
    {u"Hodin"_s, nullptr, 6},
    {u"CasStart"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Začátek"), 6},
    {u"CasKon"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Konec"), 6},
    {u"Pozn"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Pozn."), 16},
    {u"PlanHodin"_s, nullptr, 6},
    {u"IDstroje"_s, nullptr, 12},
    {u"IDprof"_s, nullptr, 16},
    {u"ProfPC"_s, nullptr, 6},
    {u"JePlan"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "V plánu?"), 6},
    {u"JeUdrzba"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Prov.údržba?"), 6},
    {u"KodProfsCalc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Profese"), 6},
    {u"PocetKs"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Počet ks"), 6},
    {u"Zmetky"_s, nullptr, 6},
};

// JeKon is the field that colours a material row as finished; the constructor names it again by
// string, so a renamed field has to change in both places.
const std::vector<ListColumn> materialColumns{
    {u"KodMat"_s, nullptr, 16},
    {u"NazevLookUp"_s, nullptr, 20},
    {u"Mnozstvi"_s, nullptr, 8},
    {u"JednotkaLookUp"_s, nullptr, 6},
    {u"Jakost"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Jakost"), 4},
    {u"Rozmer"_s, nullptr, 8},
    {u"Kc"_s, nullptr, 10},
    {u"CenaLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "CenaMJLookUp"), 10},
    {u"JeKon"_s, nullptr, 6},
    {u"Datkon"_s, nullptr, 10},
    {u"JePlan"_s, nullptr, 6},
    {u"JeVydejka"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Výdejka"), 6},
};

// Finished jobs, operations and material rows: black on lime.
const QColor finishedBackground(0, 255, 0);

// Returns the grid, while the box around it, with title, navigator and count, belongs to the
// parent. The dataset is held by reference in the count's handler and so has to outlive these
// widgets.
ui::forms::DatasetGrid *lowerGrid(QWidget *parent, const QString &name, const char *caption,
                                  core::data::Dataset &dataset,
                                  const std::vector<ListColumn> &columns, core::AppContext &context)
{
    // The parent is a QSplitter in the calls below, and a splitter takes in a widget created as
    // its child. That is why the box is never added to it explicitly, and why the order of the
    // calls sets the order of the panes.
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // The caption arrives as the untranslated literal and is looked up here, at run time.
    auto *title = new QLabel(QCoreApplication::translate("jobs::forms::TfrmZakazky", caption), box);
    layout->addWidget(title);
    auto *grid = new ui::forms::DatasetGrid(dataset, context.prompt, box);
    grid->setObjectName(name);
    grid->setColumns(columns, "jobs::forms::TfrmZakazky");
    layout->addWidget(grid);
    auto *bar = new QWidget(box);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto *navigator = new ui::forms::DatasetNavigator(dataset, context.prompt, bar);
    // The object names derive from the grid's name: "SMDBGrid2" gives "navSMDBGrid2" here and
    // "lblPocetSMDBGrid2" for the count. Renaming a grid renames these two as well.
    navigator->setObjectName(u"nav"_s + name);
    row->addWidget(navigator);
    auto *count = new QLabel(bar);
    count->setObjectName(u"lblPocet"_s + name);
    row->addWidget(count);
    row->addStretch();
    layout->addWidget(bar);
    // A closed dataset gives an empty label and not "0", so a job without rows can be told from a
    // dataset that is not open.
    const auto counted = [&dataset, count] {
        count->setText(dataset.isActive() ? QString::number(dataset.fetchedCount()) : QString());
    };
    // A reset, an insertion and a removal are the model changes that alter the number of rows. The
    // label is the context object, so the connections end when it is destroyed.
    QObject::connect(grid->model(), &QAbstractItemModel::modelReset, count, counted);
    QObject::connect(grid->model(), &QAbstractItemModel::rowsInserted, count, counted);
    QObject::connect(grid->model(), &QAbstractItemModel::rowsRemoved, count, counted);
    // The dataset may already be open, in which case no model signal would come to fill the label.
    counted();
    return grid;
}

} // namespace

// The callbacks in services are moved into the widget, while owner, context and screens are kept
// as references and must outlive it. The pickers are used during construction and not stored.
JobLowerGrids::JobLowerGrids(ui::forms::RegisterWindow &owner, core::AppContext &context,
                             const core::ScreenRegistry &screens, JobPickers &pickers,
                             Services services)
    : QWidget(&owner)
    , m_owner(owner)
    , m_context(context)
    , m_screens(screens)
    , m_services(std::move(services))
{
    core::modules::TDMzak &jobs = dm();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *top = new QSplitter(Qt::Horizontal, this);
    // The first pane of the top splitter; the material grid created next stands to its right.
    m_rows =
        lowerGrid(top, u"SMDBGrid2"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", " Podsestava"),
                  jobs.fftZakR, rowColumns, m_context);
    m_material = lowerGrid(top, u"SMDBGrid5"_s,
                           QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", " Materiál podsestavy"),
                           jobs.nxZakMat, materialColumns, m_context);
    auto *bottom = new QSplitter(Qt::Horizontal, this);
    bottom->setObjectName(u"cxSplitter2"_s);
    m_operations =
        lowerGrid(bottom, u"SMDBGrid3"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", " Operace"),
                  jobs.fftZakOp, operationColumns, m_context);
    m_reports =
        lowerGrid(bottom, u"SMDBGrid4"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", " Výkazy"),
                  jobs.fftZakVyk, reportColumns, m_context);
    // indexOfField gives a negative number for a field without a column, and the button is then
    // left out.
    if (const int drawing = m_rows->columns().indexOfField(u"CisVykres"_s); drawing >= 0)
        m_rows->columns()[drawing].ellipsisButton = true;
    // JobPickers connects to this same signal for the Partner and RozbTyp cells. Each handler
    // therefore has to test the field: a click in Partner arrives here too and must do nothing.
    // The column is looked up at the click and may be null.
    connect(m_rows, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        if (const ui::grid::GridColumn *column = m_rows->columnAt(position);
            column && column->fieldName.compare(u"CisVykres"_s, Qt::CaseInsensitive) == 0)
            m_services.copyFromNorm();
    });
    // Without a registered order screen the action is not created at all, since orderSubAssembly
    // could not open it.
    if (m_screens.contains(u"TfrmObjednavkyNova"_s)) {
        auto *order = new QAction(tr("Vystavení objednávky"), m_rows);
        order->setObjectName(u"Vytvoenobjednvky1"_s);
        m_rows->setContextMenuPolicy(Qt::ActionsContextMenu);
        m_rows->addAction(order);
        connect(order, &QAction::triggered, this, &JobLowerGrids::orderSubAssembly);
    }
    // The style is set once and reads JeKon whenever a cell is drawn, so it needs no refresh when
    // the current row changes.
    colourFinished(*m_operations, u"JeKon"_s);
    buildOperationPlanCommands();
    buildMaterialIssue();
    colourFinished(*m_material, u"JeKon"_s);
    attachMaterialCell(*m_material, jobs.nxZakMat, m_context, m_screens);
    // Must follow the creation of the grids, because the pickers look up existing columns to give
    // them their buttons.
    pickers.attach(*m_rows, *m_operations, *m_reports);
    column->addWidget(top);
    column->addWidget(bottom);
}

core::modules::TDMzak &JobLowerGrids::dm() const
{
    // Looked up through the context on each call, so the widget holds no pointer of its own to the
    // data module.
    return ui::forms::dataModules(m_context).get<core::modules::TDMzak>();
}

// The early return leaves out the navigation actions too, because buildNavigation is called at the
// end of this method and nowhere else.
void JobLowerGrids::buildOperationPlanCommands()
{
    // The installation whose jobs plan whole operations.
    if (!core::modules::tdm2::installationRule(
            ui::forms::dataModules(m_context).get<core::modules::TDM>(),
            u"EntryJobOperationInstallation"_s))
        return;
    // With this policy Qt builds the context menu from the widget's own actions, so addAction is
    // all that a new command needs.
    m_operations->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *plan = new QAction(tr("Zaplánovat operaci"), m_operations);
    plan->setObjectName(u"OpDoPlanu"_s);
    m_operations->addAction(plan);
    connect(plan, &QAction::triggered, this, &JobLowerGrids::planOperation);
    auto *planAll = new QAction(tr("Zaplánovat všechny operace"), m_operations);
    planAll->setObjectName(u"OpDoPlanuVse"_s);
    m_operations->addAction(planAll);
    connect(planAll, &QAction::triggered, this, &JobLowerGrids::planAllOperations);
    auto *write = new QAction(tr("Zapsat údržbu"), m_operations);
    write->setObjectName(u"ZapsatUdrzbu"_s);
    m_operations->addAction(write);
    // Recomputes the visibility of two actions from the current rows; the command that plans all
    // operations has no such condition and stays visible. The helper objects are made anew for
    // every check.
    const auto offered = [this, plan, write] {
        core::modules::TDMzak &jobs = dm();
        write->setVisible(
            JobMaintenanceEntry(jobs, m_context.prompt, m_screens).operationOffered());
        // The read-only test comes first, so for a dataset that cannot be written planOffered is
        // not asked.
        plan->setVisible(!jobs.fftZakOp.isReadOnly()
                         && OperationsIntoPlan(jobs, m_context.prompt).planOffered());
    };
    core::modules::TDMzak &jobs = dm();
    // The job's own dataset is watched beside the operations, so that a change in the job's header
    // also refreshes what is offered.
    for (core::data::Dataset *rows : {static_cast<core::data::Dataset *>(&jobs.fftZakOp),
                                      static_cast<core::data::Dataset *>(&jobs.fftZakH)}) {
        connect(rows, &core::data::Dataset::currentChanged, write, offered);
        connect(rows, &core::data::Dataset::stateChanged, write, offered);
        // Saving can change the answer while the cursor stays on the same row, where
        // currentChanged alone may not tell.
        connect(rows, &core::data::Dataset::posted, write, offered);
    }
    // Sets the initial state, which no signal has announced yet.
    offered();
    connect(write, &QAction::triggered, this, [this] {
        // Errors from writing the maintenance are shown through the prompt and do not escape into
        // Qt's event loop, which must not be left by an exception.
        core::data::runShowingErrors(&m_context.prompt, [this] {
            JobMaintenanceEntry(dm(), m_context.prompt, m_screens).forOperation();
        });
    });
    buildNavigation();
}

void JobLowerGrids::buildNavigation()
{
    using Key = MaintenanceNavigation::Key;
    // jobs is itself a reference, so the lambdas that capture it by reference refer to the data
    // module and not to a local of this method. They stay usable after it has returned.
    core::modules::TDMzak &jobs = dm();
    // An operation's plan row is on its own machine, a report's on the job's.
    const auto operationKey = [&jobs] {
        const core::data::TableDataset &o = jobs.fftZakOp;
        return Key{o[u"IDstroje"_s].asString(), o[u"IDprof"_s].asString(), o[u"ProfPC"_s].asInt()};
    };
    // The plan and the performed maintenance take the machine from different places: with planned
    // true it is EvidCislo of the job's header, with false IDstroje of the report. The other two
    // parts of the key come from the report in both cases.
    const auto reportKey = [&jobs](bool planned) {
        const core::data::TableDataset &r = jobs.fftZakVyk;
        return Key{planned ? jobs.fftZakH[u"EvidCislo"_s].asString() : r[u"IDstroje"_s].asString(),
                   r[u"IDprof"_s].asString(), r[u"ProfPC"_s].asInt()};
    };
    // One navigation command: flag names the boolean field of the grid's dataset that makes the
    // action visible, and run performs the jump.
    struct Item
    {
        ui::forms::DatasetGrid *grid;
        QString name;
        const char *caption;
        const char *flag;
        std::function<void()> run;
    };
    // The key functions are called inside run, when the action is triggered. Building a Key here
    // would freeze the row that is current during construction.
    const std::vector<Item> items{
        {m_operations, u"NavigaceOpPlan"_s,
         QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Navigace do plánu karty stroje"), "JePlan",
         [this, operationKey] {
             MaintenanceNavigation(m_context, m_screens).toPlan(operationKey());
         }},
        {m_operations, u"NavigaceOpUdrzby"_s,
         QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Navigace do provedených údržeb"),
         "JeUdrzba",
         [this, operationKey] {
             MaintenanceNavigation(m_context, m_screens).toPerformed(operationKey());
         }},
        {m_reports, u"Doplnu1"_s,
         QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Navigace do plánu karty stroje"), "JePlan",
         [this, reportKey] {
             MaintenanceNavigation(m_context, m_screens).toPlan(reportKey(true));
         }},
        {m_reports, u"Navigacedoprovedenchdreb1"_s,
         QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Navigace do provedených údržeb"),
         "JeUdrzba",
         [this, reportKey] {
             MaintenanceNavigation(m_context, m_screens).toPerformed(reportKey(false));
         }},
    };
    // The operations grid already got this policy in buildOperationPlanCommands, so just the
    // reports need it here.
    m_reports->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const Item &item : items) {
        auto *action = new QAction(
            QCoreApplication::translate("jobs::forms::TfrmZakazky", item.caption), item.grid);
        action->setObjectName(item.name);
        item.grid->addAction(action);
        // run is copied into the handler because items is a local vector that is gone when this
        // method returns.
        connect(action, &QAction::triggered, this, [run = item.run] { run(); });
        core::data::Dataset &rows = item.grid->dataset();
        const QString flag = QString::fromLatin1(item.flag);
        // The order of the tests matters: the flag is read only from an open dataset that has a
        // row. With JePlan true on the current row the jump to the plan shows; on an empty grid it
        // is hidden.
        const auto follow = [action, &rows, flag] {
            action->setVisible(rows.isActive() && !rows.isEmpty() && rows[flag].asBool());
        };
        connect(&rows, &core::data::Dataset::currentChanged, action, follow);
        connect(&rows, &core::data::Dataset::posted, action, follow);
        // Gives the action its visibility before the first signal arrives.
        follow();
    }
}

// Needs both the installation rule and a registered slip screen; if either is absent, the material
// grid gets no such command.
void JobLowerGrids::buildMaterialIssue()
{
    core::modules::TDM &main = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    if (!core::modules::tdm2::installationRule(main, u"EntryJobOperationInstallation"_s)
        || !m_screens.contains(u"TfrmVydejka"_s))
        return;
    auto *issue = new QAction(tr("Výdejka"), m_material);
    issue->setObjectName(u"Vydejka"_s);
    m_material->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_material->addAction(issue);
    connect(issue, &QAction::triggered, this, &JobLowerGrids::issueMaterial);
    // The action is greyed out and not hidden, unlike the operations' commands. The check itself
    // runs under runShowingErrors because it is called from signals.
    const auto offered = [this, issue] {
        core::data::runShowingErrors(&m_context.prompt, [this, issue] {
            issue->setEnabled(
                JobMaterialIssue(dm(),
                                 ui::forms::dataModules(m_context).get<core::modules::TDMsklad>())
                    .offered());
        });
    };
    core::modules::TDMzak &jobs = dm();
    // The offer is worked out again when the sub-assembly, its material or the job changes, by
    // moving to another row or by saving.
    for (core::data::Dataset *rows : {static_cast<core::data::Dataset *>(&jobs.fftZakR),
                                      static_cast<core::data::Dataset *>(&jobs.nxZakMat),
                                      static_cast<core::data::Dataset *>(&jobs.fftZakH)}) {
        connect(rows, &core::data::Dataset::currentChanged, issue, offered);
        connect(rows, &core::data::Dataset::posted, issue, offered);
    }
    offered();
}

void JobLowerGrids::issueMaterial()
{
    // Must come first, so that a value still being typed in a field reaches the dataset before the
    // material is read.
    ui::forms::FieldEditor::commitFocused();
    core::modules::TDMsklad &stock =
        ui::forms::dataModules(m_context).get<core::modules::TDMsklad>();
    JobMaterialIssue issue(dm(), stock);
    const core::Screen *slip = m_screens.find(u"TfrmVydejka"_s);
    // create is a callable that may be unset, so it is tested before use; without material no slip
    // is opened.
    if (!slip || !slip->create || !issue.hasMaterial())
        return;
    // The slip's own gate: stock-taking, closing, the store and whether the
    // user may issue from it; a read-only user writes while the slip is open.
    const core::ScreenCall call{&m_owner};
    if (slip->mayOpen && !slip->mayOpen(call))
        return;
    // Held for its lifetime and not read again. Being declared before form, it is destroyed after
    // it, and it lasts through markIssued as well.
    const auto fromJob = stock.issueFromJob();
    std::unique_ptr<QWidget> form(slip->create(call));
    // The slip has to run modally, so a form that is not a QDialog is dropped here, before
    // anything is filled in.
    auto *dialog = qobject_cast<QDialog *>(form.get());
    if (!dialog)
        return;
    // The dialog appears only when filling succeeded; otherwise the user has seen the error and no
    // half-filled slip is offered.
    if (core::data::runShowingErrors(&m_context.prompt, [&issue] { issue.fillSlip(); }))
        dialog->exec();
    // Copied while the form still exists, so that nothing its destruction does to the stock module
    // can change the decision below.
    const bool fixed = stock.VydejkaZeZakazkyZafixovana;
    // The form goes before the material is marked, so the rows are written with the slip already
    // closed.
    form.reset();
    if (fixed)
        core::data::runShowingErrors(&m_context.prompt, [&issue] { issue.markIssued(); });
}

void JobLowerGrids::orderSubAssembly()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::DataModules &modules = ui::forms::dataModules(m_context);
    SubAssemblyOrder order(dm(), modules.get<core::modules::TDMobj>(), m_context.prompt);
    // Stays false when saving or the check throws, so an error already shown to the user also
    // stops the order.
    bool may = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Pending edits are saved before the check, so that mayOrder judges the stored job and not
        // an unfinished edit.
        m_services.saveEdits();
        may = order.mayOrder(modules.get<core::modules::TDM>().loggedUserRole());
    });
    // The order register's series choice, refused where the user may not issue.
    if (!may || !m_screens.open(u"TfrmObjednavkyNova"_s))
        return;
    // Reached only after open has returned true; a cancelled choice of series creates no order.
    core::data::runShowingErrors(&m_context.prompt, [&order] { order.create(); });
}

void JobLowerGrids::planOperation()
{
    // The edited value has to be in the operation before it is planned, and choosing a menu action
    // need not take the focus from the editor.
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(
        &m_context.prompt, [this] { OperationsIntoPlan(dm(), m_context.prompt).planCurrent(); });
}

void JobLowerGrids::planAllOperations()
{
    // As for a single operation, the pending input is committed first, since the current row is
    // among those that planAll may read.
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(&m_context.prompt,
                                 [this] { OperationsIntoPlan(dm(), m_context.prompt).planAll(); });
}

void JobLowerGrids::colourFinished(ui::forms::DatasetGrid &grid, const QString &finishedField)
{
    core::data::Dataset &dataset = grid.dataset();
    // The field's index is resolved once, because the style function runs for every cell and role
    // and a lookup by name there would be repeated while painting.
    const int finished = dataset.field(finishedField).index();
    // The column argument is left unnamed, so the whole row is coloured. An empty QVariant means
    // no override and leaves the grid's normal look.
    grid.setCellStyle([&dataset, finished](int row, int, int role) -> QVariant {
        if (finished < 0 || (role != Qt::BackgroundRole && role != Qt::ForegroundRole))
            return {};
        // Reads by row number, so painting does not move the dataset's cursor. A null value
        // converts to false and counts as unfinished.
        if (!dataset.valueAt(row, finished).toBool())
            return {};
        // For a finished row BackgroundRole gives lime and ForegroundRole black; the other roles
        // have already returned above.
        return role == Qt::BackgroundRole ? QVariant(finishedBackground)
                                          : QVariant(QColor(Qt::black));
    });
}

} // namespace jobs::forms
