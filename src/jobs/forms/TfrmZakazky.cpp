/*
 * Drives the job register window: it builds the detail, list, note and document tabs and the lower
 * grids over datasets that live in the shared TDMzak module. The constructor opens those datasets,
 * repairs links, applies the series filter and only then builds widgets; the destructor undoes
 * this in the opposite spirit, detaching callbacks and widgets before the filter is dropped.
 * Button and menu handlers mostly commit the focused editor, then hand the work to a small class
 * built on the spot from the module and the prompt, inside runShowingErrors. Two check boxes are
 * not edited directly, because an event filter turns clicks and the space key into guarded
 * toggles. A window started from a failure report finishes that report once it has closed.
 */
#include "jobs/forms/TfrmZakazky.h"

#include "jobs/JobFromReportStart.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/data/WriteFields.h"
#include "core/services/DesktopOpener.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMrep.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "jobs/JobEdits.h"
#include "jobs/JobGridRules.h"
#include "jobs/JobListFilter.h"
#include "jobs/JobMaintenanceEntry.h"
#include "jobs/JobMaterialIssue.h"
#include "jobs/JobNote.h"
#include "jobs/JobRegisterDeclaration.h"
#include "jobs/MassRollUp.h"
#include "jobs/OperationsIntoPlan.h"
#include "jobs/SeriesRights.h"
#include "jobs/SubAssemblyOrder.h"
#include "jobs/WorkReportLinks.h"
#include "jobs/check/JobConsistencyCheck.h"
#include "jobs/check/WeekPlan.h"
#include "jobs/norms/JobsAndNorms.h"
#include "jobs/norms/NormRebuild.h"
#include "jobs/state/JobFinishing.h"
#include "jobs/state/JobStateChange.h"
#include "jobs/forms/JobDocumentsTab.h"
#include "jobs/forms/JobLowerGrids.h"
#include "jobs/forms/JobPickers.h"
#include "jobs/forms/MaintenanceNavigation.h"
#include "jobs/forms/MaterialCell.h"
#include "jobs/forms/JobPrints.h"
#include "jobs/forms/TfrmTypyZak.h"
#include "jobs/JobPrintLayouts.h"
#include "ui/forms/VisibilityDesignerMenu.h"
#include "core/requests/MachinePickerRequest.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/ProgressPanel.h"
#include "shell/ServiceRunPace.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/CaptionMenu.h"
#include "ui/forms/ScreenDesigner.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TnxFilterDialog.h"
#include "ui/kit/RegisterFind.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace jobs::forms {

namespace {

using ui::kit::ListColumn;
using Button = ui::forms::DatasetNavigator::Button;

// The declaration with the list's filter: the user's text joined to the
// series the user may see, which hold also where an administrator drops his
// filter.
ui::kit::RegisterDeclaration declaration(core::AppContext &context)
{
    // Called while the base class is being initialised, before any member of the window is set, so
    // it works from the context alone.
    core::modules::TDMzak &jobs = ui::forms::dataModules(context).get<core::modules::TDMzak>();
    ui::kit::RegisterDeclaration d = jobRegisterDeclaration(jobs);
    core::ShellValues &values = context.shellValues;
    // The module and the shell values are held by reference and FiltrZakH is read at each call, so
    // a base filter changed later counts from the next filtering. Filtering is switched on even
    // when the user's text is empty, since the base text may still restrict the list.
    d.list.filter.recordFilter = [&jobs, &values](const QString &user) {
        jobs.fftZakH.setFilterText(jobListFilter(values.FiltrZakH, user));
        jobs.fftZakH.setFiltered(true);
    };
    return d;
}

} // namespace

