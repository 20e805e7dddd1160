/*
 * Runs the maintenance plan of a machine: it shows the plan rows, colours them, starts write-offs
 * and planning, and opens related screens. The grid, description, counter and buttons all follow
 * the shared dataset fftPlanDetail through its signals, while fftPlan holds the whole plan for
 * prints and filters. Write-offs go through one gate, whose hooks call back into this tab. Showing
 * the tab opens the dataset first, then reads rights and settings, then updates the buttons. Other
 * screens are opened only if registered, and database work runs inside runShowingErrors.
 */
#include "maintenance/plan/forms/PlanTab.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursorIndicator.h"
#include "machines/MachineRegisterDeclaration.h"
#include "maintenance/plan/forms/PlanMaterialTab.h"
#include "maintenance/plan/forms/PlanPrints.h"
#include "maintenance/plan/forms/PlanResourcesTab.h"
#include "maintenance/plan/forms/PlanRowRoles.h"
#include "maintenance/plan/JobRowWriteOff.h"
#include "maintenance/plan/PlanDateUnfix.h"
#include "maintenance/plan/ReportRequests.h"
#include "maintenance/EntryFlags.h"
#include "core/requests/KindPickerRequest.h"
#include "maintenance/kinds/KindRegisterDeclaration.h"
#include "maintenance/planning/PlanRunStart.h"
#include "maintenance/planning/PlanningRun.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldDelegate.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/FieldEditorSpec.h"
#include "ui/kit/RowTotal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

const QString planKey = u"EvidCisloStroje;DruhUdrzby;PC"_s;
const QString notSkipped = u"JeVynech = false"_s;

// The installations that show "SOP/SMP" (Param.AdrKod, comma-separated).
bool documentsShown(const QSettings &registry, const QString &installation)
{
    // Codes are compared whole after trimming: with the setting "12, 34" installation 34 matches
    // and 3 does not. An empty installation matches no code.
    const QStringList codes =
        registry.value(u"SopSmpInstallations"_s).toString().split(u',', Qt::SkipEmptyParts);
    for (const QString &code : codes)
        if (!installation.isEmpty() && code.trimmed() == installation)
            return true;
    return false;
}

} // namespace

PlanTab::PlanTab(core::AppContext &context, shell::Shell &shell, Host host, QWidget *parent)
    : QTabWidget(parent)
    , m_context(context)
    , m_shell(shell)
    , m_shellAlive(&shell)
    , m_host(std::move(host))
{
    setObjectName(u"PageControl2"_s);
    setTabPosition(QTabWidget::West);
    auto *planPage = new QWidget(this);
    planPage->setObjectName(MachineTabs::PlanItems);
    // Has to run before buildPrintMenu, which fills the menu created here.
    buildPlanPage(planPage);
    addTab(planPage, tr("   Plán   "));
    m_people = new PlanResourcesTab(context, shell, this);
    addTab(m_people, tr("Profese/Prac. "));
    m_material = new PlanMaterialTab(context, shell.screens, this);
    addTab(m_material, tr(" Materiál "));

    core::data::DataModules &modules = ui::forms::dataModules(context);
    plan::WriteOffGate::Hooks hooks;
    hooks.replan = [this] { replanMachine(); };
    // The host's callbacks are optional; without this one the tab counts as showing a single
    // machine.
    hooks.subtreeShown = [this] { return m_host.subtreeShown && m_host.subtreeShown(); };
    // m_entryJob is set only while writeOffForJob runs. In an ordinary write-off the entry
    // therefore gets job 0 and fromJob false, whatever m_entryFromReport still holds from earlier.
    hooks.openEntry = [this](const QString &bulkMarker, bool personalRepair) {
        // The entry takes the plan row current in fftPlanDetail.
        if (registered(u"TfrmZapisUdrzby"_s))
            m_shell.screens.open(u"TfrmZapisUdrzby"_s,
                                 maintenance::entry::EntryFlags{.bulkMarker = bulkMarker,
                                                                .fromJob = m_entryJob.has_value()
                                                                    && m_entryFromReport,
                                                                .job = m_entryJob.value_or(0),
                                                                .personalRepair = personalRepair}
                                     .toArgument());
    };
    hooks.closeFailureReports = [this] {
        if (m_shell.screens.contains(plan::closeReportRegisterName))
            m_shell.screens.open(plan::closeReportRegisterName);
    };
    // Copies of the hook share one indicator through the shared_ptr, so switching on and off acts
    // on the same cursor, which lives as long as the hook.
    hooks.busy = [cursor = std::make_shared<core::services::WaitCursorIndicator>()](bool on) {
        cursor->setBusy(on);
    };
    // The plan's record filter works on the whole plan.
    if (!m_shell.filters.lists.plan)
        m_shell.filters.lists.plan = &dm().fftPlan;
    buildPrintMenu();
    // Built last, because the hooks are moved into it and need the finished pages.
    m_gate = std::make_unique<plan::WriteOffGate>(modules, context.prompt, context.readOnly,
                                                  plan::WriteOffSettings::read(context.registry),
                                                  std::move(hooks));
}

