/*
 * Runs the modal form in which performed maintenance is recorded. The screen command sets the
 * record up first and builds the tabbed form on it; the first show loads the remaining data and
 * applies the user's tab rights. A tab change has to pass pageGuards() before tabChanged() brings
 * pages and worker datasets into step. The form ends through PerformedSave or EntryCancel, and
 * done() runs FormClose() once, where m_cancelled decides whether pending edits are still posted.
 * In a bulk batch a timer starts the save in the user's place.
 */
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"
#include "maintenance/entry/forms/EntryAllWorkersPage.h"
#include "maintenance/entry/forms/EntryDocumentsPage.h"
#include "maintenance/entry/forms/EntryMainPage.h"
#include "maintenance/entry/forms/EntryMaterialPage.h"
#include "maintenance/entry/forms/EntryTasksPage.h"
#include "maintenance/entry/forms/EntryWorkersPage.h"
#include "maintenance/entry/forms/EwoPage.h"
#include "maintenance/entry/forms/InvoiceLinesPage.h"
#include "maintenance/entry/forms/PmCardPage.h"
#include "maintenance/entry/forms/RequisitionTools.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/Texts.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "machines/MachineRegisterDeclaration.h"
#include "maintenance/entry/EntrySetup.h"
#include "maintenance/entry/EntryShow.h"
#include "maintenance/entry/EntryTabRights.h"
#include "maintenance/entry/EntryTabs.h"
#include "maintenance/entry/checks/PmCardCheck.h"
#include "maintenance/entry/followups/DiagnosticsReading.h"
#include "maintenance/entry/followups/PmCardCreation.h"
#include "maintenance/entry/save/ConsumptionExport.h"
#include "maintenance/entry/save/EntrySave.h"
#include "maintenance/entry/save/PerformedSave.h"
#include "maintenance/forms/MaintenanceRegisterPrints.h"
#include "maintenance/forms/TfrmVyberRok.h"
#include "maintenance/kinds/KindDescription.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"
#include "ui/overrides/FormCaptionPass.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

// The people's command that has the personal plan on screen read its rows again.
const QString personalPlanRefresh = QStringLiteral("TfrmOsobniPlanObnovit");

core::data::DataModules &modulesOf(core::AppContext &context)
{
    return ui::forms::dataModules(context);
}

// The name its overrides are stored under.
const QString designName = QStringLiteral("frmZapisUdrzby");

// The main window, the owner of the program's modal screens.
QWidget *mainWindow()
{
    // Found by object name among the top-level windows. Without it the result is null, and the
    // dialogs open without an owner.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == u"frmMain"_s)
            return window;
    return nullptr;
}

// "Zadejte datum zápisu": the date the records of a bulk batch take; none
// keeps each row's planned date (also when the choice is closed).
std::optional<QDate> askBatchDate(core::AppContext &context)
{
    std::unique_ptr<maintenance::TfrmVyberRok> choice(
        maintenance::TfrmVyberRok::forLoggedUser(context, mainWindow()));
    choice->showDateOfEntry();
    choice->exec();
    const ui::kit::PeriodChoice chosen = choice->choice();
    // An empty result tells the setup to keep the planned dates, so it must not be replaced by
    // today's date here.
    if (chosen.dateOfEntry == ui::kit::PeriodChoice::KeepDate)
        return std::nullopt;
    return chosen.entryDate({}, context.clock.now().date());
}

} // namespace