// The order of the body matters: the data is open before the links are repaired and the rights
// applied, the pickers exist before the lower grids that use them, and the list exists before the
// designer that is given it. The context and the opener are kept by reference in callbacks that
// run later, so both must outlive the window.
TfrmZakazky::TfrmZakazky(core::AppContext &context, const core::ScreenRegistry &screens,
                         NormCopy &normCopy, core::services::DesktopOpener &opener,
                         shell::ProgressPanel *progress, bool fromMenu, QWidget *owner)
    : RegisterWindow(declaration(context), context, owner)
    , m_screens(screens)
    , m_normCopy(normCopy)
    , m_progress(progress)
{
    setWindowTitle(tr("Zakázky"));
    setMinimumSize(925, 704);
    core::modules::TDMzak &jobs = dm();
    // Made before the field subscriptions further down, whose callbacks dereference it.
    m_gridRules = std::make_unique<JobGridRules>(jobs);
    openData();
    repairWorkReportLinks();
    applyFilterRights();

    m_pickers = new JobPickers(context, screens, this);
    m_lower = new JobLowerGrids(
        *this, context, screens, *m_pickers,
        {.saveEdits = [this] { UlozitZmeny(); }, .copyFromNorm = [this] { copyFromNorm(); }});
    splitBelowTabs(m_lower);
    buildDetail();
    buildList();
    // The note and the documents are built at their first showing, so m_noteInput and m_documents
    // must not be read before their page was asked for; noteInput() and documentsTab() do that.
    buildOnFirstShow(JobTabs::Note, [this](QWidget &on) { buildNote(on); });
    buildOnFirstShow(JobTabs::Documents, [this, &context, &opener](QWidget &on) {
        m_documents = new JobDocumentsTab(context, opener, &on);
        on.layout()->addWidget(m_documents);
    });

    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto *close = new QPushButton(tr("Zavřít"), bar);
    close->setObjectName(u"btnZavrit"_s);
    row->addWidget(close);
    row->addStretch();
    layout()->addWidget(bar);
    connect(close, &QPushButton::clicked, this, &TfrmZakazky::reject);
    auto *rebuild = new QPushButton(tr("Přepočet norem"), bar);
    rebuild->setObjectName(u"LMDButton2"_s);
    row->addWidget(rebuild);
    connect(rebuild, &QPushButton::clicked, this, &TfrmZakazky::rebuildNorms);
    row->addWidget(buildPrintButton(bar));
    auto *defaultPlan = new QPushButton(tr("Default plán"), bar);
    defaultPlan->setObjectName(u"btnDefaultPlan"_s);
    defaultPlan->setToolTip(tr("Operace s přednastaveným pracovníkem do plánu"));
    row->addWidget(defaultPlan);
    connect(defaultPlan, &QPushButton::clicked, this, &TfrmZakazky::addDefaultWorkReport);
    auto *writeOff = new QPushButton(tr("Zapsat údržbu"), bar);
    writeOff->setObjectName(u"btnZapsat"_s);
    writeOff->setToolTip(tr("Zápis provedené údržby"));
    row->addWidget(writeOff);
    // JobMaintenanceEntry lives for this one click only, and an error in it is shown to the user
    // instead of leaving the slot.
    connect(writeOff, &QPushButton::clicked, this, [this] {
        core::data::runShowingErrors(&this->context().prompt, [this] {
            JobMaintenanceEntry(dm(), this->context().prompt, m_screens).forWorkReport();
        });
    });
    setPicker(true, fromMenu);
    // Both week plan steps are replaceable functions, so exportWeekPlan() can run without a file
    // dialog or a desktop application. An empty path means that the user cancelled.
    chooseWeekPlanFile = [this] {
        return QFileDialog::getSaveFileName(
            this, QString(),
            QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                .filePath(u"WeekPlan.xlsx"_s),
            tr("Excel soubory (*.xlsx)"));
    };
    openWeekPlan = [this, &opener](const QString &path) {
        if (opener.openFile(path) != core::services::DesktopOpener::Result::Opened)
            this->context().prompt.error(tr("Chyba! K souboru není přiřazena aplikace."));
    };
    applyOverrides(u"frmZakazky"_s, u"feZakazky"_s);
    new ui::forms::VisibilityDesignerMenu(*this, context, u"frmZakazky"_s);
    m_designer =
        new ui::forms::ScreenDesigner(*this, context,
                                      {.formName = u"frmZakazky"_s,
                                       .switchField = u"feZakazky"_s,
                                       .listPage = JobTabs::List,
                                       .list = m_list,
                                       .administrator = [this] { return isAdministrator(); }});
    // The list shows its actions as its context menu, so adding the action to the list is all it
    // takes to put the item there.
    auto *designerItem = new QAction(tr("Form editor"), m_list);
    designerItem->setObjectName(u"Formeditor1"_s);
    m_list->addAction(designerItem);
    connect(designerItem, &QAction::triggered, m_designer, &ui::forms::ScreenDesigner::start);
    (new ui::forms::CaptionMenu(*this))->addFormCaptionEditor(context, u"frmZakazky"_s, [this] {
        return isAdministrator();
    });

    // The view plugged in before is remembered ahead of the replacement, so that the destructor
    // can put it back.
    m_pluggedBefore = jobs.noteView();
    jobs.setNoteView(this);
    // The module's rules write the partner fields back (the date from the
    // lead, the time from the hours): a write of ours does not start again.
    const auto once = [this](void (JobGridRules::*rule)()) {
        // Wraps a rule so that it cannot start itself again. The flag is shared by both
        // subscriptions: while the rule of AktTermin runs, a change it makes to AktTermin or to
        // PlanHodinMin returns at the first check.
        return [this, rule](core::data::Field &) {
            if (m_writingPartner)
                return;
            // The rollback clears the flag also when the rule throws; otherwise one failed rule
            // would silence both for the rest of the window's life.
            const QScopedValueRollback<bool> writing(m_writingPartner, true);
            (m_gridRules.get()->*rule)();
        };
    };
    m_subscriptions.push_back(
        jobs.fftZakR[u"AktTermin"_s].onChange.attach(once(&JobGridRules::rowDueDateChanged)));
    m_subscriptions.push_back(jobs.fftZakOp[u"PlanHodinMin"_s].onChange.attach(
        once(&JobGridRules::operationTimeChanged)));
    // From the menu the user's input filter of the list applies.
    RegisterWindow::opened(core::ScreenCall{owner, {}, fromMenu});
    // Comes after opened(), which may still change the filter, so the cursor ends on the last job
    // of the list as finally filtered.
    core::data::runShowingErrors(&context.prompt, [&jobs] { jobs.fftZakH.last(); });
    showTab(JobTabs::Detail);
}