// Null when the card has no plan page or the page holds no PlanTab, so callers have to test the
// result.
PlanTab *PlanTab::of(ui::forms::RegisterWindow &card)
{
    QWidget *page = card.page(MachineTabs::Plan);
    return page ? page->findChild<PlanTab *>() : nullptr;
}

// False means either that the argument could not be read or that the gate ended without an entry.
bool PlanTab::writeOffPlanRow(const QString &argument)
{
    const auto request = plan::WriteOffRequest::fromArgument(argument);
    if (!request)
        return false;
    // A subtree view is left for the requested machine before the gate runs, so the gate works on
    // that machine's plan.
    if (m_host.leaveSubtree)
        m_host.leaveSubtree(request->machine);
    return gate().run(*request) == plan::WriteOffGate::Outcome::Entered;
}

// Finds the plan row for a job's row and writes it off. JobRowWriteOff does the search through the
// hooks below and comes back to writeOffForJob for the write-off itself.
bool PlanTab::writeOffJobRow(const QString &argument)
{
    const auto row = plan::JobRowWriteOff::Row::fromArgument(argument);
    if (!row)
        return false;
    plan::JobRowWriteOff::Hooks hooks;
    // An absent host callback means that no filter is lit.
    hooks.filterLit = [this] { return m_host.filterLit && m_host.filterLit(); };
    hooks.dropFilter = [this] {
        if (m_host.dropFilter)
            m_host.dropFilter();
    };
    hooks.selectInTree = [this](qint64 id) {
        if (m_host.selectInTree)
            m_host.selectInTree(id);
    };
    // The screens opened during the run could lead to this tab being deleted. The guarded pointer
    // turns null then, and the hook answers Nothing instead of using a dead object.
    QPointer<PlanTab> alive(this);
    hooks.writeOff = [alive](const plan::WriteOffRequest &request,
                             const plan::JobRowWriteOff::Row &job) {
        return alive ? alive->writeOffForJob(request, job.job, job.workReport)
                     : plan::WriteOffGate::Outcome::Nothing;
    };
    // Stays false when the run throws, so an error that was shown reports as not entered.
    bool entered = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        entered = plan::JobRowWriteOff(dm(), m_context.prompt, std::move(hooks)).run(*row)
            == plan::WriteOffGate::Outcome::Entered;
    });
    return entered;
}

plan::WriteOffGate::Outcome PlanTab::writeOffForJob(const plan::WriteOffRequest &request, int job,
                                                    bool workReport)
{
    // The job is kept only for this run. The guard clears it on every way out, an exception
    // included, so that a later ordinary write-off is not booked to this job.
    m_entryJob = job;
    m_entryFromReport = workReport;
    const auto cleared = qScopeGuard([this] { m_entryJob.reset(); });
    return m_gate->run(request);
}

// The filter list must not keep a pointer set for this tab. The shell is tested first because
// m_shell is a reference and cannot tell that its object is gone, and a pointer to another dataset
// is left alone.
PlanTab::~PlanTab()
{
    if (m_shellAlive && m_shell.filters.lists.plan == &dm().fftPlan)
        m_shell.filters.lists.plan = nullptr;
}

void PlanTab::buildPrintMenu()
{
    m_prints = std::make_unique<PlanPrints>(m_context, m_shell);
    // Each action keeps a pointer to a PlanPrints method and calls it on m_prints at the moment of
    // the click.
    const auto item = [this](const QString &name, const QString &caption,
                             void (PlanPrints::*print)()) {
        QAction *action = m_printMenu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, print] { (m_prints.get()->*print)(); });
        return action;
    };
    item(u"Pracpkaz1"_s, tr("Prac.příkaz"), &PlanPrints::Pracpkaz1Click);
    QAction *separator = m_printMenu->addSeparator();
    // Elements of a braced list are evaluated from left to right, so the menu shows the separator
    // and then the three plans in this order, after the work order. The separator is in the list
    // so that it disappears along with them.
    const QList<QAction *> plans{
        separator, item(u"Jednodkov1"_s, tr("Jednořádkový"), &PlanPrints::Jednodkov1Click),
        item(u"Strun1"_s, tr("Stručný"), &PlanPrints::Strun1Click),
        item(u"Podrobn1"_s, tr("Podrobný"), &PlanPrints::Podrobn1Click)};
    // A subtree's rows are of several machines: no plan of one machine.
    connect(m_printMenu, &QMenu::aboutToShow, this, [this, plans] {
        // Asked at every opening, since the host can switch between machine and subtree while the
        // menu exists.
        const bool subtree = m_host.subtreeShown && m_host.subtreeShown();
        for (QAction *action : plans)
            action->setVisible(!subtree);
    });
}