// The answer of the command says whether a record was set up, not whether it was saved: it is true
// after the form closes, even when the user cancelled the entry.
void TfrmZapisUdrzby::registerScreen(shell::Shell &shell, core::AppContext &context)
{
    // The areas registered after this one fill the steps they own.
    new EntrySteps(context, &shell);
    // A command: the record is set up first, and the form shows only on a
    // record that was; it answers whether one was.
    shell.screens.add({u"TfrmZapisUdrzby"_s,
                       core::ScreenKind::Command,
                       {},
                       {},
                       [&shell, &context](const QString &argument) {
                           core::data::DataModules &modules = modulesOf(context);
                           // Setup starts from the current plan row, so without one there is
                           // nothing to enter.
                           if (!EntryState::planRowCurrent(modules))
                               return false;
                           // Filled inside the wrapper, because reading the plan row can fail as
                           // well as the setup. Either failure answers false before any form is
                           // built.
                           std::optional<EntryState> state;
                           if (!core::data::runShowingErrors(&context.prompt, [&] {
                                   state.emplace(EntryState::fromCurrentPlanRow(
                                       modules, EntryFlags::fromArgument(argument)));
                                   EntrySetup setup(modules, context.prompt);
                                   // The batch lives in shellValues and is passed by address, so
                                   // its counters carry over from one record's form to the next.
                                   // The date is asked for through a callback, when the setup
                                   // wants it.
                                   setup.setBatch(&context.shellValues.bulkEntry,
                                                  [&context]() -> std::optional<QDate> {
                                                      return askBatchDate(context);
                                                  });
                                   setup.run(*state);
                               }))
                               return false;
                           // Static, because the form keeps a reference to it; one opener serves
                           // all entries.
                           static core::services::DesktopServicesOpener opener;
                           // The state is moved in after setup.run() has worked on it, and the
                           // constructor already reads it to decide on the PM card tab.
                           TfrmZapisUdrzby form(context, shell, opener, std::move(*state),
                                                mainWindow());
                           form.exec();
                           return true;
                       }});
}