// The module outlives this window, so whatever the window hung on it has to be taken off here: the
// field callbacks, the note view and the series condition.
TfrmZakazky::~TfrmZakazky()
{
    core::modules::TDMzak &jobs = dm();
    // Goes first, so that no field change during the rest of the teardown calls into a
    // half-destroyed window.
    m_subscriptions.clear();
    // The earlier view returns only if this window is still the plugged one; a view plugged in
    // later by someone else stays.
    if (jobs.noteView() == this)
        jobs.setNoteView(m_pluggedBefore);
    // The grids leave the shared cursors before the filter goes.
    releaseWidgets();
    // An exception leaving a destructor would end the program, so a failing read or close is
    // swallowed here.
    try {
        // The list's own filter goes; the base filter's text stays for the next opening.
        // Unfiltered first, so that the jobs are read again once, not twice.
        jobs.fftZakH.setFiltered(false);
        jobs.fftZakH.setRequiredCondition(nullptr);
        if (jobs.fftDokumentyZak.isActive())
            jobs.fftDokumentyZak.close();
    } catch (const std::exception &) {
        // The jobs are read again by their next user.
    }
}

ui::forms::DatasetGrid *TfrmZakazky::rowsGrid() const
{
    return m_lower->rows();
}

ui::forms::DatasetGrid *TfrmZakazky::materialGrid() const
{
    return m_lower->material();
}

ui::forms::DatasetGrid *TfrmZakazky::operationsGrid() const
{
    return m_lower->operations();
}

ui::forms::DatasetGrid *TfrmZakazky::reportsGrid() const
{
    return m_lower->reports();
}

// Asking for the page comes first because buildNote, which sets the pointer, runs only when the
// tab is needed.
QPlainTextEdit *TfrmZakazky::noteInput()
{
    page(JobTabs::Note);
    return m_noteInput;
}

JobDocumentsTab *TfrmZakazky::documentsTab()
{
    page(JobTabs::Documents);
    return m_documents;
}

core::modules::TDMzak &TfrmZakazky::dm() const
{
    return ui::forms::dataModules(context()).get<core::modules::TDMzak>();
}

// Brings the shared datasets up to date: one already open, perhaps from another screen, is
// refreshed and a closed one is opened. The first failure ends the loop, so the datasets after it
// stay as they were. checkConsistency() calls it again after deleting.
void TfrmZakazky::openData()
{
    core::modules::TDMzak &jobs = dm();
    core::data::runShowingErrors(&context().prompt, [&jobs] {
        for (core::data::TableDataset *dataset :
             {&jobs.fftZakH, &jobs.fftZakR, &jobs.fftZakOp, &jobs.fftZakVyk, &jobs.nxZakMat,
              &jobs.nxCisStavZak})
            dataset->isActive() ? dataset->refresh() : dataset->open();
        // The documents open with their tab (the detail, where the register
        // opens, closes them again).
        if (jobs.fftDokumentyZak.isActive())
            jobs.fftDokumentyZak.refresh();
    });
}

// An empty result means that nothing was repaired, and then neither the refresh nor the log window
// follows. Needs fftZakVyk open, hence its place after openData().
void TfrmZakazky::repairWorkReportLinks()
{
    core::data::runShowingErrors(&context().prompt, [this] {
        const QStringList filled = WorkReportLinks(context().connection).repair();
        if (filled.isEmpty())
            return;
        // The repair works over the connection, past the open dataset, which would otherwise go on
        // showing the old links.
        dm().fftZakVyk.refresh();
        if (core::log::VypisLog *log = context().modules->context().listing) {
            for (const QString &line : filled)
                log->append(line);
            log->showModal();
        }
    });
}

// Makes the logged user's series a required condition of the job list. It is kept apart from the
// filter text, so replacing the text in the declaration's recordFilter does not lift it.
void TfrmZakazky::applyFilterRights()
{
    core::modules::TDMzak &jobs = dm();
    const int user = ui::forms::dataModules(context()).get<core::modules::TDM>().loggedUserCode();
    m_rights = std::make_shared<SeriesRights>(context().connection, user);
    core::data::runShowingErrors(&context().prompt, [&] {
        // An edit left open in the shared dataset is dropped, not saved, before the filter changes
        // under it.
        if (jobs.fftZakH.isEditing())
            jobs.fftZakH.cancel();
        jobs.fftZakH.setRequiredCondition(m_rights);
        jobs.fftZakH.setFiltered(true);
    });
}

