/*
 * Builds the norm dialog on the datasets that TDMzak shares with other screens: the inherited list
 * walks the norms, and further grids show the sub-assemblies, material and operations. A second
 * tab lists finished jobs from a dataset the form owns, tied to the norm list as its master. The
 * constructor opens the shared datasets before it makes grids on them, then wires the buttons and
 * menu items to the methods below. Database work runs inside runShowingErrors, so a failure is
 * shown through the prompt and the dialog lives on. Both normal OK and the copy menu end in
 * accept, which posts pending edits before closing.
 */
#include "jobs/forms/TfrmTypyZak.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"
#include "jobs/JobGridRules.h"
#include "jobs/SeriesChoice.h"
#include "jobs/forms/GridWithNavigator.h"
#include "jobs/forms/MaterialCell.h"
#include "core/log/VypisLog.h"
#include "core/services/forms/WaitCursor.h"
#include "jobs/check/NormConsistencyCheck.h"
#include "jobs/norms/NormTools.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;

namespace jobs::forms {

namespace {

// Translation context of the grid captions. The QT_TRANSLATE_NOOP calls repeat it as a literal
// because Qt's extraction tool reads the source text and can't follow a constant, so the two must
// stay equal.
constexpr const char *texts = "jobs::forms::TfrmTypyZak";

// QT_TRANSLATE_NOOP only marks a caption for translation and yields the source text unchanged,
// which is why formName travels along with the columns.
ui::forms::CodeListDialog::Definition definition()
{
    return {
        .formName = texts,
        .caption = QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Normy"),
        .keyField = u"TypZak"_s,
        .columns = {{u"TypZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Typ"), 12},
                    {u"NazevTypZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Název"), 24},
                    {u"PocetKs"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Počet ks"), 8},
                    {u"PrumHodinKs"_s,
                     QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Plán hodin/ks"), 8},
                    {u"PlanHodinSum"_s,
                     QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Plán hodin sum"), 8},
                    {u"Pozn"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Pozn."), 16}},
    };
}

// Takes the context as a parameter because the constructor needs the module for its base class,
// before m_context is set. From the constructor's body on, dm() does the same through the member.
core::modules::TDMzak &jobsModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMzak>();
}

} // namespace

// Both references are kept for the dialog's whole life, so the context and the screen registry
// must outlive it.
TfrmTypyZak::TfrmTypyZak(core::AppContext &context, const core::ScreenRegistry &screens,
                         QWidget *owner)
    : CodeListDialog(jobsModule(context).fftTypyZak, definition(), context.prompt, owner)
    , m_context(context)
    , m_screens(screens)
{
    core::modules::TDMzak &jobs = dm();
    core::data::runShowingErrors(&context.prompt, [&jobs] {
        // The norm list is shared, so a filter set by another screen would still hide norms here.
        // It is taken off before anything is shown.
        if (jobs.fftTypyZak.isFiltered())
            jobs.fftTypyZak.setFiltered(false);
        // A dataset that another screen left open is re-read, a closed one is opened. The first
        // error ends the loop and leaves the later datasets as they were, yet the dialog is still
        // built.
        for (core::data::TableDataset *dataset :
             {&jobs.fftTypyZakR, &jobs.fftTypyZakOp, &jobs.nxTypyZakMat})
            dataset->isActive() ? dataset->refresh() : dataset->open();
    });
    grid()->setObjectName(u"SMDBGrid4"_s);
    // Bound to the field of the shared dataset, so the text belongs to the norm the list stands
    // on, and accept posts it along with the norm's other fields.
    auto *description =
        new ui::forms::FieldEditor(jobs.fftTypyZak[u"PopisTypZak"_s], context.prompt, this);
    description->setObjectName(u"DBMemo1"_s);
    description->setMaximumHeight(70);
    body()->addWidget(new QLabel(tr("Popis k typu zakázky"), this));
    body()->addWidget(description);

    auto *split = new QSplitter(Qt::Vertical, this);
    // The splitters are nested: sub-assemblies and their material share the upper half side by
    // side, and the operations take the full width below.
    auto *top = new QSplitter(Qt::Horizontal, split);
    m_rows = gridWithNavigator(
        top, jobs.fftTypyZakR, context.prompt, u"SMDBGrid3"_s,
        {{u"Por"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Poř."), 4},
         {u"CisVykres"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Č.výkresu"), 14},
         {u"PlanHodin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Plán.hodin celkem"), 8},
         {u"PocetKs"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Počet ks"), 6},
         {u"SumKc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Celkem Kč"), 10},
         {u"Pozn"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Pozn."), 14},
         {u"NazevR"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Název"), 16},
         {u"Material"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Materiál"), 14},
         {u"Typ"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Typ podsestavy"), 14},
         {u"RelPredstih"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Rel.předstih(dny)"), 6}},
        texts, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Podsestava"));
    m_material = gridWithNavigator(
        top, jobs.nxTypyZakMat, context.prompt, u"SMDBGrid5"_s,
        {{u"KodMat"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Kód materiálu"), 14},
         {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Množství"), 8},
         {u"Jakost"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Jakost"), 4},
         {u"Rozmer"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Rozměr"), 8}},
        texts, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Materiál podsestavy"));
    attachMaterialCell(*m_material, jobs.nxTypyZakMat, context, screens);
    m_operations = gridWithNavigator(
        split, jobs.fftTypyZakOp, context.prompt, u"SMDBGrid1"_s,
        {{u"Por"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Poř."), 4},
         {u"TypOp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Operace"), 7},
         {u"NazevOp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Název"), 18},
         {u"PlanHodin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Plán.hodin/ks"), 8},
         {u"Pozn"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Pozn."), 14},
         {u"JeSpotrMat"_s, nullptr, 6},
         {u"RelPredstih"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Rel.předstih(dny)"), 6},
         {u"PlanHodinMin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Plán.hodin(min)/ks"),
          6}},
        texts, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Operace"));
    // The hours write the time back (the module's rule): that write starts
    // nothing again.
    m_timeRule = jobs.fftTypyZakOp[u"PlanHodinMin"_s].onChange.attach([this](core::data::Field &) {
        // A typed time enters with the flag false and starts the rule. The rule sets the hours,
        // the module writes the time back, and that second call finds the flag true and stops
        // here. Without the test the two fields would keep setting each other off.
        if (m_writingTime)
            return;
        // The rollback puts the flag back to false on leaving the scope, even when the rule
        // throws; a flag left true would silence the handler for the rest of the dialog's life.
        const QScopedValueRollback<bool> writing(m_writingTime, true);
        JobGridRules(dm()).normOperationTimeChanged();
    });
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(u"PageControl1"_s);
    tabs->addTab(split, tr("Norma"));
    tabs->addTab(buildFinishedJobs(), tr("Zakázky s danou normou"));
    body()->addWidget(tabs, 2);

    auto *tools = new QHBoxLayout;
    auto *copy = new QPushButton(tr("kopie aktuální normy"), this);
    copy->setObjectName(u"LMDButton1"_s);
    auto *recount = new QPushButton(tr("Přepočet operací"), this);
    recount->setObjectName(u"LMDButton2"_s);
    tools->addWidget(copy);
    tools->addWidget(recount);
    tools->addStretch();
    // The copy mode's "OK", with the two copies of the sub-assembly.
    m_copy = new QPushButton(tr("OK"), this);
    m_copy->setObjectName(u"btnKopiePodsestavy"_s);
    auto *menu = new QMenu(m_copy);
    menu->setObjectName(u"pmKopiePodsestavy"_s);
    // Makes one entry of the copy menu. The choice is stored before accept runs, since the caller
    // may read it as soon as the dialog has closed. If posting fails, the dialog stays open and
    // the next entry picked overwrites the stored choice. The pointer is null until setCopyMode is
    // called, hence the test.
    const auto item = [this, menu](const QString &name, const QString &caption, bool newRow) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, newRow] {
            if (m_copyChoice)
                m_copyChoice->newRow = newRow;
            accept();
        });
    };
    item(u"Vloitpodsestavuoperaceamateril1"_s, tr("Vložit novou podsestavu + operace a materiál"),
         true);
    item(u"Vloitpouzeoperaceamateril1"_s, tr("Vložit pouze operace pod již existující podsestavu"),
         false);
    // With a menu set, a click on the button opens the menu, so its clicked signal needs no
    // connection; closing goes through the entries.
    m_copy->setMenu(menu);
    m_copy->hide();
    tools->addWidget(m_copy);
    body()->addLayout(tools);
    connect(copy, &QPushButton::clicked, this, &TfrmTypyZak::copyNorm);
    connect(recount, &QPushButton::clicked, this, &TfrmTypyZak::recount);
    // Under this policy Qt builds the pop-up from the actions added to the grid, so adding the
    // action is enough to make it appear.
    grid()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *consistency = new QAction(tr("Kontrola konzistence"), grid());
    consistency->setObjectName(u"Kontrolakonzistence1"_s);
    grid()->addAction(consistency);
    connect(consistency, &QAction::triggered, this, &TfrmTypyZak::checkConsistency);
    resize(1000, 720);
}

// Defaulted here and not in the header, because destroying m_finished needs the full TableDataset
// type, which the header only declares.
TfrmTypyZak::~TfrmTypyZak() = default;

// Creates m_finished and m_finishedGrid as well as the page. finishedJobs() dereferences the
// former, so the constructor has to call this once before the accessors are of use.
QWidget *TfrmTypyZak::buildFinishedJobs()
{
    core::modules::TDMzak &jobs = dm();
    // A dataset of the form's own, so that its index, filter and read-only state don't touch the
    // datasets shared through the module.
    m_finished = std::make_unique<core::data::TableDataset>(
        m_context.connection, *jobs.context().tables(u"ZakH"_s), u"tblZakHNormy"_s);
    core::data::TableDataset &finished = *m_finished;
    // Index and master field work as a pair: when the norm list moves to another TypZak, this
    // dataset narrows to the jobs with that value.
    finished.setIndexName(u"byTypZak"_s);
    finished.setMaster(&jobs.fftTypyZak, u"TypZak"_s);
    // Lets through just the jobs whose JeKon is set, on top of the narrowing by norm.
    finished.events.onFilterRecord +=
        [](const core::data::Dataset &job) { return job[u"JeKon"_s].asBool(); };
    finished.setFiltered(true);
    finished.addCalculatedField(u"RealHodinKsCalc"_s, core::data::FieldType::Float);
    finished[u"RealHodinKsCalc"_s].setDisplayFormat(u"0.00"_s);
    // Real hours per piece: 30 hours over 4 pieces give 7.5, shown as 7.50. With zero or fewer
    // pieces the value is null, which avoids a division by zero and a misleading figure.
    finished.events.onCalcFields += [](core::data::Dataset &job) {
        const double pieces = job[u"PocetKs"_s].asFloat();
        job[u"RealHodinKsCalc"_s] =
            pieces > 0 ? QVariant(job[u"RealHodinSum"_s].asFloat() / pieces) : QVariant();
    };
    finished.setReadOnly(true);
    auto *page = new QWidget(this);
    page->setObjectName(finishedJobsTab);
    auto *layout = new QVBoxLayout(page);
    m_finishedGrid = gridWithNavigator(
        page, finished, m_context.prompt, u"SMDBGrid2"_s,
        {{u"CisZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "č."), 6},
         {u"IDradyZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Řada zakázky"), 6},
         {u"PCisZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Podnik.č.zak."), 14},
         {u"DatVyst"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Zadáno"), 10},
         {u"KdoVyst"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Zadal"), 8},
         {u"PocetKs"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Počet ks"), 6},
         {u"PlanHodinKs"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Plán.hodin/ks"), 8},
         {u"RealHodinKsCalc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Skut.hodin/ks"), 8},
         {u"PlanHodinSum"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyZak", "Plán.hodin celkem"),
          8}},
        texts);
    m_finishedGrid->setToolTip(tr("Dvojklik - odskok na detail zakázky"));
    // The layout takes the grid's parent, not the grid: adding the grid itself would move it out
    // of the widget it was built in.
    layout->addWidget(m_finishedGrid->parentWidget());
    connect(m_finishedGrid, &ui::forms::TSMDBGrid::recordDoubleClicked, this,
            &TfrmTypyZak::openFinishedJob);
    // Opened last, once index, master, filter and calculated field are in place. If opening fails,
    // the page is returned all the same, with a closed dataset behind it.
    core::data::runShowingErrors(&m_context.prompt, [&finished] { finished.open(); });
    return page;
}

// Checks the job's series against those SeriesChoice lists for the logged user, takes it, and only
// then opens the job screen.
void TfrmTypyZak::openFinishedJob()
{
    core::data::TableDataset &finished = *m_finished;
    // The tab can be there with its dataset closed after a failed open, or with no job for the
    // norm; neither has a row to read.
    if (!finished.isActive() || finished.isEmpty())
        return;
    // Both values are copied out first, so the steps below don't depend on where the cursor stands
    // later.
    const QVariant series = finished[u"IDradyZak"_s].value();
    const QString job = finished[u"CisZak"_s].asString();
    bool taken = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        auto &main = ui::forms::dataModules(m_context).get<core::modules::TDM>();
        SeriesChoice choice(dm(), m_context.shellValues, m_context.prompt, main.loggedUserCode(),
                            main.loggedUserReadOnly());
        choice.open();
        // A job without a series is refused just like one whose series is not in the user's list.
        // locate also moves the list to the series, which is the row take() then works on. The
        // return leaves only the lambda, with taken still false.
        if (series.isNull() || !choice.series().locate(u"ID"_s, {series})) {
            m_context.prompt.warning(tr("Nemáte právo!"));
            return;
        }
        taken = choice.take();
    });
    // Still false after a refusal, after an error and when take() declined, so the screen opens
    // only with the series taken.
    if (taken)
        m_screens.open(u"TfrmZakazky"_s, job);
}

core::modules::TDMzak &TfrmTypyZak::dm() const
{
    return jobsModule(m_context);
}

// Keeps the address of the caller's struct, which must therefore stay alive until the dialog is
// done. The plain OK is hidden so that the dialog can't be confirmed by that button without
// choosing a kind of copy.
void TfrmTypyZak::setCopyMode(NormCopy &copy)
{
    m_copyChoice = &copy;
    okButton()->hide();
    m_copy->show();
}

// NormTools is made for the one call and gets the shared module, so it works on the same cursors
// the grids show. recount does likewise.
void TfrmTypyZak::copyNorm()
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [this] { NormTools(dm(), m_context.prompt).copyCurrent(); });
}

void TfrmTypyZak::recount()
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [this] { NormTools(dm(), m_context.prompt).recount(); });
}

void TfrmTypyZak::checkConsistency()
{
    // The check writes its findings to this listing; without one nothing is asked or checked.
    core::log::VypisLog *log = m_context.modules->context().listing;
    if (!log)
        return;
    NormConsistencyCheck check(m_context.connection, *log);
    // Asked before the wait cursor appears, and the report comes after its block ends, so neither
    // message is shown under a busy cursor.
    const bool remove = check.ask(m_context.prompt);
    std::optional<NormConsistencyCheck::Result> result;
    {
        core::services::WaitCursor wait;
        core::modules::TDMzak &jobs = dm();
        core::data::runShowingErrors(&m_context.prompt, [&] {
            // The result is stored before the datasets are refreshed, so a failing refresh still
            // leaves something to report. If the check itself throws, the optional stays empty and
            // no report follows.
            result = check.check(remove);
            // The norm's open cursors lose what was deleted.
            if (result->deleted > 0)
                for (core::data::TableDataset *dataset :
                     {&jobs.fftTypyZakR, &jobs.fftTypyZakOp, &jobs.nxTypyZakMat})
                    dataset->refresh();
        });
    }
    if (result)
        check.report(m_context.prompt, *result);
}

void TfrmTypyZak::accept()
{
    // The norm is posted before the rows that hang on it. Posting stops at the first error: if the
    // sub-assembly fails, the norm is already saved while the operation and material stay in edit.
    // A second OK passes over what is no longer being edited.
    core::modules::TDMzak &jobs = dm();
    // The form stays open with the error shown.
    if (!core::data::runShowingErrors(&m_context.prompt, [&jobs] {
            for (core::data::TableDataset *dataset :
                 {&jobs.fftTypyZak, &jobs.fftTypyZakR, &jobs.fftTypyZakOp, &jobs.nxTypyZakMat})
                if (dataset->isEditing())
                    dataset->post();
        }))
        return;
    CodeListDialog::accept();
}

} // namespace jobs::forms