core::modules::TDM &PlanTab::dm() const
{
    return ui::forms::dataModules(m_context).get<core::modules::TDM>();
}

bool PlanTab::registered(const QString &form) const
{
    // The register may end its subtree view, which reads the plan again,
    // after the main window is gone.
    return m_shellAlive && m_shell.screens.contains(form);
}

void PlanTab::buildPlanPage(QWidget *page)
{
    core::modules::TDM &m = dm();
    auto *column = new QVBoxLayout(page);
    m_grid = new ui::forms::DatasetGrid(m.fftPlanDetail, m_context.prompt, page);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    // The machine number comes last; readSettings sets its visibility each time the tab is shown.
    m_grid->setColumns({{u"DruhUdrzby"_s, QT_TR_NOOP("Druh údržby"), 20},
                        {u"PC"_s, nullptr, 5},
                        {u"calcDniDo"_s, QT_TR_NOOP("Dní do"), 7},
                        {u"DatumP"_s, QT_TR_NOOP("Plán.datum"), 16},
                        {u"calcDen"_s, QT_TR_NOOP("Den"), 4},
                        {u"DatumZmena"_s, QT_TR_NOOP("Změn.datum"), 16},
                        {u"DatumPuv"_s, QT_TR_NOOP("Pův.datum"), 16},
                        {u"JeFixObs"_s, QT_TR_NOOP("JeFixObsah"), 0},
                        {u"ZodOsoba"_s, QT_TR_NOOP("Č.zod.osoby"), 0},
                        {u"PrijmeniZodOsobyLookUp"_s, QT_TR_NOOP("Příjmení zod. osoby"), 20},
                        {u"PorPoh"_s, QT_TR_NOOP("Poř.pohybu"), 0},
                        {u"PorHlas"_s, QT_TR_NOOP("Poř.hlášení"), 0},
                        {u"ZkratkaHlasLookUp"_s, QT_TR_NOOP("Zkratka hlášení"), 15},
                        {u"PlanStavDg"_s, QT_TR_NOOP("Plán.stavDg"), 0},
                        {u"Message"_s, QT_TR_NOOP("Zpráva"), 20},
                        {u"DatumStart"_s, nullptr, 16},
                        {u"DatumFinish"_s, nullptr, 16},
                        {u"Prior"_s, nullptr, 0},
                        {u"ZodProfese"_s, nullptr, 0},
                        {u"Popis40"_s, nullptr, 0},
                        {u"Partner"_s, nullptr, 0},
                        {u"PartnerNazevCalc"_s, QT_TR_NOOP("Název partnera"), 20},
                        {u"ExtNaklSum"_s, nullptr, 0},
                        {u"EvidCisloStroje"_s, QT_TR_NOOP("Evidenční číslo"), 15, {}, false}},
                       "machines::PlanTab");
    // Only these columns are edited in the grid; the date only with the right.
    const QStringList editable{
        u"JeFixObs"_s, u"PlanStavDg"_s, u"Message"_s,          u"Prior"_s,
        u"Popis40"_s,  u"Partner"_s,    u"PartnerNazevCalc"_s, u"DatumZmena"_s};
    // A column outside the list becomes read-only, so a new column is not editable until it is
    // named above. The flag of DatumZmena is set again in readSettings according to the user's
    // right.
    for (ui::grid::GridColumn &c : m_grid->columns())
        c.designReadOnly = !editable.contains(c.fieldName);
    // Neither field is in the editable list: their buttons open another screen and do not write to
    // the plan row.
    for (const QString &field : {u"DruhUdrzby"_s, u"PorHlas"_s})
        if (const int index = m_grid->columns().indexOfField(field); index >= 0)
            m_grid->columns()[index].ellipsisButton = true;
    m_grid->layout().options.indicator = true;
    m_grid->applyLayout();
    m_grid->setWidthOfIndicator(25);
    // The column is ignored, so a row has one look across all its cells. The look is worked out
    // whenever the view asks for a role.
    m_grid->setCellStyle([this](int row, int, int role) -> QVariant {
        return planRowRole(rowLook(row), role, m_grid->palette());
    });
    m_grid->setRowDecoration(
        [this](int row) { return planRowPicture(dm().fftPlanDetail, row, *style()); });
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, &PlanTab::SMDBGrid1DblClick);
    // The handler works with field names, because the position of a column says nothing about its
    // field once columns are moved. A position without a column is ignored.
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        if (const ui::grid::GridColumn *c = m_grid->columnAt(position))
            SMDBGrid1EditButtonClick(c->fieldName);
    });
    m_planMenu = new QMenu(this);
    m_planMenu->setObjectName(u"pmPlan"_s);
    m_unfix = m_planMenu->addAction(tr("Odfixuj datum pro tento druh údržby"));
    m_unfix->setObjectName(u"Odfixujdatumprotentodruhdrby1"_s);
    connect(m_unfix, &QAction::triggered, this, &PlanTab::Odfixujdatumprotentodruhdrby1Click);
    // The entry's caption and state depend on the current row, so they are set each time the menu
    // opens.
    connect(m_planMenu, &QMenu::aboutToShow, this, &PlanTab::pmPlanPopup);
    column->addWidget(m_grid, 1);

    auto *description = new QLabel(tr("Popis údržby - zkrácený"), page);
    column->addWidget(description);
    auto *text = new QTextEdit(page);
    text->setObjectName(u"DBRichEdit1"_s);
    text->setReadOnly(true);
    text->setMaximumHeight(60);
    column->addWidget(text);
    // Uses the counter, the total and the buttons, which are created further down. The signals
    // that call it are therefore connected only at the end of this method.
    const auto showDescription = [this, text] {
        core::data::TableDataset &p = dm().fftPlanDetail;
        text->setHtml(p.isActive() && !p.isEmpty() ? p[u"IDprofPopis"_s].asString() : QString());
        // recNo counts from zero, so the first of 12 rows shows as "1 / 12". A closed or empty
        // dataset shows nothing.
        m_count->setText(p.isActive() && !p.isEmpty() ? QString::number(p.recNo() + 1) + u" / "_s
                                 + QString::number(m_planTotal->total())
                                                      : QString());
        updateButtons();
    };

    auto *row = new QHBoxLayout;
    m_count = new QLabel(page);
    m_count->setObjectName(u"JvDBStatusLabel7"_s);
    m_planTotal = new ui::kit::RowTotal(dm().fftPlanDetail, m_count);
    row->addWidget(m_count);
    auto *navigator = new ui::forms::DatasetNavigator(dm().fftPlanDetail, m_context.prompt, page);
    navigator->setObjectName(u"DBNavigator4"_s);
    using B = ui::forms::DatasetNavigator::Button;
    // The navigator offers moving, saving, cancelling and rereading, but neither inserting nor
    // deleting: plan rows come from planning.
    navigator->setVisibleButtons(
        {B::First, B::Prior, B::Next, B::Last, B::Post, B::Cancel, B::Refresh});
    row->addWidget(navigator);
    row->addStretch();
    // Adds each button to the row as it is made, so the order of the calls is the order on screen.
    const auto button = [page, row](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, page);
        b->setObjectName(name);
        row->addWidget(b);
        return b;
    };
    m_documents = button(u"btnSolvanesop"_s, tr("SOP/SMP"));
    m_movement = button(u"btnUkazPoh"_s, tr("Ukaž pohyb"));
    m_movement->setToolTip(tr("Odskok na pohyb nástroje spojené s položkou plánu"));
    m_printButton = new QToolButton(page);
    m_printButton->setObjectName(u"LMDButton15"_s);
    m_printButton->setText(tr("Tisk"));
    // A press opens the menu at once; the button has no action of its own.
    m_printButton->setPopupMode(QToolButton::InstantPopup);
    m_printMenu = new QMenu(m_printButton);
    m_printMenu->setObjectName(u"PopupMenu1"_s);
    m_printButton->setMenu(m_printMenu);
    row->addWidget(m_printButton);
    m_whole = button(u"LMDButton16"_s, tr("Celkový plán"));
    m_whole->setToolTip(tr("Odskok na celkový plán údržeb"));
    m_write = button(u"btnZapsat"_s, tr("Zapsat údržbu"));
    m_plan = button(u"btnSestavPlan"_s, tr("Plánovat"));
    // Green only while it can be pressed: a disabled one looks disabled.
    m_plan->setStyleSheet(u"QPushButton:enabled { background-color: lime }"_s);
    column->addLayout(row);

    connect(m_documents, &QPushButton::clicked, this, &PlanTab::btnSolvanesopClick);
    connect(m_movement, &QPushButton::clicked, this, &PlanTab::btnUkazPohClick);
    connect(m_whole, &QPushButton::clicked, this, &PlanTab::LMDButton16Click);
    // The button and a double click on a row share one handler, so both pass the same checks.
    connect(m_write, &QPushButton::clicked, this, &PlanTab::SMDBGrid1DblClick);
    connect(m_plan, &QPushButton::clicked, this, &PlanTab::btnSestavPlan1Click);
    core::data::TableDataset &p = dm().fftPlanDetail;
    // The total changes without a move when rows are added, removed or saved
    // or an insert begins or ends.
    for (auto changed : {&core::data::Dataset::rowInserted, &core::data::Dataset::rowRemoved,
                         &core::data::Dataset::posted, &core::data::Dataset::stateChanged})
        connect(&p, changed, this, showDescription);
    // A move, a reread and an edit of a row also call the same lambda, which keeps description,
    // counter and buttons in step with the current row.
    connect(&p, &core::data::Dataset::currentChanged, this, showDescription);
    connect(&p, &core::data::Dataset::resetDone, this, showDescription);
    connect(&p, &core::data::Dataset::rowChanged, this, showDescription);
    // A plan run started elsewhere (the diary's replanning after a reading)
    // reads the machines again: the button shows the new last plan date once
    // the machine is current again.
    connect(&dm().fftStroje, &core::data::Dataset::currentChanged, this, &PlanTab::setPlanCaption);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the signal gives the point in viewport coordinates, so the viewport and
    // not the grid has to map it to the screen.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_planMenu->popup(m_grid->viewport()->mapToGlobal(at)); });
}