// Fills the detail tab and adapts editors that the declaration already made. An editor is looked
// up by its field and may be absent, so each use of detailEditor() is checked for null.
void TfrmZakazky::buildDetail()
{
    QWidget *page = this->page(JobTabs::Detail);
    core::data::TableDataset &jobs = dm().fftZakH;
    auto *navigator = new ui::forms::DatasetNavigator(jobs, context().prompt, page);
    navigator->setObjectName(u"DBNavigator1"_s);
    page->layout()->addWidget(navigator);
    // Qt emits pressed before clicked, so the totals are rolled up as soon as the button goes
    // down, ahead of anything tied to the full click.
    connect(navigator->button(Button::Refresh), &QToolButton::pressed, this,
            &TfrmZakazky::rollUpJob);

    QWidget *group = detailGroup(0);
    auto *buttons = new QWidget(group);
    auto *norms = new QHBoxLayout(buttons);
    norms->setContentsMargins(0, 0, 0, 0);
    auto *norm = new QPushButton(tr("Norma…"), buttons);
    norm->setObjectName(u"RxDBComboEdit2"_s);
    auto *save = new QPushButton(tr("Uložit zakázku jako normu"), buttons);
    save->setObjectName(u"LMDButton1"_s);
    auto *machine = new QPushButton(tr("Stroj…"), buttons);
    machine->setObjectName(u"RxDBComboEdit3"_s);
    // The button stays visible but disabled where the picker's screen is not registered; the
    // report and analysis buttons below follow the same rule.
    machine->setEnabled(m_screens.contains(core::requests::machinePickerName));
    norms->addWidget(norm);
    norms->addWidget(save);
    norms->addWidget(machine);
    auto *report = new QPushButton(tr("Hlášení…"), buttons);
    report->setObjectName(u"RxDBComboEdit1"_s);
    report->setEnabled(m_screens.contains(u"TfrmHlaseniVyber"_s));
    norms->addWidget(report);
    connect(report, &QPushButton::clicked, this, [this] {
        ui::forms::FieldEditor::commitFocused();
        m_pickers->pickReport();
    });
    for (const auto &[which, name, caption] :
         {std::tuple{1, u"RxDBComboEdit17"_s, tr("Rozb.typ1…")},
          std::tuple{2, u"RxDBComboEdit18"_s, tr("Rozb.typ2…")}}) {
        auto *analysis = new QPushButton(caption, buttons);
        analysis->setObjectName(name);
        analysis->setEnabled(m_screens.contains(u"TfrmRozbTypZak"_s));
        norms->addWidget(analysis);
        // The number is copied into the lambda under a new name, so each button keeps its own: the
        // first calls pickJobAnalysisType(1), the second pickJobAnalysisType(2).
        connect(analysis, &QPushButton::clicked, this, [this, type = which] {
            ui::forms::FieldEditor::commitFocused();
            m_pickers->pickJobAnalysisType(type);
        });
    }
    connect(machine, &QPushButton::clicked, this, &TfrmZakazky::chooseMachine);
    group->layout()->addWidget(buttons);
    connect(norm, &QPushButton::clicked, this, &TfrmZakazky::chooseNorm);
    connect(save, &QPushButton::clicked, this, &TfrmZakazky::saveAsNorm);

    // The box is remembered and watched by eventFilter(), which keeps it from changing the field
    // itself and calls toggleFinished() instead. The plan box below is treated the same way.
    if (ui::forms::FieldEditor *finished = detailEditor(u"JeKon"_s)) {
        finished->setObjectName(u"DBCheckBox1"_s);
        m_finishedBox = finished->editor();
        m_finishedBox->installEventFilter(this);
    }
    if (ui::forms::FieldEditor *toPlan = detailEditor(u"JeDoPlanu"_s)) {
        toPlan->setObjectName(u"DBCheckBox2"_s);
        m_toPlanBox = toPlan->editor();
        m_toPlanBox->installEventFilter(this);
    }
    if (ui::forms::FieldEditor *state = detailEditor(u"StavZak"_s)) {
        state->setObjectName(u"DBLookupComboBox1"_s);
        // Activated is emitted only when the user picks an entry, not when the shown text changes
        // with the current job, so moving through the list does not start a state change.
        state->setLookup(dm().nxCisStavZak, u"Stav"_s, u"Stav"_s);
        // The editor writes the state first (its connection is older).
        if (auto *combo = qobject_cast<QComboBox *>(state->editor()))
            connect(combo, &QComboBox::activated, this, &TfrmZakazky::stateChosen);
    }
}

// Sets up the list tab. It also sets m_list and m_finder, which the constructor, the export and
// accept() use later.
void TfrmZakazky::buildList()
{
    m_list = masterGrid();
    JobLowerGrids::colourFinished(*m_list, u"JeKon"_s);
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *massRollUp = new QAction(tr("Hromadný přepočet"), m_list);
    massRollUp->setObjectName(u"Hromadnprepoet1"_s);
    m_list->addAction(massRollUp);
    // The local action hides the method of the same name, hence the lambda and the explicit this.
    // Called without an argument, the run has no extra cancel function.
    connect(massRollUp, &QAction::triggered, this, [this] { this->massRollUp(); });
    auto *consistency = new QAction(tr("Kontrola konzistence"), m_list);
    consistency->setObjectName(u"Kontrolakonzistence1"_s);
    m_list->addAction(consistency);
    connect(consistency, &QAction::triggered, this, &TfrmZakazky::checkConsistency);
    auto *weekPlan = new QAction(tr("Export WeekPlan.xls"), m_list);
    weekPlan->setObjectName(u"ExportWeekPlanxls1"_s);
    m_list->addAction(weekPlan);
    connect(weekPlan, &QAction::triggered, this, &TfrmZakazky::exportWeekPlan);
    // The installation whose orders carry the job's number.
    if (core::modules::tdm2::installationRule(
            ui::forms::dataModules(context()).get<core::modules::TDM>(), u"JobOrderInstallation"_s)
        && m_screens.contains(u"TfrmObjednavky"_s)) {
        auto *order = new QAction(tr("Objednávka"), m_list);
        order->setObjectName(u"Objednavka"_s);
        m_list->addAction(order);
        connect(order, &QAction::triggered, this, &TfrmZakazky::showJobOrder);
        // The list's double click leads there too, unless it chooses the job.
        connect(m_list, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this] {
            if (!behaviour().list().doubleClickChooses())
                showJobOrder();
        });
    }

    m_finder = locateEdit();
    auto *findKey = new QAction(m_list);
    findKey->setShortcut(QKeySequence::Find);
    // The shortcut works only while the list or a child of it has the focus, so the find key keeps
    // its usual meaning in the other fields of the window.
    findKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_list->addAction(findKey);
    connect(findKey, &QAction::triggered, this, &TfrmZakazky::findInList);
    auto *exportButton = new QPushButton(tr("Export"), listBar());
    exportButton->setObjectName(u"btnExport"_s);
    listBarRow()->addWidget(exportButton);
    connect(exportButton, &QPushButton::clicked, this, &TfrmZakazky::exportList);
}