// The worker tools get the start caption as a callback, since the main page that knows it is
// created later, in addPages().
TfrmZapisUdrzby::TfrmZapisUdrzby(core::AppContext &context, shell::Shell &shell,
                                 core::services::DesktopOpener &opener, EntryState state,
                                 QWidget *owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_context(context)
    , m_shell(shell)
    , m_opener(opener)
    , m_state(std::move(state))
    , m_session(modulesOf(context))
    , m_sums(modulesOf(context), context.prompt)
    , m_workerTools(context, shell, [this] { return startCaption(); })
{
    setObjectName(u"TfrmZapisUdrzby"_s);
    setWindowTitle(tr("Zápis provedené údržby"));
    setMinimumSize(939, 566);
    // The failure-report notice waits while the entry is open.
    if (owner)
        m_reportTimer = owner->findChild<QTimer *>(u"TimerHlas"_s, Qt::FindDirectChildrenOnly);
    // Only a running timer is stopped and remembered, so the destructor does not start one that
    // was idle before the entry. Without an owner there is no timer to look for.
    if (m_reportTimer && m_reportTimer->isActive()) {
        m_reportTimerWasActive = true;
        m_reportTimer->stop();
    }

    auto *column = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"JvPageControl1"_s);
    addPages();
    setAcceptDrops(true);
    column->addWidget(m_pages, 1);
    // Connected after addPages(), because QTabWidget reports a current-tab change when its first
    // page is added, and tabChanged() should not run while the form is still being built.
    connect(m_pages, &QTabWidget::currentChanged, this, &TfrmZapisUdrzby::tabChanged);

    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(tr("Uložit jako provedenou"), this);
    m_ok->setObjectName(u"btnUloz"_s);
    connect(m_ok, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    m_cancel = new QPushButton(tr("Zrušit zápis"), this);
    m_cancel->setObjectName(u"BitBtn4"_s);
    connect(m_cancel, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    column->addLayout(buttons);

    // Comes last, so that the stored overrides find all pages and buttons already in place.
    if (designable())
        ui::overrides::FormCaptionPass(context.connection, context.prompt)
            .SetFormCaptionName(this, designName, true, context.texts.language());
}

// "Hlavní" has to stay the first tab: several methods go to index 0 to reach it. Hidden tabs keep
// their index, so the positions remembered here remain valid when visibility changes.
void TfrmZapisUdrzby::addPages()
{
    core::AppContext &context = m_context;
    // Created before the main page, which takes a reference to it, although it becomes the last
    // tab.
    m_kindDescription = new QTextEdit(this);
    m_kindDescription->setObjectName(u"PopisStupneUdrzby"_s);
    m_kindDescription->setReadOnly(true);
    // The callback reads m_allWorkersTab when it is called, so it may be handed over before that
    // tab has its index.
    m_mainPage = new EntryMainPage(
        context, m_shell, m_state, *m_kindDescription,
        [this] { m_pages->setCurrentIndex(m_allWorkersTab); }, this);
    m_pages->addTab(m_mainPage, tr("Hlavní"));
    m_workersPage = new EntryWorkersPage(context, m_shell, m_workerTools, this);
    m_pages->addTab(m_workersPage, tr("Profese/Prac"));
    m_allWorkersPage = new EntryAllWorkersPage(context, m_shell, m_workerTools, this);
    m_allWorkersTab = m_pages->addTab(m_allWorkersPage, tr("Pracovníci"));
    m_materialPage = new EntryMaterialPage(context, m_shell, this);
    m_pages->addTab(m_materialPage, tr("Materiál"));
    m_documentsPage = new EntryDocumentsPage(context, m_opener, this);
    m_pages->addTab(m_documentsPage, tr("Dokumenty"));
    m_invoiceLines = new InvoiceLinesPage(context, m_shell.screens, this);
    m_pages->addTab(m_invoiceLines, tr("Externí faktury"));
    m_tasksPage = new EntryTasksPage(context, m_shell, this);
    m_tasksTab = m_pages->addTab(m_tasksPage, tr("Úkony"));
    m_ewoPage = new EwoPage(context, m_saneScanner, [this] { return m_workerTools.pickOwner(); });
    // Hidden from the start; showEwoPage() brings it out. addTab() also gives the page its parent,
    // as none is passed to the constructor.
    m_pages->setTabVisible(m_pages->addTab(m_ewoPage, tr("EWO")), false);
    m_pmCardPage = new PmCardPage(context);
    const int cardTab = m_pages->addTab(m_pmCardPage, tr("PM karta"));
    // The installation rule is looked up only for a repair; for other entries the card tab is
    // hidden without asking.
    m_pages->setTabVisible(
        cardTab,
        m_state.isRepair()
            && core::modules::tdm2::installationRule(modulesOf(context).get<core::modules::TDM>(),
                                                     u"EntryPmCardInstallation"_s));
    connect(m_pmCardPage, &PmCardPage::removed, this, [this] { m_pages->setCurrentIndex(0); });
    m_pages->addTab(m_kindDescription, tr("Popis údržby"));
}

bool TfrmZapisUdrzby::designable() const
{
    // Both switches must be on: FormEditor true with feZapisUdrzby false gives false, and so does
    // a Param table without a row. The query runs on every call, so a changed setting counts from
    // the next key press.
    auto row = m_context.connection.select(u"SELECT FormEditor, feZapisUdrzby FROM Param"_s);
    return row->next() && row->value(0).toBool() && row->value(1).toBool();
}

// Keys handled here return early and do not reach QDialog; everything else keeps the dialog's
// usual behaviour.
void TfrmZapisUdrzby::keyPressEvent(QKeyEvent *event)
{
    // Insert on "Hlavní": an administrator edits the form's layout.
    if (event->key() == Qt::Key_Insert && m_pages->currentIndex() == 0
        && modulesOf(m_context).get<core::modules::TDM>().loggedUserIsAdministrator()
        && designable()) {
        // The form goes to its minimum of 939 by 566 before the editor gets it, whatever size the
        // user had given it.
        resize(minimumSize());
        m_shell.formEditor.SetFilterFormCaption(this, designName);
        return;
    }
    // The PM card scrolls by pages of 100 pixels.
    if ((event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp)
        && m_pages->currentWidget() == m_pmCardPage) {
        QScrollBar *bar = m_pmCardPage->verticalScrollBar();
        // From 250, Page Down gives 350. QScrollBar keeps the value in its range, so Page Up from
        // 50 stops at the minimum instead of going to -50.
        bar->setValue(bar->value() + (event->key() == Qt::Key_PageDown ? 100 : -100));
        return;
    }
    QDialog::keyPressEvent(event);
}

// Covers a form destroyed without passing through done(); m_closed keeps the closing work from
// running twice.
TfrmZapisUdrzby::~TfrmZapisUdrzby()
{
    if (!m_closed)
        FormClose();
    if (m_reportTimer && m_reportTimerWasActive)
        m_reportTimer->start();
}

// Files count as attachments only while the documents page is in front; elsewhere the answer is 0
// and nothing is stored.
int TfrmZapisUdrzby::filesDropped(const QStringList &paths)
{
    if (m_pages->currentWidget() != m_documentsPage)
        return 0;
    return m_documentsPage->attach(paths);
}

// Accepts dragged URLs on any tab; filesDropped() later decides by the open page.
void TfrmZapisUdrzby::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TfrmZapisUdrzby::dropEvent(QDropEvent *event)
{
    QStringList paths;
    // Web links and other URLs that name no local file are left out, so attach() receives file
    // paths alone.
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    filesDropped(paths);
    event->acceptProposedAction();
}

void TfrmZapisUdrzby::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event again whenever a hidden form reappears. The loading, the requisition
    // and the bulk timer below must happen once per entry.
    if (m_shown)
        return;
    m_shown = true;
    // Declared outside the wrapper because its findings (MTBF, kind description, tasks) are read
    // after run().
    EntryShow show(modulesOf(m_context));
    core::data::runShowingErrors(&m_context.prompt, [&] {
        show.run(m_state, m_context.shellValues.bulkEntry);
        // The step of the other areas runs after the record's data is loaded, and before the
        // documents are read.
        runStep(&EntrySteps::shown);
        core::data::TableDataset &documents =
            modulesOf(m_context).get<core::modules::TDM>().nxDokProvUdr;
        documents.isActive() ? documents.refresh() : documents.open();
    });
    m_mainPage->showReportAuthor();
    m_mainPage->showMtbf(show.mtbf());
    m_kindDescription->setHtml(kinds::KindDescription::richText(show.kindDescription()));
    // A tab title in capitals tells the user that there are tasks without opening the tab.
    if (show.hasTasks())
        m_pages->setTabText(m_tasksTab, m_pages->tabText(m_tasksTab).toUpper());
    // Rights come after the loading and before the page switch below.
    applyTabSettings();
    if (m_state.isRequisitionMaterial()) {
        m_pages->setCurrentWidget(m_materialPage);
        // The tools exist only if the material page made them, so they are searched for among the
        // children.
        if (auto *requisitions = findChild<RequisitionTools *>())
            requisitions->VystavitZadanku();
    }
    // The bulk quick entry: the shown record saves itself.
    if (m_state.isBulk())
        QTimer::singleShot(100, this, &TfrmZapisUdrzby::UlozitTimer);
}

// The main page is brought up first, so that the marked field is in view.
void TfrmZapisUdrzby::markRefused(const QString &field)
{
    m_pages->setCurrentIndex(0);
    m_mainPage->markRefused(field);
}

// Counts the record in the batch and saves it, except for a first record the user wants to
// complete by hand. Say a batch has three records and the user accepts the pattern: the first sets
// passed to 1 and stays open, the second makes it 2 and saves itself, the third makes it 3.
void TfrmZapisUdrzby::UlozitTimer()
{
    core::BulkEntryBatch &batch = m_context.shellValues.bulkEntry;
    // Where the installation offers it, the batch's first record may become
    // its pattern: the user completes it by hand and saves it.
    if (batch.passed == 0 && m_state.flags().bulkMarker == u"A"_s && !batch.pattern
        && core::modules::tdm2::installationRule(modulesOf(m_context).get<core::modules::TDM>(),
                                                 u"EntryBulkPatternInstallation"_s)
        && m_context.prompt.confirm(tr("Chcete vyplnit zápis 1.hromadné údržby a použít ho jako "
                                       "vzor pro další zápisy?"))) {
        // These three values identify the pattern record for the following entries, whose forms
        // are new objects and share just the batch.
        const core::data::TableDataset &record =
            modulesOf(m_context).get<core::modules::TDM>().fftUdrzbyAll;
        batch.patternMachine = record[u"EvidCisloStroje"_s].asString();
        batch.patternKind = record[u"DruhUdrzby"_s].asString();
        batch.patternPc = record[u"ProfPC"_s].asInt();
        batch.pattern = true;
        // Counted here, because the user's own click goes straight to BitBtn5Click() and passes
        // this counter by.
        ++batch.passed;
        return;
    }
    ++batch.passed;
    BitBtn5Click();
}

// Prepares PerformedSave with everything it needs from the form, runs it and closes the form on
// success. The hooks are callbacks, so the save decides when each is used. False means that the
// form stays open, on the page or field that was refused.
bool TfrmZapisUdrzby::BitBtn5Click()
{
    core::data::DataModules &modules = modulesOf(m_context);
    auto &dm = modules.get<core::modules::TDM>();
    PerformedSave save(modules, m_context.prompt, m_state, &m_shell.planRecalculation);
    // The checks learn from this name which page the user is saving from.
    save.setOpenPage(m_pages->currentWidget()->objectName());
    save.setStartCaption(startCaption());
    save.setWorkerSums([this] {
        core::data::runShowingErrors(&m_context.prompt, [this] { m_sums.sum1(false); });
    });
    save.setApprovedReports([this](const QString &machine) {
        if (registered(u"TfrmHlaseniSchvalena"_s))
            m_shell.screens.open(u"TfrmHlaseniSchvalena"_s, machine);
    });
    save.setSapIssue([this]() -> std::optional<QString> {
        // Cleared first, so that a document number from an earlier entry cannot be taken for the
        // answer of this one. No value means that the screen gave no result, which differs from an
        // empty number.
        m_context.shellValues.SklDoklSAP.clear();
        if (!m_shell.screens.open(u"TfrmSAPvydejka"_s))
            return std::nullopt;
        return m_context.shellValues.SklDoklSAP;
    });
    if (m_saveStepHook)
        save.setStepHook([this](EntrySave::Step step) { m_saveStepHook(step); });
    // Once the record is committed the button goes dead, so a second click cannot start another
    // save while follow-ups run.
    save.setCommitted([this] { m_ok->setEnabled(false); });
    AfterCommit::Hooks hooks;
    // The file name is asked for by callback, so the dialog appears only if the export wants one.
    hooks.exportConsumption = [this, &modules] {
        ConsumptionExport(modules, m_context.prompt, m_opener, [this](const QString &name) {
            return QFileDialog::getSaveFileName(this, tr("Export spotřeby"), name,
                                                tr("Excel soubory (*.xlsx)"));
        }).ExportSpotrebyXls();
    };
    hooks.moveTool = ownedStep(&EntrySteps::moveTool);
    hooks.print = [this] {
        if (reporting::ReportingServices *prints = reporting::printsOf(m_context))
            MaintenanceRegisterPrints(m_context, *prints)
                .print(MaintenanceRegisterPrints::Print::Record, false);
    };
    // The machine register shows the new record among the performed ones.
    hooks.returnToLists = [this, &dm] {
        // The key is taken from the saved record before the register is brought up; it then finds
        // the same record among the performed ones, once they have been read again.
        const QVariantList key{dm.fftUdrzbyAll[u"DruhUdrzby"_s].value(),
                               dm.fftUdrzbyAll[u"ProfPC"_s].value()};
        if (!m_shell.screens.jump(
                machines::machineRegisterName,
                {.tab = machines::MachineTabs::Performed, .reach = core::Jump::Reach::Shown}))
            return;
        core::data::TableDataset &performed = dm.fftUdrzby;
        performed.isActive() ? performed.refresh() : performed.open();
        performed.locate(u"DruhUdrzby;ProfPC"_s, key);
    };
    addPostings(hooks);
    save.setFollowUps(std::move(hooks));
    save.setMtbf([this] { return m_mainPage->mtbfBox()->isChecked(); });
    if (save.run()) {
        accept();
        return true;
    }
    if (QWidget *page =
            save.refusedPage().isEmpty() ? nullptr : findChild<QWidget *>(save.refusedPage())) {
        // The refused page may be a hidden tab, such as the EWO or the PM card, and the user has
        // to see it to correct it.
        m_pages->setTabVisible(m_pages->indexOf(page), true);
        m_pages->setCurrentWidget(page);
    }
    // Comes after the page switch, so when both a page and a field are refused the form ends on
    // "Hlavní".
    if (!save.refusedField().isEmpty())
        markRefused(save.refusedField());
    return false;
}

// One setting string holds the user's rights, and each tab reads its own position in it. No
// setting leaves all tabs as addPages() made them.
void TfrmZapisUdrzby::applyTabSettings()
{
    const QString setting = EntryTabRights::read(
        m_context.connection, modulesOf(m_context).get<core::modules::TDM>().loggedUserCode());
    if (setting.isEmpty())
        return;
    for (const auto &[name, position] : EntryTabRights::tabs()) {
        const int index = m_pages->indexOf(findChild<QWidget *>(name));
        // Not every named page needs to be in this form; a name that finds no tab is skipped.
        if (index < 0)
            continue;
        const TabLook look = EntryTabRights::look(setting, position);
        m_pages->setTabVisible(index, look != TabLook::Hidden);
        m_pages->setTabEnabled(index, look == TabLook::Enabled);
        // An invalid QColor returns the title to the default colour, so highlighting does not
        // linger from an earlier look.
        m_pages->tabBar()->setTabTextColor(
            index, look == TabLook::DisabledHighlighted ? QColor(Qt::red) : QColor());
    }
}

bool TfrmZapisUdrzby::registered(const QString &name) const
{
    return m_shell.screens.contains(name);
}

void TfrmZapisUdrzby::addPostings(AfterCommit::Hooks &hooks)
{
    core::data::DataModules &modules = modulesOf(m_context);
    hooks.resolveReport = ownedStep(&EntrySteps::resolveReport);
    hooks.personalRepair = ownedStep(&EntrySteps::personalRepair);
    // The tracking state is read from the main page when the hook runs, not when it is made.
    hooks.writeReading = [this, &modules] {
        followups::DiagnosticsReading(modules, m_context.prompt).offer(m_mainPage->stateTracking());
    };
}

// An area that has not filled its step yields an empty function, so the save gets no hook instead
// of one that does nothing. Otherwise the returned function looks the step up again when called.
std::function<void()> TfrmZapisUdrzby::ownedStep(EntrySteps::Step EntrySteps::*step)
{
    const EntrySteps *steps = EntrySteps::of(m_context);
    if (!steps || !(steps->*step))
        return {};
    return [this, step] { runStep(step); };
}

// Without registered steps, or with this one unfilled, the call has no effect, so callers need not
// check first.
void TfrmZapisUdrzby::runStep(EntrySteps::Step EntrySteps::*step)
{
    if (const EntrySteps *steps = EntrySteps::of(m_context); steps && steps->*step)
        (steps->*step)({m_context, m_state, m_shell.screens});
}

QString TfrmZapisUdrzby::startCaption() const
{
    // The caption can be asked for before addPages() has made the main page. The fallback uses
    // that page's translation context.
    return m_mainPage ? m_mainPage->startCaption() : EntryMainPage::tr("Začátek");
}

bool TfrmZapisUdrzby::BitBtn4Click(EntryCancel::Trigger trigger)
{
    using Outcome = EntryCancel::Outcome;
    // Stays at this value if the cancellation fails, so an error leads to the branch that keeps
    // the form open.
    Outcome outcome = Outcome::StaysOpen;
    EntryCancel::Hooks hooks;
    hooks.showRepairs = [this] {
        m_shell.screens.jump(
            machines::machineRegisterName,
            {.tab = machines::MachineTabs::Repairs, .reach = core::Jump::Reach::Made});
    };
    hooks.beforeCommit = m_cancelHook;
    // Takes the standard exceptions that runShowingErrors lets through, so they do not escape into
    // Qt's event handling.
    try {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            outcome = EntryCancel(modulesOf(m_context), m_context.prompt, m_state, std::move(hooks))
                          .run(trigger);
        });
    } catch (const std::exception &failure) {
        // Rolled back: the record stays as it was and the form with it.
        m_context.prompt.error(QString::fromUtf8(failure.what()));
    }
    if (outcome == Outcome::StaysOpen)
        return false;
    // Nothing of the record is left to keep.
    m_cancelled = true;
    // m_cancelled has to be set before this call, because closing leads through done() to
    // FormClose(), which would otherwise post rows of a record already given up.
    reject();
    // An outcome other than Cancelled can close the form as well, so false does not mean that it
    // is still open.
    return outcome == Outcome::Cancelled;
}