// Runs at every show, so changed parameters, rights or a switch to the subtree view take effect
// without building the tab again. The parameter table is read again first, because colours, date
// format and installation all come from it.
void PlanTab::readSettings()
{
    core::modules::TDM &m = dm();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (m.fftParam.isActive())
            m.fftParam.refresh();
        else
            m.fftParam.open();
    });
    m_colours = plan::PlanColourSettings::read(m.fftParam);
    const core::login::RoleRights rights =
        core::login::RoleRights::load(m_context.connection, m.loggedUserRole());
    // Both the role's right and a writable plan are needed. pmPlanPopup uses the same flag for
    // taking fixed dates back.
    m_changeDates = rights.right(u"ChangeCalPlan"_s) && !m.PlanReadOnlyForScreens;
    // The date editor shows a time of day when plans are made by the hour.
    const bool withTime =
        m.fftParam.isActive() && !m.fftParam.isEmpty() && m.fftParam[u"JePlanDleCIP"_s].asBool();
    // The specification starts from the field itself, and only the editor kind is overridden.
    ui::kit::FieldEditorSpec spec = ui::kit::FieldEditorSpec::of(m.fftPlanDetail[u"DatumZmena"_s]);
    spec.kind =
        withTime ? ui::kit::FieldEditorSpec::Kind::DateTime : ui::kit::FieldEditorSpec::Kind::Date;
    // The kind of editor can differ between two shows, so a new delegate is made each time. An
    // item view does not own its delegates, hence the explicit delete of the previous one.
    delete m_dateEditor;
    m_dateEditor = new ui::forms::FieldDelegate(spec, m_grid);
    if (const int column = m_grid->columnOf(u"DatumZmena"_s); column >= 0)
        m_grid->setItemDelegateForColumn(column, m_dateEditor);
    if (const int index = m_grid->columns().indexOfField(u"DatumZmena"_s); index >= 0)
        m_grid->columns()[index].designReadOnly = !m_changeDates;
    m_grid->setReadOnly(m.PlanReadOnlyForScreens);
    // Stays empty when the parameters are closed or have no row, and documentsShown then hides the
    // button.
    const QString installation = m.fftParam.isActive() && !m.fftParam.isEmpty()
        ? m.fftParam[u"AdrKod"_s].asString().trimmed()
        : QString();
    m_documents->setVisible(documentsShown(m_context.registry, installation));
    m_whole->setEnabled(rights.right(u"FiltrPlan"_s));
    // The subtree view lists several machines: the machine number shows,
    // planning one machine and the plan prints do not.
    const bool subtree = m_host.subtreeShown && m_host.subtreeShown();
    if (const int index = m_grid->columns().indexOfField(u"EvidCisloStroje"_s); index >= 0)
        m_grid->columns()[index].visible = subtree;
    m_grid->applyLayout();
    // Only the button is hidden here; the print menu checks for a subtree itself when it opens.
    m_plan->setVisible(!subtree);
}