void TfrmZakazky::buildNote(QWidget &on)
{
    QWidget *page = &on;
    auto *note = new ui::forms::FieldEditor(dm().fftZakH[u"Pozn"_s], context().prompt, page);
    note->setObjectName(u"DBRichEdit1"_s);
    // The note grows by entries only.
    note->setEnabled(false);
    page->layout()->addWidget(note);
    auto *caption = new QLabel(tr("Text pro přidání do poznámky"), page);
    page->layout()->addWidget(caption);
    m_noteInput = new QPlainTextEdit(page);
    m_noteInput->setObjectName(u"Memo1"_s);
    m_noteInput->setMaximumHeight(90);
    page->layout()->addWidget(m_noteInput);
    auto *add = new QPushButton(tr("Přidat do pozn."), page);
    add->setObjectName(u"LMDButton4"_s);
    page->layout()->addWidget(add);
    connect(add, &QPushButton::clicked, this, &TfrmZakazky::appendNote);
}

// Jumps to the order that belongs to the current job. A role without the right to orders gets no
// message; the method just returns.
void TfrmZakazky::showJobOrder()
{
    core::data::DataModules &modules = ui::forms::dataModules(context());
    SubAssemblyOrder orders(dm(), modules.get<core::modules::TDMobj>(), context().prompt);
    core::data::runShowingErrors(&context().prompt, [&] {
        if (!orders.ordersAllowed(modules.get<core::modules::TDM>().loggedUserRole()))
            return;
        const qint64 order = orders.orderOfJob();
        core::Jump toOrder{.key = order};
        // Three cases end in the message: no order (key 0, where the jump is not even tried), a
        // screen that would not open, and a screen that opened without reaching the order. The
        // jump reports the last one back through toOrder, which is why it is a variable.
        if (order == 0 || !m_screens.jump(u"TfrmObjednavky"_s, toOrder) || !toOrder.reached)
            context().prompt.message(tr("Není žádná navigace do objednávek!"));
    });
}

void TfrmZakazky::issueMaterial()
{
    m_lower->issueMaterial();
}

void TfrmZakazky::orderSubAssembly()
{
    m_lower->orderSubAssembly();
}

void TfrmZakazky::planOperation()
{
    m_lower->planOperation();
}

void TfrmZakazky::planAllOperations()
{
    m_lower->planAllOperations();
}

// The focused editor is committed first, because a value still being typed is not yet in the
// dataset that the operation reads. The other handlers that begin this way do so for the same
// reason.
void TfrmZakazky::addDefaultWorkReport()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(&context().prompt, [this] {
        OperationsIntoPlan(dm(), context().prompt).addDefaultWorkReport();
    });
}

void TfrmZakazky::toggleToPlan()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(&context().prompt, [this] {
        OperationsIntoPlan(dm(), context().prompt).toggleJobToPlan();
    });
    // The event filter stops the box from changing by itself, so it is redrawn from the field
    // here, also after a refused or failed toggle.
    if (ui::forms::FieldEditor *box = detailEditor(u"JeDoPlanu"_s))
        box->refresh();
}

// Builds the print button with its menu. The lambdas outlive this method, so they hold the layout
// keys and the functions to run by value.
QPushButton *TfrmZakazky::buildPrintButton(QWidget *parent)
{
    auto *print = new QPushButton(tr("Tisk"), parent);
    print->setObjectName(u"btnTisk"_s);
    auto *menu = new QMenu(print);
    menu->setObjectName(u"pmTisk"_s);
    // Adds one menu item. A fresh JobPrints is made at each trigger, so no print state carries
    // over from one item to the next, and errors of the run are shown to the user.
    const auto item = [this, menu](const QString &name, const QString &caption,
                                   std::function<void(JobPrints &)> run) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, run] {
            JobPrints prints(context(), reporting::printsOf(context()));
            core::data::runShowingErrors(&context().prompt, [&] { run(prints); });
        });
    };
    const QString list = JobPrintLayouts::listKey;
    const QString traveller = JobPrintLayouts::travellerKey;
    item(u"Prvodka1"_s, tr("Průvodka (všechny podsestavy)"),
         [](JobPrints &p) { p.printTraveller(true); });
    item(u"Prvodkavechnypodsestavy1"_s, tr("Průvodka (aktuální podsestava)"),
         [](JobPrints &p) { p.printTraveller(false); });
    item(u"Editacevlastnablony1"_s, tr("Editace vlastní šablony "),
         [traveller](JobPrints &p) { p.editTemplate(traveller); });
    item(u"Nastavitzptpvodnablonu2"_s, tr("Nastavit zpět původní šablonu"),
         [traveller](JobPrints &p) { p.resetTemplate(traveller); });
    menu->addSeparator();
    // The printed list gets the user's filter only while it is lit; with no filter, or one
    // switched off, an empty text is passed.
    item(u"Objednvka1"_s, tr("Zakázky"), [this](JobPrints &p) {
        p.printJobList(filter() && filter()->lit() ? filter()->text() : QString());
    });
    item(u"EditacevlastnablonyObjednvky4"_s, tr("Editace vlastní šablony "),
         [list](JobPrints &p) { p.editTemplate(list); });
    item(u"Nastavitzptpvodnablonu1"_s, tr("Nastavit zpět původní šablonu"),
         [list](JobPrints &p) { p.resetTemplate(list); });
    // Pending edits are saved before anything prints.
    connect(menu, &QMenu::aboutToShow, this,
            [this] { core::data::runShowingErrors(&context().prompt, [this] { UlozitZmeny(); }); });
    print->setMenu(menu);
    // Without print services the button is disabled, so its menu cannot be opened and no JobPrints
    // is made without them.
    print->setEnabled(reporting::printsOf(context()));
    return print;
}