// The pending edits are posted while the form still exists in full, before QDialog ends the modal
// loop.
void TfrmZapisUdrzby::done(int result)
{
    if (!m_closed)
        FormClose();
    QDialog::done(result);
}

void TfrmZapisUdrzby::FormClose()
{
    // Set before any work, so that the destructor does not repeat it even if a step below fails.
    m_closed = true;
    core::data::DataModules &modules = modulesOf(m_context);
    auto &dm = modules.get<core::modules::TDM>();
    auto &dm2 = modules.get<core::modules::TDM2>();
    // What the user typed stays with the half-saved record.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (m_cancelled)
            return;
        // The detail rows are posted first and the record itself last; datasets without a pending
        // edit are left alone.
        for (core::data::TableDataset *rows :
             {&dm2.fftUdrzbyPrac, &dm2.fftUdrzbyProfs, &dm2.fftUdrzbyMat, &dm2.fftUkonyUdrzby,
              &dm.fftUdrzbyAll})
            if (rows->isEditing())
                rows->post();
    });
    // Runs after a cancelled entry too, since the plan may have changed either way.
    if (registered(personalPlanRefresh))
        m_shell.screens.open(personalPlanRefresh);
}

// Asks whether the old page may be left and whether the PM card may be entered. m_lastTab still
// names the old page here, as tabChanged() updates it only after a true answer.
bool TfrmZapisUdrzby::pageGuards(int index)
{
    core::data::DataModules &modules = modulesOf(m_context);
    const QWidget *left = m_pages->widget(m_lastTab);
    const QWidget *shown = m_pages->widget(index);
    bool stay = false;
    bool toMain = false;
    QString marked;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        checks::PmCardCheck card(modules.get<core::modules::TDMdiag>().nxPMcard, m_context.prompt);
        const checks::PageLeaveGuard::Verdict verdict =
            left ? card.leaving(left->objectName()) : checks::PageLeaveGuard::Verdict{};
        stay = !verdict.allowed;
        marked = verdict.control;
        // tabVisited() is reached only when the move is allowed and leads to the card; its "no"
        // sends the user to "Hlavní".
        toMain = !stay && shown && shown->objectName() == checks::PmCardCheck::page
            && !followups::PmCardCreation(modules, m_context.prompt).tabVisited();
    });
    if (stay) {
        // Signals are blocked because going back would otherwise call tabChanged() and question
        // the same page again.
        const QSignalBlocker quiet(m_pages);
        m_pages->setCurrentIndex(m_lastTab);
        if (!marked.isEmpty())
            m_pmCardPage->mark(marked);
        return false;
    }
    if (toMain) {
        // Signals stay on here: this emits a change of its own, and that nested tabChanged() does
        // the work for "Hlavní" and updates m_lastTab. The false below then stops the outer call.
        m_pages->setCurrentIndex(0);
        return false;
    }
    return true;
}