// Called after each change of the current row and after planning, so it has to cope with a closed
// or empty dataset. That is why rows is tested before any field is read.
void PlanTab::updateButtons()
{
    core::data::TableDataset &p = dm().fftPlanDetail;
    const bool rows = p.isActive() && !p.isEmpty();
    m_grid->setEnabled(rows);
    m_write->setEnabled(rows && registered(u"TfrmZapisUdrzby"_s) && !dm().PlanReadOnlyForScreens);
    // A movement number of 0 counts as no movement, just like null.
    m_movement->setEnabled(rows && !p[u"PorPoh"_s].isNull() && p[u"PorPoh"_s].asInt() != 0
                           && registered(u"TfrmPohNastr"_s));
    // Does not depend on rows, so a machine whose plan is still empty can be planned.
    m_plan->setEnabled(registered(u"TfrmDialogPlan"_s));
}

// An open dataset is left as it is, with its filter and current row, so repeated calls cost
// nothing.
void PlanTab::openPlanDetail()
{
    core::data::TableDataset &p = dm().fftPlanDetail;
    if (p.isActive())
        return;
    if (p.filterText() != notSkipped)
        p.setFilterText(notSkipped);
    // The filter is switched on before opening, so skipped rows do not appear even for a moment.
    p.setFiltered(true);
    p.open();
}