// Puts the lines of a check into the input of the note tab, replacing whatever was typed there.
// They do not become part of the job's note until the user adds them through appendNote().
void TfrmZakazky::showCheckNote(const QStringList &lines)
{
    if (noteInput())
        m_noteInput->setPlainText(lines.join(u'\n'));
    showTab(JobTabs::Note);
}

void TfrmZakazky::massRollUp(const std::function<bool()> &cancelled)
{
    // Esc stops the run, whose events the strip's pace lets through.
    core::services::WaitCursor wait;
    // The pace exists only where the window was given a progress panel. Without one no percentage
    // is shown, and only the caller's cancel function can stop the run.
    std::optional<shell::ServiceRunPace> pace;
    if (m_progress)
        pace.emplace(*m_progress);
    core::data::runShowingErrors(&context().prompt, [&] {
        // The first function answers whether to stop: yes when the pace's poll() returns false or
        // when cancelled() returns true. Either source may be missing and is then skipped.
        MassRollUp(dm(), context().prompt)
            .run([&] { return (pace && !pace->poll()) || (cancelled && cancelled()); },
                 [&pace](int percent) {
                     if (pace)
                         (*pace)(percent);
                 });
    });
}

// Checks the jobs for consistency and reports into the shared log; without a log nothing is done.
void TfrmZakazky::checkConsistency()
{
    core::log::VypisLog *log = context().modules->context().listing;
    if (!log)
        return;
    JobConsistencyCheck check(context().connection, *log);
    // Three answers are possible: no value means cancelled and ends here, true lets the check
    // delete what it finds, and false lets it only look.
    const std::optional<bool> remove = check.ask(context().prompt);
    if (!remove)
        return;
    // Stays without a value when the check fails, so after an error no result is reported.
    std::optional<JobConsistencyCheck::Result> result;
    {
        // The inner block ends before the report, so the wait cursor is gone by the time the user
        // has to answer a message.
        core::services::WaitCursor wait;
        if (m_progress)
            m_progress->ProgressPanelShow();
        core::data::runShowingErrors(&context().prompt, [&] {
            result = check.check(*remove, [this](const QString &stage) {
                if (m_progress)
                    m_progress->setLevel(stage);
            });
            // The job's open cursors lose what was deleted.
            if (result->deleted > 0)
                openData();
        });
        // Stands outside the guarded call, so the panel is hidden after a failed check too.
        if (m_progress)
            m_progress->ProgressPanelHide();
    }
    if (result)
        check.report(context().prompt, *result);
}

// Writes the listed jobs into a week plan file and opens it. A failure at any step is shown and
// the file is then not opened.
void TfrmZakazky::exportWeekPlan()
{
    const QString path = chooseWeekPlanFile ? chooseWeekPlanFile() : QString();
    if (path.isEmpty())
        return;
    const bool written = core::data::runShowingErrors(&context().prompt, [this, &path] {
        core::services::WaitCursor wait;
        // The plan is filled over the connection, which does not see edits still pending in the
        // datasets, so these are posted first.
        UlozitZmeny();
        core::data::TableDataset &jobs = dm().fftZakH;
        // Gives the job numbers of the list as filtered, or no value when they cannot be had this
        // way; then the rows are walked below.
        std::optional<QVariantList> listed = jobs.shownValues(u"CisZak"_s);
        if (!listed) {
            // A list decided in memory: its rows as the cursor walks them.
            const core::data::ViewHold hold({&jobs});
            // The walk moves the cursor that the whole window shares, so the user's row is
            // remembered and restored. The hold is declared earlier and therefore lasts until
            // after the return to that row.
            const core::data::Bookmark at = jobs.bookmark();
            listed.emplace();
            for (jobs.first(); !jobs.eof(); jobs.next())
                listed->append(jobs[u"CisZak"_s].value());
            jobs.gotoBookmark(at);
        }
        WeekPlan plan;
        plan.fill(context().connection, *listed);
        plan.write(path);
    });
    if (written && openWeekPlan)
        openWeekPlan(path);
}

// An empty or closed list ends with a message. Otherwise the list's own export signal is raised,
// so the button takes the same way as an export asked for in the grid.
void TfrmZakazky::exportList()
{
    core::data::TableDataset &jobs = dm().fftZakH;
    if (!jobs.isActive() || jobs.isEmpty()) {
        context().prompt.message(tr("Žádné zakázky pro export!"));
        return;
    }
    Q_EMIT m_list->exportRequested();
}