void TfrmZapisUdrzby::tabChanged(int index)
{
    if (!pageGuards(index))
        return;
    auto &dm2 = modulesOf(m_context).get<core::modules::TDM2>();
    core::data::TableDataset &underProfession = dm2.fftUdrzbyPrac;
    core::data::TableDataset &all = dm2.fftUdrzbyPrac2;
    // Takes the old index and records the new one in a single step, after the guards, so a refused
    // change never counts as a visit.
    const int left = std::exchange(m_lastTab, index);
    if (m_pages->widget(left) == m_ewoPage && left != index)
        m_ewoPage->hidden();
    if (m_pages->widget(index) == m_ewoPage)
        m_ewoPage->shown();
    if (m_pages->widget(index) == m_pmCardPage)
        m_pmCardPage->shown();
    if (left != index && m_pages->widget(index) == m_materialPage)
        m_materialPage->TabSheet3Show();
    if (m_pages->widget(left) == m_invoiceLines && left != index)
        m_invoiceLines->TabSheet7Hide();
    if (m_pages->widget(index) == m_invoiceLines)
        m_invoiceLines->TabSheet7Show();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (index == m_allWorkersTab) {
            // A pending edit is posted before fftUdrzbyPrac2 is read again, so that the fresh rows
            // can include it.
            if (underProfession.isActive() && underProfession.isEditing())
                underProfession.post();
            const QVariant worker = underProfession.isActive() && !underProfession.isEmpty()
                ? underProfession[u"OsobniCislo"_s].value()
                : QVariant();
            all.isActive() ? all.refresh() : all.open();
            // Carries the selected worker over to the other list; without one, the list stays
            // where the reading left it.
            if (!worker.isNull())
                all.locate(u"OsobniCislo"_s, {worker});
        } else if (left == m_allWorkersTab && all.isActive()) {
            if (all.isEditing())
                all.post();
            const bool any = !all.isEmpty();
            // Profession and worker are noted before fftUdrzbyPrac is refreshed, and serve to find
            // the same person there.
            const QVariant profession = any ? all[u"KodProfs"_s].value() : QVariant();
            const QVariant worker = any ? all[u"OsobniCislo"_s].value() : QVariant();
            if (underProfession.isActive())
                underProfession.refresh();
            // The profession comes first, as the worker is looked up beneath it; if it is not
            // found, the worker is not searched for.
            if (any && dm2.fftUdrzbyProfs.locate(u"KodProfs"_s, {profession}))
                underProfession.locate(u"OsobniCislo"_s, {worker});
            // Kept for one installation: a record for SAP is summed on leaving.
            auto &dm = modulesOf(m_context).get<core::modules::TDM>();
            if (core::modules::tdm2::installationRule(dm, u"EntryWorkersTabSumInstallation"_s)
                && dm.fftUdrzbyAll[u"BoolSAP"_s].asBool())
                m_sums.sum1(false);
        }
    });
}

// The tab is made visible before it is selected, since addPages() hides it. Selecting it leads
// through tabChanged() to the page's shown().
void TfrmZapisUdrzby::showEwoPage()
{
    const int tab = m_pages->indexOf(m_ewoPage);
    m_pages->setTabVisible(tab, true);
    m_pages->setCurrentIndex(tab);
}

void TfrmZapisUdrzby::setScanner(followups::ScannerSource &scanner)
{
    // Replaces the m_saneScanner that addPages() gave the page.
    m_ewoPage->setScanner(scanner);
}

} // namespace maintenance::entry