// Without a current machine the formatter gets an invalid date. The caption depends on fftStroje,
// so it has to be set again after that table is read anew.
void PlanTab::setPlanCaption()
{
    core::data::TableDataset &machine = dm().fftStroje;
    const QDateTime last = machine.isActive() && !machine.isEmpty()
        ? machine[u"DatumPlan"_s].asDateTime()
        : QDateTime();
    m_plan->setText(tr("Plánovat") + u"\n\r"_s + tr("(posled. : ")
                    + core::data::formatDateTime(last) + u')');
}

void PlanTab::showEvent(QShowEvent *event)
{
    QTabWidget::showEvent(event);
    // The dataset opens before readSettings and updateButtons, which look at its fields and rows.
    // A failure is shown and the remaining steps still run.
    core::data::runShowingErrors(&m_context.prompt, [this] { openPlanDetail(); });
    readSettings();
    // Each show starts on the plan page, whichever page was left last.
    setCurrentIndex(0);
    setPlanCaption();
    updateButtons();
    // Puts the grid's cell on the dataset's current row, in the kind column. A negative record
    // number is taken as row 0.
    if (const int column = m_grid->columnOf(u"DruhUdrzby"_s); column >= 0 && m_grid->model())
        m_grid->setCurrentIndex(
            m_grid->model()->index(std::max(0, dm().fftPlanDetail.recNo()), column));
}

// Saves a pending edit when the tab is left. Unlike the resource pages, it keeps the dataset open.
void PlanTab::hideEvent(QHideEvent *event)
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::TableDataset &p = dm().fftPlanDetail;
        if (p.isEditing())
            p.post();
    });
    QTabWidget::hideEvent(event);
}

// Facts are read by row number, so painting does not move the current row. The time comes from the
// application's clock, which lets colours that depend on dates follow it.
plan::PlanRowLook PlanTab::rowLook(int row) const
{
    return plan::PlanRowColours::look(plan::PlanRowFacts::at(dm().fftPlanDetail, row), m_colours,
                                      m_context.clock.now());
}

void PlanTab::writeOffCurrent(bool personalRepair)
{
    // Repeats the conditions of the write button, because a double click on the grid arrives here
    // without passing the button.
    if (dm().PlanReadOnlyForScreens || !registered(u"TfrmZapisUdrzby"_s))
        return;
    // No write-off while another session recalculates the whole plan.
    if (m_shell.planRecalculation.JeSpustenPrepocetPlanu())
        return;
    core::data::runShowingErrors(&m_context.prompt, [this, personalRepair] {
        m_gate->SMDBGrid1DblClick({}, personalRepair);
    });
}

// Posts an open edit first, so planning starts from what the user sees, and then tests the right
// and the machine's state. A refusal has already been explained to the user when false comes back.
// The post can throw, so callers run this inside runShowingErrors.
bool PlanTab::mayPlan()
{
    core::modules::TDM &m = dm();
    if (m.fftPlanDetail.isEditing())
        m.fftPlanDetail.post();
    const core::login::RoleRights rights =
        core::login::RoleRights::load(m_context.connection, m.loggedUserRole());
    // Rights are loaded on each call, so a change of the role counts at once and not only after
    // the next show.
    if (!rights.right(u"SpoustetPlan"_s)) {
        m_context.prompt.warning(tr("Požádejte správce programu o přidělení práva."));
        return false;
    }
    if (m.fftStroje[u"JeMimoProvoz"_s].asBool()) {
        m_context.prompt.warning(tr("Tento stroj je mimo provoz. Nelze plánovat."));
        return false;
    }
    return true;
}