// The row roll-up comes before the header one, and an error in the first keeps the second from
// running.
void TfrmZakazky::rollUpJob()
{
    core::data::runShowingErrors(&context().prompt, [this] {
        dm().PrepocetDoRadku();
        dm().PrepocetDoHlavicky();
    });
}

void TfrmZakazky::appendNote()
{
    core::modules::TDM &main = ui::forms::dataModules(context()).get<core::modules::TDM>();
    // The full name is read only when the user list is open and stands on a row; otherwise the
    // note is signed with an empty full name next to the login.
    const QString fullName = main.fftUISall.isActive() && !main.fftUISall.eof()
        ? main.fftUISall[u"CELEJMENO"_s].asString()
        : QString();
    core::data::runShowingErrors(&context().prompt, [&] {
        // The input is cleared only after a successful append, so a text that was refused or
        // failed to save is still there for another try.
        if (JobNote(dm(), context().prompt, main.loggedUserName(), fullName)
                .append(m_noteInput->toPlainText()))
            m_noteInput->clear();
    });
}

// The common way to save pending edits of the job and its lower datasets. It lets errors through,
// so the caller has to wrap it in runShowingErrors, as the callers here do.
void TfrmZakazky::UlozitZmeny()
{
    postJobEdits(dm());
}

// Takes over the mouse and the space key for the two watched boxes, so that their value changes
// only through the toggle methods. Other objects, and a box that is disabled, go on to the base
// class.
bool TfrmZakazky::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QWidget *>(watched);
    if (!box || (box != m_finishedBox && box != m_toPlanBox) || !box->isEnabled())
        return RegisterWindow::eventFilter(watched, event);
    const auto toggle = [this, box] {
        if (box == m_finishedBox)
            toggleFinished();
        else
            toggleToPlan();
    };
    switch (event->type()) {
    // Presses are swallowed and the toggle waits for the release. A double click arrives as press,
    // release, double click, release, so it toggles twice and the value ends where it began.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            toggle();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Returning false hands any other key to the box, so Tab, for example, still moves the
        // focus.
        if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Select)
            return false;
        // A held key sends repeated presses and releases marked as auto-repeat. These are
        // swallowed and only the final release toggles, so holding the key counts once.
        if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat())
            toggle();
        return true;
    }
    default: return RegisterWindow::eventFilter(watched, event);
    }
}

void TfrmZakazky::toggleFinished()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(&context().prompt,
                                 [this] { JobFinishing(dm(), context().prompt).toggle(); });
    // Shows what the field now holds, which is the old value if the finishing was refused or
    // failed.
    if (ui::forms::FieldEditor *finished = detailEditor(u"JeKon"_s))
        finished->refresh();
}

// Runs after the user picks a state, when the editor has already written it into the field. It
// applies what follows from the new state and refreshes the dependent lists.
void TfrmZakazky::stateChosen()
{
    core::data::DataModules &modules = ui::forms::dataModules(context());
    core::modules::TDM &main = modules.get<core::modules::TDM>();
    const QString fullName = main.fftUISall.isActive() && !main.fftUISall.eof()
        ? main.fftUISall[u"CELEJMENO"_s].asString()
        : QString();
    core::data::runShowingErrors(&context().prompt, [&] {
        const QString login = main.loggedUserName();
        // The journal line is composed before the change is applied, because the change takes it
        // as input.
        const QString line = JobNote(dm(), context().prompt, login, fullName).journalLine();
        // An empty result means that no change took place, so the lists need no refresh.
        if (JobStateChange(dm(), context().prompt, login, line).apply().isEmpty())
            return;
        // The open lists of tools and their movements show the new state.
        if (main.fftStroje.isActive())
            main.fftStroje.refresh();
        core::data::TableDataset &movements = modules.get<core::modules::TDMdiag>().fftPohNastr;
        // Only a list already open is refreshed; a closed one is read afresh by whoever opens it.
        // The movements then go to their last row.
        if (movements.isActive()) {
            movements.refresh();
            movements.last();
        }
    });
}

// Checks first whether the job may take a norm, so the picker does not open in vain. It opens on
// the job's present TypZak, and cancelling it leaves the job as it was.
void TfrmZakazky::chooseNorm()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(&context().prompt, [this] {
        JobsAndNorms norms(dm(), context().prompt);
        if (!norms.mayTakeNorm()
            || !m_screens.open(u"TfrmTypyZak"_s, dm().fftZakH[u"TypZak"_s].asString()))
            return;
        norms.takeNorm();
    });
}

// An empty name means that no norm was saved; otherwise the norm screen opens on the new one.
void TfrmZakazky::saveAsNorm()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(&context().prompt, [this] {
        const QString norm = JobsAndNorms(dm(), context().prompt).saveAsNorm();
        if (!norm.isEmpty())
            m_screens.open(u"TfrmTypyZak"_s, norm);
    });
}

void TfrmZakazky::rebuildNorms()
{
    ui::forms::FieldEditor::commitFocused();
    // Stays false when the rebuild throws or is not carried out, and then the norm screen does not
    // open. The panel is hidden in each case.
    bool done = false;
    {
        core::services::WaitCursor wait;
        if (m_progress)
            m_progress->ProgressPanelShow();
        core::data::runShowingErrors(&context().prompt, [&] {
            done = NormRebuild(dm(), context().prompt).run([this](int percent) {
                if (m_progress)
                    m_progress->setPosition(percent);
            });
        });
        if (m_progress)
            m_progress->ProgressPanelHide();
    }
    if (done)
        m_screens.open(u"TfrmTypyZak"_s, QString());
}