// Plans through the dialog, where the user sets the run up; replanMachine does it without one.
void PlanTab::btnSestavPlan1Click()
{
    core::modules::TDM &m = dm();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!mayPlan())
            return;
        if (const int column = m_grid->columnOf(u"DruhUdrzby"_s); column >= 0)
            m_grid->selectColumn(column);
        if (registered(u"TfrmDialogPlan"_s))
            m_shell.screens.open(u"TfrmDialogPlan"_s, m.fftStroje[u"EvidCislo"_s].asString());
        // The dialog may have stored a new plan date. The machine is read again after the screen
        // returns, and only then can the caption show that date.
        m.fftStroje.refresh();
        setPlanCaption();
        openPlanDetail();
        updateButtons();
    });
}

// Plans the current machine again and, when a kind is given, first takes back that kind's fixed
// dates. The work has two parts: the run inside the guarded block, then the refresh of caption,
// buttons and messages outside it.
void PlanTab::replanMachine(const QString &unfixKind)
{
    core::modules::TDM &m = dm();
    core::data::DataModules &modules = ui::forms::dataModules(m_context);
    using maintenance::planning::PlanningRun;
    using maintenance::planning::PlanRunStart;
    PlanningRun run(modules);
    PlanningRun::Outcome outcome;
    // Tells a finished run from a refusal or an exception. Without it the code below would read an
    // outcome that was never filled in.
    bool ran = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!mayPlan()) {
            // The dates go back all the same; planning waits for the right.
            if (!unfixKind.isEmpty())
                plan::PlanDateUnfix::takeBack(m.fftPlanDetail, m_context.connection, unfixKind);
            return;
        }
        const QString machine = m.fftStroje[u"EvidCislo"_s].asString();
        m_grid->setUpdatesEnabled(false);
        const auto updates = qScopeGuard([this] { m_grid->setUpdatesEnabled(true); });
        // Guards end in reverse order: the save scope closes first, then machine and plan are read
        // again, and painting is switched on last. The rows read are therefore the final ones, and
        // the grid does not flicker. This happens on an exception too.
        const auto reread = qScopeGuard([&m] {
            m.fftStroje.refresh();
            m.fftPlanDetail.refresh();
        });
        // Taking dates back and planning belong to one scope, so they are kept or dropped
        // together. Only Failed and Refused leave without a commit; after NotFound or CheckFailed
        // the dates taken back are kept.
        core::db::SaveScope scope(m_context.connection);
        if (!unfixKind.isEmpty())
            plan::PlanDateUnfix::takeBack(m.fftPlanDetail, m_context.connection, unfixKind);
        PlanningRun::Request request =
            PlanRunStart::forMachine(modules, PlanRunStart::read(modules), machine);
        request.markOwnerConnected = m_shell.planRecalculation.ownerConnected;
        outcome = run.run(request);
        // A failed or refused run leaves the dates where they were too.
        if (outcome.result != PlanningRun::Result::Failed
            && outcome.result != PlanningRun::Result::Refused)
            scope.commit();
        ran = true;
    });
    if (!ran)
        return;
    setPlanCaption();
    openPlanDetail();
    updateButtons();
    // Messages wait until the save scope has ended and the grid paints again, so an open message
    // box holds up neither.
    switch (outcome.result) {
    case PlanningRun::Result::Failed:
        m_context.prompt.warning(PlanningRun::failureText() + u'\n' + outcome.error);
        break;
    case PlanningRun::Result::Refused:
    case PlanningRun::Result::NotFound: m_context.prompt.warning(outcome.error); break;
    // Only the first message is shown, and none when the list is empty.
    case PlanningRun::Result::CheckFailed:
        // Why the machine was not planned.
        if (!outcome.messages.isEmpty())
            m_context.prompt.warning(outcome.messages.constFirst());
        break;
    // The other results need no message; the refreshed plan shows them.
    default: break;
    }
}

// Opens the whole plan on the row that is current here. The right is tested first, so a refusal
// leaves the datasets untouched.
void PlanTab::LMDButton16Click()
{
    core::modules::TDM &m = dm();
    const core::login::RoleRights rights =
        core::login::RoleRights::load(m_context.connection, m.loggedUserRole());
    if (!rights.right(u"mniPlanovani"_s)) {
        m_context.prompt.warning(tr("Nemáte přiděleno právo : Plánování") + u"\n\r"_s
                                 + tr("Požádejte správce programu o přidělení práva."));
        return;
    }
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Saved before fftPlan is read, so the whole plan already contains the edit made in this
        // tab.
        if (m.fftPlanDetail.isEditing())
            m.fftPlanDetail.post();
        if (m.fftPlan.isActive())
            m.fftPlan.refresh();
        else
            m.fftPlan.open();
        const bool subtree = m_host.subtreeShown && m_host.subtreeShown();
        // For one machine the whole plan gets the usual filter without skipped rows. In a subtree
        // view its filter is left as it stands.
        if (!subtree) {
            m.fftPlan.setFilterOptions({});
            m_shell.filters.OnFilterRecPlan(notSkipped);
            m.fftPlan.setFiltered(true);
        }
        // The result is not tested: if the row is missing from fftPlan, the view still opens.
        if (!m.fftPlanDetail.isEmpty())
            m.fftPlan.locate(planKey,
                             {m.fftPlanDetail[u"EvidCisloStroje"_s].value(),
                              m.fftPlanDetail[u"DruhUdrzby"_s].value(),
                              m.fftPlanDetail[u"PC"_s].value()});
        // The whole plan's view, once it is registered.
        if (registered(u"TfrmPlan"_s))
            m_shell.screens.open(u"TfrmPlan"_s);
    });
}