void TfrmZakazky::chooseMachine()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::TableDataset &job = dm().fftZakH;
    // Without an open dataset there is nothing to write to. An empty one is accepted only while a
    // record is being edited, which covers the first job just being entered.
    if (!job.isActive() || (job.isEmpty() && !job.isEditing()))
        return;
    core::requests::MachinePickerRequest request;
    request.caption = tr("Výběr stroje");
    // The picker starts at the machine the job already has.
    request.position = job[u"EvidCislo"_s].asString();
    if (!m_screens.open(core::requests::machinePickerName, request.toArgument()))
        return;
    // The picker returns no value itself: the chosen machine is the row where the cursor of
    // fftStrojeAll stands after it closes. An empty or closed list therefore counts as no choice.
    const core::data::TableDataset &chosen =
        ui::forms::dataModules(context()).get<core::modules::TDMrep>().fftStrojeAll;
    if (!chosen.isActive() || chosen.isEmpty())
        return;
    const QString machine = chosen[u"EvidCislo"_s].asString();
    core::data::runShowingErrors(&context().prompt, [&job, &machine] {
        core::data::writeFields(job, {{u"EvidCislo"_s, machine}});
    });
}

// Copies a row of a norm into the current job. The job's edits are saved before the norm screen
// opens, and an error there stops the copy.
void TfrmZakazky::copyFromNorm()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(&context().prompt, [this] {
        UlozitZmeny();
        // The flag tells the norm screen, through the shared NormCopy, that a row is wanted. It is
        // set only around the open call, so a later ordinary opening is not taken for a copy; the
        // answer is read from newRow.
        m_normCopy.requested = true;
        const bool chosen = m_screens.open(u"TfrmTypyZak"_s);
        m_normCopy.requested = false;
        if (chosen)
            JobsAndNorms(dm(), context().prompt).copyNormRow(m_normCopy.newRow);
    });
}

void TfrmZakazky::accept()
{
    // Enter in the locate field finds; it does not close the register.
    if (m_finder && m_finder->hasFocus())
        return;
    // When saving fails the window stays open with the user's edits, and neither the base class
    // nor the failure report is told of a close.
    if (!core::data::runShowingErrors(&context().prompt, [this] { UlozitZmeny(); }))
        return;
    RegisterWindow::accept();
    finishFromReport();
}

// Unlike accept(), it does not post pending edits itself. The report is finished after the base
// class, because finishFromReport() acts only once the window is hidden.
void TfrmZakazky::reject()
{
    RegisterWindow::reject();
    finishFromReport();
}

// Moves the register to the given job. With "1250\tV-7" it finds job 1250 and then its row with
// drawing V-7; with "1250" it stops at the job. A first part that is not a whole number, an empty
// text included, leaves the cursor alone.
void TfrmZakazky::standOnJob(const QString &job)
{
    // "<job>" or "<job>\t<drawing>" of its sub-assembly.
    const QStringList parts = job.split(u'\t');
    bool number = false;
    const qint64 cisZak = parts.first().toLongLong(&number);
    if (!number)
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        // The row is looked for only when the job was found; otherwise the drawing would be
        // searched among the rows of whatever job is current.
        if (dm().fftZakH.locate(u"CisZak"_s, {cisZak}) && parts.size() > 1)
            dm().fftZakR.locate(u"CisVykres"_s, {parts.at(1)});
    });
}

// Attaches a companion window that shows and hides together with the register. Setting the parent
// also makes the register its owner, which deletes it at the end.
void TfrmZakazky::showBeside(QWidget *window)
{
    m_beside = window;
    window->setParent(this, window->windowFlags() | Qt::Tool);
    // Qt hides a widget when its parent changes, so it has to be shown again if the register is
    // already on screen; otherwise showEvent() does it.
    if (isVisible())
        window->show();
}

void TfrmZakazky::showEvent(QShowEvent *event)
{
    RegisterWindow::showEvent(event);
    // At the register's right edge while it shows.
    if (m_beside) {
        m_beside->move(frameGeometry().topRight());
        m_beside->show();
    }
}

void TfrmZakazky::hideEvent(QHideEvent *event)
{
    if (m_beside)
        m_beside->hide();
    RegisterWindow::hideEvent(event);
}

// Takes over the start object and keeps it until finishFromReport(), since the same object both
// begins the job and closes the report.
void TfrmZakazky::startFromFailureReport(std::unique_ptr<JobFromReportStart> start)
{
    m_fromReport = std::move(start);
    showTab(JobTabs::Detail);
    core::data::runShowingErrors(&context().prompt, [this] { m_fromReport->start(); });
}

void TfrmZakazky::finishFromReport()
{
    // Does nothing for a window opened in the ordinary way, or while the window is still visible
    // because the close was not carried out; the object then waits for the next attempt.
    if (!m_fromReport || isVisible())
        return;
    core::data::runShowingErrors(&context().prompt, [this] { m_fromReport->finish(); });
    // Dropped after the finish, even a failed one, so a second close of the same window does not
    // finish the report again.
    m_fromReport.reset();
}

} // namespace jobs::forms