// Without a current row the caption is built from an empty kind and the entry is disabled. It also
// needs the right to change dates, as last read by readSettings.
void PlanTab::pmPlanPopup()
{
    core::data::TableDataset &p = dm().fftPlanDetail;
    m_unfix->setText(plan::PlanDateUnfix::caption(
        p.isActive() && !p.isEmpty() ? p[u"DruhUdrzby"_s].asString() : QString()));
    m_unfix->setEnabled(p.isActive() && !p.isEmpty() && m_changeDates);
}

// The kind passed on is what makes replanMachine take the dates back before it plans. The right to
// change dates was checked when the menu opened.
void PlanTab::Odfixujdatumprotentodruhdrby1Click()
{
    core::data::TableDataset &p = dm().fftPlanDetail;
    if (!p.isActive() || p.isEmpty())
        return;
    replanMachine(p[u"DruhUdrzby"_s].asString());
}

void PlanTab::SMDBGrid1EditButtonClick(const QString &field)
{
    core::modules::TDM &m = dm();
    core::data::TableDataset &p = m.fftPlanDetail;
    if (!p.isActive() || p.isEmpty())
        return;
    // Names are compared without regard to case, and fields without a button are ignored.
    if (field.compare(u"DruhUdrzby"_s, Qt::CaseInsensitive) == 0) {
        if (!registered(u"TfrmStupneUdrzby"_s))
            return;
        // The picker is only for looking here: nothing is read back after it closes, so the plan
        // row keeps its kind.
        core::requests::KindPickerRequest request;
        request.current = p[u"DruhUdrzby"_s].asString();
        if (request.current.isEmpty()) {
            // The first kind named after the machine's abbreviation.
            request.current = m.fftStroje[u"Zkratka"_s].asString();
            request.currentPrefix = true;
        }
        request.typeReadOnly = true;
        request.hideCopy = true;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            m_shell.screens.open(u"TfrmStupneUdrzby"_s, request.toArgument());
        });
    } else if (field.compare(u"PorHlas"_s, Qt::CaseInsensitive) == 0) {
        // A row without a report number has nothing to show.
        if (p[u"PorHlas"_s].isNull() || !registered(plan::machineReportsName))
            return;
        core::data::runShowingErrors(&m_context.prompt, [&] { showFailureReport(); });
    }
}

// Makes no checks of its own. The caller has to ensure a current row, a report number and a
// registered screen, and has to catch errors.
void PlanTab::showFailureReport()
{
    const core::data::TableDataset &plan = dm().fftPlanDetail;
    m_shell.screens.open(plan::machineReportsName,
                         plan::machineReportsArgument(plan[u"EvidCisloStroje"_s].asString(),
                                                      plan[u"PorHlas"_s].asInt()));
}

// Passes the movement number as text for the screen to stand on. Rows without a number are held
// back by updateButtons, which disables the button.
void PlanTab::btnUkazPohClick()
{
    core::data::TableDataset &p = dm().fftPlanDetail;
    if (!p.isActive() || p.isEmpty() || !registered(u"TfrmPohNastr"_s))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_shell.screens.open(u"TfrmPohNastr"_s, p[u"PorPoh"_s].asString());
    });
}

// Opens the same screen as the ellipsis of the kind column, but on its documents page, and without
// falling back to the machine's abbreviation when the kind is empty.
void PlanTab::btnSolvanesopClick()
{
    core::data::TableDataset &p = dm().fftPlanDetail;
    if (!p.isActive() || p.isEmpty() || !registered(u"TfrmStupneUdrzby"_s))
        return;
    core::requests::KindPickerRequest request;
    request.current = p[u"DruhUdrzby"_s].asString();
    request.typeReadOnly = true;
    request.hideCopy = true;
    request.tab = maintenance::kinds::KindTabs::Documents;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_shell.screens.open(u"TfrmStupneUdrzby"_s, request.toArgument());
    });
}

} // namespace machines
