/*
 * Runs the register window of permits: a master list, three detail tabs for reports, workers and
 * partners, and a panel with the fixing journal. The permits, workers, partners and journal
 * datasets are shared through the data module, while the cursor of reports is the window's own.
 * Most changes go through write(), which posts a pending edit, runs the change, refreshes the
 * datasets and returns to the permit. permitMoved() then sets the buttons by whether a permit is
 * current and whether it is fixed. New permits are collected from a chain of pickers before
 * anything is saved.
 */
#include "failures/forms/TfrmPovolenky.h"

#include "failures/forms/PermitPrint.h"
#include "failures/forms/TfrmPovolenkaInt.h"
#include "failures/forms/TfrmPovolenkyIntJou.h"
#include "failures/permits/NewPermit.h"
#include "failures/permits/PermitAttachments.h"
#include "failures/permits/PermitFixing.h"
#include "failures/permits/PermitRegisterDeclaration.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/DiagnosticsInstallations.h"
#include "core/requests/CodePickerRequest.h"
#include "core/requests/WorkerPickerRequest.h"
#include "failures/actions/EwoInstallations.h"
#include "core/schema/tables/SchemaTables.h"
#include "maintenance/repairtypes/RepairTypePicker.h"
#include "core/requests/RepairTypeRequest.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TnxFilterDialog.h"
#include "ui/kit/RegisterFilter.h"
#include "ui/grid/GridColumn.h"
#include "ui/forms/ScreenServices.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QCloseEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// This must equal the context given in the QT_TRANSLATE_NOOP marks below, otherwise the captions
// looked up at run time find no translation.
const char *const permitContext = "failures::TfrmPovolenky";
// The installations whose "Nový příkaz" offers the level-3 types of the
// report's cost centre (Param.AdrKod, comma-separated).
const QString level3ByCostCentre = QStringLiteral("Permits/Level3ByCostCentre");

// The datasets reached through this module outlive the window, which is why the destructor has to
// clear their filter and close them.
core::modules::TDMdiag &diag(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>();
}

// The declaration with the window's filter services: the stored filter's name.
ui::kit::RegisterDeclaration declaration(core::AppContext &context, shell::Shell &shell)
{
    // The stored filter's name is asked from the shell at each call rather than copied here. The
    // lambda holds the shell by reference, so the shell must outlive the declaration.
    ui::kit::RegisterDeclaration d =
        permits::permitRegisterDeclaration(diag(context).nxPovolenkyHlas, {});
    d.list.filter.storedName = [&shell] {
        return shell.storedFilterNames.name(u"PovolenkyHlas"_s);
    };
    return d;
}

// Builds a cursor over Hlaseni that follows the current permit: the index on CisPovolenky is
// linked to the same field of the permits. It is read-only, because reports are attached and
// detached through PermitAttachments and not by editing these rows.
std::unique_ptr<core::data::TableDataset> reportCursor(core::AppContext &context)
{
    auto reports = std::make_unique<core::data::TableDataset>(
        context.connection, *core::schema::findTable(u"Hlaseni"_s), u"nxHlaseniPovolenky"_s);
    reports->setIndexName(u"byCisPovolenky"_s);
    reports->setMaster(&diag(context).nxPovolenkyHlas, u"CisPovolenky"_s);
    reports->setReadOnly(true);
    return reports;
}

} // namespace

// The order matters here. Buttons and menus are built first, then the overrides are applied to
// them, then permitMoved() is connected, and only then are the datasets opened. permitMoved() uses
// the fixing actions and the questionnaire button without a null check, so it must not run before
// they exist.
TfrmPovolenky::TfrmPovolenky(core::AppContext &context, shell::Shell &shell,
                             ReportPicker pickReports, PlanRows planRows, QWidget *owner)
    : RegisterWindow(declaration(context, shell), context, owner)
    , m_context(context)
    , m_shell(shell)
    , m_pickReports(std::move(pickReports))
    , m_planRows(std::move(planRows))
    , m_permits(diag(context).nxPovolenkyHlas)
    , m_reports(own(reportCursor(context)))
    , m_workers(diag(context).nxPovolenkyHlasPrac)
    , m_partners(diag(context).nxPovolenkyHlasPartneri)
    , m_journal(diag(context).nxPovolenkyHlasJou)
{
    setObjectName(u"TfrmPovolenky"_s);
    setWindowTitle(tr("Hromadné povolenky hlášení"));
    // Only the remark is typed in the list.
    ui::forms::DatasetGrid *grid = masterGrid();
    for (auto &column : grid->columns()) {
        // Every other column is changed by its own command or not at all. The repair types, for
        // instance, are chosen with the button in the cell.
        column.designReadOnly = column.fieldName != u"Poznamka";
        column.ellipsisButton = column.fieldName.startsWith(u"TypOpr"_s);
    }
    connect(grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this, grid](int position) {
        // The grid reports a position, which is turned into a column first; a position without a
        // column is ignored.
        if (const ui::grid::GridColumn *column = grid->columnAt(position))
            repairTypeButton(column->fieldName);
    });
    splitBelowTabs(buildDetails());

    m_newPermit = addButton(listBar(), u"btnNovaPovolenka"_s, tr("Nový příkaz"));
    listBarRow()->addWidget(m_newPermit);
    connect(m_newPermit, &QPushButton::clicked, this, [this] { btnNovaPovolenkaClick(); });
    QPushButton *fromPlan =
        addButton(listBar(), u"btnNovaPovolenkaPlan"_s, tr("Nový příkaz z plánu prevencí"));
    // The command needs a picker of plan rows from the caller. Without one the button stays
    // visible but disabled.
    fromPlan->setEnabled(bool(m_planRows.pick));
    listBarRow()->addWidget(fromPlan);
    connect(fromPlan, &QPushButton::clicked, this, [this] { btnNovaPovolenkaPlanClick(); });
    auto *fixing = new QToolButton(listBar());
    fixing->setObjectName(u"btnFixace"_s);
    fixing->setText(tr("Fixace"));
    fixing->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(fixing);
    menu->setObjectName(u"pmFixace"_s);
    // The two actions are kept as members because permitMoved() enables at most one of them at a
    // time.
    m_fix = menu->addAction(tr("Fixace"));
    m_fix->setObjectName(u"Fixace1"_s);
    connect(m_fix, &QAction::triggered, this, &TfrmPovolenky::Fixace1Click);
    m_unfix = menu->addAction(tr("Odfixace"));
    m_unfix->setObjectName(u"Odfixace"_s);
    connect(m_unfix, &QAction::triggered, this, &TfrmPovolenky::OdfixaceClick);
    fixing->setMenu(menu);
    listBarRow()->addWidget(fixing);

    auto *printing = new QToolButton(listBar());
    printing->setObjectName(u"btnTisk"_s);
    printing->setText(tr("Tisk"));
    printing->setPopupMode(QToolButton::InstantPopup);
    auto *printMenu = new QMenu(printing);
    printMenu->setObjectName(u"pmTisk"_s);
    // Describes one kind of printout. Each entry becomes a submenu with three actions: print, edit
    // the user's template and reset it.
    struct Print
    {
        PermitPrint::Kind kind;
        const char *caption;
        QString name;
    };
    // Two entries share the caption "Povolenka", so the object name and the kind are what tell
    // them apart.
    const Print prints[] = {
        {PermitPrint::Kind::Permit, QT_TR_NOOP("Povolenka"), u"Povolenka1"_s},
        {PermitPrint::Kind::WorkOrder, QT_TR_NOOP("Pracovní příkaz"), u"Pracovnprkaz1"_s},
        {PermitPrint::Kind::WithQuestionnaire, QT_TR_NOOP("Povolenka"), u"Povolenka2"_s},
    };
    for (const Print &print : prints) {
        QMenu *sub = printMenu->addMenu(tr(print.caption));
        sub->setObjectName(u"mi"_s + print.name);
        QAction *run = sub->addAction(tr(print.caption));
        run->setObjectName(print.name);
        // The kind is copied into the lambda, because the table of printouts is gone once the
        // constructor returns.
        connect(run, &QAction::triggered, this, [this, kind = print.kind] { printPermit(kind); });
        QAction *edit = sub->addAction(tr("Editace vlastní šablony"));
        edit->setObjectName(u"Editace"_s + print.name);
        connect(edit, &QAction::triggered, this, [this, kind = print.kind] {
            // Without reporting services the action does nothing.
            if (reporting::ReportingServices *services = reporting::printsOf(m_context))
                core::data::runShowingErrors(&m_context.prompt, [&] {
                    PermitPrint(*services, m_context.connection, kind).editTemplate();
                });
        });
        QAction *reset = sub->addAction(tr("Nastavit zpět původní šablonu"));
        reset->setObjectName(u"Nastavit"_s + print.name);
        connect(reset, &QAction::triggered, this, [this, kind = print.kind] {
            if (reporting::ReportingServices *services = reporting::printsOf(m_context))
                core::data::runShowingErrors(&m_context.prompt, [&] {
                    PermitPrint(*services, m_context.connection, kind).resetTemplate();
                });
        });
    }
    printing->setMenu(printMenu);
    listBarRow()->addWidget(printing);

    auto *journal = new QToolButton(listBar());
    journal->setObjectName(u"btnZurnal"_s);
    journal->setText(tr("Žurnál"));
    journal->setPopupMode(QToolButton::InstantPopup);
    auto *journalMenu = new QMenu(journal);
    journalMenu->setObjectName(u"pmZurnal"_s);
    QMenu *ofOrder = journalMenu->addMenu(tr("Žurnál příkazu"));
    QAction *toPermit = ofOrder->addAction(tr("k příkazu"));
    toPermit->setObjectName(u"kpkazu1"_s);
    // True limits the journal to the current permit, false shows the rows of all permits.
    connect(toPermit, &QAction::triggered, this, [this] { showJournal(true); });
    QAction *all = ofOrder->addAction(tr("vše"));
    all->setObjectName(u"ve1"_s);
    connect(all, &QAction::triggered, this, [this] { showJournal(false); });
    // The questionnaire's journal, of the permit or of all.
    QMenu *ofQuestionnaire = journalMenu->addMenu(tr("Žurnál povolenky"));
    QAction *toQuestionnaire = ofQuestionnaire->addAction(tr("k povolence"));
    toQuestionnaire->setObjectName(u"kpovolence1"_s);
    connect(toQuestionnaire, &QAction::triggered, this,
            [this] { showQuestionnaireJournal(currentPermit()); });
    QAction *allQuestionnaires = ofQuestionnaire->addAction(tr("vše"));
    allQuestionnaires->setObjectName(u"ve2"_s);
    // Permit 0 asks for the journal of all questionnaires; the action above passes the current
    // permit instead.
    connect(allQuestionnaires, &QAction::triggered, this, [this] { showQuestionnaireJournal(0); });
    journal->setMenu(journalMenu);
    listBarRow()->addWidget(journal);
    m_journalPanel = buildJournal();
    // Shown only by the user's form overrides.
    m_questionnaire = addButton(listBar(), u"btnVyplnPovolenku"_s, tr("Vyplňování povolenky"));
    // Hiding comes before applyOverrides() below, so that an override can still show the button.
    m_questionnaire->setVisible(false);
    connect(m_questionnaire, &QPushButton::clicked, this, &TfrmPovolenky::btnVyplnPovolenkuClick);
    listBarRow()->addWidget(m_questionnaire);
    // The register has no switch of its own: the form editor alone decides.
    applyOverrides(u"frmPovolenky"_s, u"FormEditor"_s);

    // Connected only now that everything permitMoved() touches has been built, since opening the
    // datasets below may already move the current row.
    connect(&m_permits, &core::data::Dataset::currentChanged, this, &TfrmPovolenky::permitMoved);
    core::data::runShowingErrors(&context.prompt, [this] {
        // The permits open first, because the reports are linked to them as their master. Shared
        // datasets that are already open are left as they are. The journal is not opened here;
        // showJournal() does that on demand.
        for (core::data::TableDataset *set : {&m_permits, &m_reports, &m_workers, &m_partners})
            if (!set->isActive())
                set->open();
        // Every opening takes the user's input filter of the permits.
        if (filter() && filterDialog())
            filterDialog()->applyInputFilter(filter()->target());
        // The window starts on the last permit of the list.
        m_permits.last();
    });
    // The explicit call sets the buttons even if no change of row was signalled, for example when
    // the list is empty or an opening failed.
    permitMoved();
}

TfrmPovolenky::~TfrmPovolenky()
{
    // The shared permits keep no filter of this window.
    m_permits.setFiltered(false);
    m_permits.setFilterText({});
    // The details are closed before the permits, which are last in the list below, so no detail is
    // left open on a closed master.
    m_reports.close();
    for (core::data::TableDataset *set : {&m_journal, &m_workers, &m_partners, &m_permits})
        set->close();
}

void TfrmPovolenky::showEvent(QShowEvent *event)
{
    // The flag is cleared before the timer starts, so showing the window again does not open the
    // dialog a second time.
    RegisterWindow::showEvent(event);
    if (!m_startNew)
        return;
    m_startNew = false;
    // The dialog opens once the register is on screen.
    QTimer::singleShot(100, this, [this] { btnNovaPovolenkaClick(); });
}

void TfrmPovolenky::closeEvent(QCloseEvent *event)
{
    // The base class may refuse the close. The window then stays in use, so the journal panel and
    // the pending start are left alone.
    RegisterWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    m_journalPanel->hide();
    m_startNew = false;
}

// The parent owns the button. Placing it in a layout is left to the caller.
QPushButton *TfrmPovolenky::addButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QWidget *TfrmPovolenky::buildDetails()
{
    auto *pages = new QTabWidget(this);
    pages->setObjectName(u"PageControl2"_s);
    // Describes one detail tab: its dataset, object names, columns and the handlers of its two
    // buttons. The dataset is held by reference, and the handlers are member pointers that the
    // loop connects to this window.
    struct Page
    {
        const char *caption;
        core::data::TableDataset &rows;
        QString grid, add, remove;
        std::vector<ui::kit::ListColumn> columns;
        void (TfrmPovolenky::*adding)();
        void (TfrmPovolenky::*removing)();
    };
    const Page list[] = {
        {QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Hlášení"),
         m_reports,
         u"SMDBGrid2"_s,
         u"btnPridatHlas"_s,
         u"btnOdstranitHlas"_s,
         {{u"PorHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Hlášení"), 7},
          {u"Kdy"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Kdy"), 16},
          {u"Kdo"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Kdo"), 12},
          {u"EvidCislo"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Stroj"), 12},
          {u"Nazev"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Název"), 25},
          {u"ZkratkaHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Zkratka"), 30},
          {u"Odsunuto"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Odsunuto"), 5},
          {u"Vyrizeno"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Vyřízeno"), 5},
          {u"Prevzato"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Převzato"), 5},
          {u"TypHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Typ"), 8}},
         &TfrmPovolenky::btnPridatHlasClick,
         &TfrmPovolenky::btnOdstranitHlasClick},
        {QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Pracovníci"),
         m_workers,
         u"SMDBGrid3"_s,
         u"btnPridatPrac"_s,
         u"btnOdstranitPrac"_s,
         {{u"OsobniCislo"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Osobní č."), 8},
          {u"CeleJmenoCalc"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Jméno"), 30},
          {u"KodProfsCalc"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Profese"), 8}},
         &TfrmPovolenky::btnPridatPracClick,
         &TfrmPovolenky::btnOdstranitPracClick},
        {QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Partneři"),
         m_partners,
         u"SMDBGrid4"_s,
         u"btnPridatPartnera"_s,
         u"btnOdstranitPartnera"_s,
         {{u"Dodavatel"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Dodavatel"), 8},
          {u"NazevCalc"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Název"), 40},
          {u"PocPrac"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Počet pracovníků"), 8}},
         &TfrmPovolenky::btnPridatPartneraClick,
         &TfrmPovolenky::btnOdstranitPartneraClick},
    };
    for (const Page &page : list) {
        auto *widget = new QWidget(pages);
        auto *layout = new QVBoxLayout(widget);
        auto *grid = new ui::forms::DatasetGrid(page.rows, m_context.prompt, widget);
        grid->setObjectName(page.grid);
        // The captions are marked but untranslated in the table, so the context goes along with
        // them.
        grid->setColumns(page.columns, permitContext);
        // Only the number of a partner's workers can be typed. The other two tabs have no such
        // column, so their grids are wholly read-only.
        for (auto &column : grid->columns())
            column.designReadOnly = column.fieldName != u"PocPrac";
        layout->addWidget(grid, 1);
        auto *row = new QHBoxLayout;
        QPushButton *add = addButton(widget, page.add, tr("Přidat"));
        QPushButton *remove = addButton(widget, page.remove, tr("Odebrat"));
        connect(add, &QPushButton::clicked, this, page.adding);
        connect(remove, &QPushButton::clicked, this, page.removing);
        // The three tabs give six buttons here, which permitMoved() enables and disables together.
        m_changeButtons.push_back(add);
        m_changeButtons.push_back(remove);
        row->addWidget(add);
        row->addWidget(remove);
        row->addStretch();
        layout->addLayout(row);
        pages->addTab(widget, QCoreApplication::translate(permitContext, page.caption));
    }
    return pages;
}

// Builds the journal panel on the list's page and leaves it hidden. A grid shows who fixed and
// unfixed and when, and a text box beside it shows the changes of the current row.
QWidget *TfrmPovolenky::buildJournal()
{
    auto *panel = new QGroupBox(tr("žurnál"), page(permits::PermitTabs::List));
    panel->setObjectName(u"gpZurnal"_s);
    auto *layout = new QHBoxLayout(panel);
    auto *grid = new ui::forms::DatasetGrid(m_journal, m_context.prompt, panel);
    grid->setObjectName(u"SMDBGrid5"_s);
    grid->setColumns(
        {{u"KdoOdfix"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Odfixoval"), 12},
         {u"KdyOdfix"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Kdy odfixoval"), 16},
         {u"KdoFix"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Fixoval"), 12},
         {u"KdyFix"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Kdy fixoval"), 16}},
        permitContext);
    for (auto &column : grid->columns())
        column.designReadOnly = true;
    layout->addWidget(grid, 1);
    auto *changes = new QPlainTextEdit(panel);
    changes->setObjectName(u"DBMemo1"_s);
    changes->setReadOnly(true);
    layout->addWidget(changes, 1);
    // The field is read only when there is a row; a closed or empty journal clears the text.
    const auto showChanges = [this, changes] {
        changes->setPlainText(m_journal.isActive() && !m_journal.isEmpty()
                                  ? m_journal[u"Zmeny"_s].asString()
                                  : QString());
    };
    // The text box is the context of the connection, so the connection ends with it. The journal
    // dataset is shared and lives on after the window.
    connect(&m_journal, &core::data::Dataset::currentChanged, changes, showChanges);
    auto *close = addButton(panel, u"btnZavritZurnal"_s, tr("Zavřít"));
    // Hiding the panel also closes the dataset, so the next showJournal() opens it anew.
    connect(close, &QPushButton::clicked, this, [this, panel] {
        m_journal.close();
        panel->hide();
    });
    layout->addWidget(close, 0, Qt::AlignTop);
    // The panel joins the page's own layout if that is a box layout, below or beside what is
    // already there.
    if (auto *box = qobject_cast<QBoxLayout *>(page(permits::PermitTabs::List)->layout()))
        box->addWidget(panel);
    panel->hide();
    return panel;
}

// Filters the shared journal, loads it and shows the panel on the last row. For permit 1250 the
// filter reads "[CisPovolenky] = 1250"; without a permit's limit the filter is cleared and
// switched off.
void TfrmPovolenky::showJournal(bool ofPermit)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // permitMoved() reads this flag to decide whether the open panel has to follow the current
        // permit.
        m_journalOfPermit = ofPermit;
        m_journal.setFilterText(ofPermit ? u"[CisPovolenky] = "_s + QString::number(currentPermit())
                                         : QString());
        m_journal.setFiltered(ofPermit);
        // An open journal still holds its former rows, so it is refreshed rather than opened.
        if (!m_journal.isActive())
            m_journal.open();
        else
            m_journal.refresh();
        // An empty journal does not bring up the panel; a panel already on screen stays there.
        if (m_journal.isEmpty())
            return;
        m_journal.last();
        m_journalPanel->show();
    });
}

void TfrmPovolenky::standOn(const QString &permit)
{
    // Text that is not a whole number of at least 1 changes nothing: "abc", "0" and an empty text
    // all leave the row where it is. A valid number that is not in the list leads to the last
    // permit.
    bool isNumber = false;
    const qint64 number = permit.toLongLong(&isNumber);
    if (isNumber && number >= 1)
        core::data::runShowingErrors(&m_context.prompt, [&] {
            if (!m_permits.locate(u"CisPovolenky"_s, {number}))
                m_permits.last();
        });
}

// Returns 0 when there is no current permit. The callers treat 0 as none, so it also serves as a
// plain test.
qint64 TfrmPovolenky::currentPermit() const
{
    if (!m_permits.isActive() || m_permits.isEmpty())
        return 0;
    return m_permits[u"CisPovolenky"_s].value().toLongLong();
}

// A new object is made for each use, so it carries the name of the user logged in at that moment.
permits::PermitAttachments TfrmPovolenky::attachments() const
{
    return permits::PermitAttachments(
        m_context.connection, m_context.clock,
        ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserName());
}

// Runs a change to the permits and brings the window up to date. A standOn of 0 means the permit
// current before the change. If a step throws, the remaining ones are skipped and the error is
// shown, but the buttons are set in either case.
void TfrmPovolenky::write(const std::function<void()> &change, qint64 standOn)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The number is read before the change, because refreshing may leave the dataset on
        // another row.
        const qint64 permit = standOn ? standOn : currentPermit();
        // A remark still being typed is saved first, so that neither the change nor the refresh
        // meets a row in editing.
        if (m_permits.isEditing())
            m_permits.post();
        change();
        m_permits.refresh();
        if (permit)
            m_permits.locate(u"CisPovolenky"_s, {permit});
        // The details are refreshed after the permit was found again, so they load the rows that
        // belong to it.
        for (core::data::TableDataset *set : {&m_reports, &m_workers, &m_partners})
            set->refresh();
    });
    permitMoved();
}

// Sets the window by the current permit. With no permit everything is disabled. An open permit
// allows fixing and changing its details, while a fixed one allows only unfixing and the
// questionnaire.
void TfrmPovolenky::permitMoved()
{
    // Only a visible panel limited to one permit is reloaded. A panel showing all rows does not
    // depend on the current permit.
    if (m_journalPanel && m_journalPanel->isVisible() && m_journalOfPermit && currentPermit())
        showJournal(true);
    const bool any = currentPermit() > 0;
    // JeFix is read only if there is a permit, since an empty dataset has no row to read from.
    const bool fixed = any && m_permits[u"JeFix"_s].asBool();
    for (QPushButton *button : m_changeButtons)
        button->setEnabled(any && !fixed);
    m_fix->setEnabled(any && !fixed);
    m_unfix->setEnabled(fixed);
    m_questionnaire->setEnabled(fixed);
}

void TfrmPovolenky::showQuestionnaireJournal(qint64 permit)
{
    // The dialog reads its rows while it is constructed, so their state tells whether it is worth
    // showing.
    TfrmPovolenkyIntJou journal(m_context, permit, this);
    // A journal that could not be read was told; there is nothing to show.
    if (journal.rows().isActive())
        journal.exec();
}

void TfrmPovolenky::btnVyplnPovolenkuClick()
{
    const qint64 permit = currentPermit();
    // The questionnaire is filled only for a fixed permit, and the condition is tested here as
    // well as on the button.
    if (!permit || !m_permits[u"JeFix"_s].asBool())
        return;
    // A pending edit must be posted before the dialog opens. If that fails the dialog does not
    // open, so the row stays in editing with its text.
    if (!core::data::runShowingErrors(&m_context.prompt, [this] {
            if (m_permits.isEditing())
                m_permits.post();
        }))
        return;
    TfrmPovolenkaInt questionnaire(m_context, permit, this);
    questionnaire.exec();
    // The dialog writes its answers through its own journal and not through this dataset, so the
    // row is read again.
    core::data::runShowingErrors(&m_context.prompt, [this] { m_permits.refresh(); });
}

// Opens the repair type screen for one level and returns the code chosen, or nothing if the screen
// was left without a choice. The parameter above is the code one level higher, which narrows the
// list, and codeLike narrows it further by a pattern.
std::optional<QString> TfrmPovolenky::pickRepairType(int level, const QString &above,
                                                     const QString &codeLike)
{
    core::requests::RepairTypeRequest request;
    // Level is 1 to 3. The code above goes to index level - 2: at level 2 the first type goes to
    // index 0, at level 3 the second goes to index 1. At level 1 above must be empty, as there is
    // no index for it.
    request.level = level;
    request.codeLike = codeLike;
    if (!above.isEmpty())
        request.codes[size_t(level - 2)] = above;
    if (!m_shell.screens.open(u"TfrmTypyOprav"_s, request.toArgument()))
        return std::nullopt;
    // The screen returns no code itself. The choice is the row on which the shared list of that
    // level was left standing.
    core::data::TableDataset &list = maintenance::repairtypes::RepairTypePicker::levelList(
        ui::forms::dataModules(m_context).get<core::modules::TDM2>(), level);
    if (!list.isActive() || list.isEmpty())
        return std::nullopt;
    return list[maintenance::repairtypes::RepairTypePicker::codeField(level)].asString();
}

// Returns the workers' numbers, never an empty list: a cancelled screen and a choice of nobody
// both give nullopt, so callers test only once.
std::optional<QList<qint64>> TfrmPovolenky::pickWorkers()
{
    // The user's input filter of the workers, active ones only.
    core::requests::WorkerPickerRequest request;
    request.filter = core::requests::WorkerPickerRequest::Filter::Input;
    request.standOn = true;
    QStringList ticked;
    if (!m_shell.screens.open(u"TfrmCisPrac"_s, request.toArgument(), &ticked) || ticked.isEmpty())
        return std::nullopt;
    // The ticked workers, or the current one.
    QList<qint64> chosen;
    for (const QString &worker : std::as_const(ticked))
        chosen << worker.toLongLong();
    return chosen;
}

// Works like pickWorkers() on the screen of partners, and likewise does not return an empty list.
std::optional<QList<qint64>> TfrmPovolenky::pickPartners()
{
    // The user's input filter of the partners, active ones only.
    core::requests::CodePickerRequest request;
    request.standOn = true;
    request.inputFilter = true;
    QStringList ticked;
    if (!m_shell.screens.open(u"TfrmCisPartneri"_s, request.toArgument(), &ticked)
        || ticked.isEmpty())
        return std::nullopt;
    // The ticked partners, or the current one.
    QList<qint64> chosen;
    for (const QString &partner : std::as_const(ticked))
        chosen << partner.toLongLong();
    return chosen;
}

// Prepares the window for a new permit. It has no error handling of its own, so it has to be
// called inside runShowingErrors(), where a failed post also ends the rest of the dialog chain.
void TfrmPovolenky::openingSteps()
{
    if (m_permits.isEditing())
        m_permits.post();
    // The journal shown so far belongs to an earlier permit or choice, so it is closed together
    // with its panel.
    m_journal.close();
    m_journalPanel->hide();
    // The new permit must show in the list.
    if (filter() && filter()->lit())
        filter()->drop(ui::forms::dataModules(m_context)
                           .get<core::modules::TDM>()
                           .loggedUserIsAdministrator());
}

QString TfrmPovolenky::login() const
{
    return ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserName();
}

// Shared by both ways of creating a permit, whose Choices types have the fields used here in
// common. It returns false at the first picker that is left. The choices may then be partly
// filled, so the caller must not save them.
template<typename Choices>
bool TfrmPovolenky::pickTypesAndCrew(Choices &choices)
{
    const std::optional<QString> type1 = pickRepairType(1);
    if (!type1)
        return false;
    choices.type1 = *type1;
    // The first type decides who does the work: either partners or the firm's own workers are
    // asked for, and the other list stays as it was.
    if (permits::NewPermit(m_context.connection, m_context.clock, login()).needsPartners(*type1)) {
        const std::optional<QList<qint64>> partners = pickPartners();
        if (!partners)
            return false;
        choices.partners = *partners;
    } else {
        const std::optional<QList<qint64>> workers = pickWorkers();
        if (!workers)
            return false;
        choices.workers = *workers;
    }
    // The second type is offered only within the first one, which is why it cannot be asked for
    // earlier.
    const std::optional<QString> type2 = pickRepairType(2, choices.type1);
    if (!type2)
        return false;
    choices.type2 = *type2;
    return true;
}

// Creates a permit from reports and returns true only if it was saved. The order of questions is
// reports, first type, crew, second type and third type; leaving any of them ends the whole
// command with nothing written.
bool TfrmPovolenky::btnNovaPovolenkaClick()
{
    const permits::NewPermit creation(m_context.connection, m_context.clock, login());
    permits::NewPermit::Choices choices;
    bool complete = false;
    // Every picker first; the permit is written only once all were left with OK.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        openingSteps();
        const std::optional<QList<qint64>> reports = m_pickReports();
        if (!reports)
            return;
        choices.reports = *reports;
        if (!pickTypesAndCrew(choices))
            return;
        // One installation offers the level-3 types of the report's cost centre.
        const bool byCostCentre = actions::EwoInstallations::here(
            m_context,
            core::modules::tdmdiag::DiagnosticsInstallations::codesAt(m_context.registry,
                                                                      level3ByCostCentre));
        // The third type lies under the second. Where the registry names this installation, a
        // pattern made from the reports and the second type narrows it too; elsewhere the pattern
        // is empty.
        const std::optional<QString> type3 = pickRepairType(
            3, choices.type2,
            byCostCentre ? creation.level3Pattern(choices.reports, choices.type2) : QString());
        if (!type3)
            return;
        choices.type3 = *type3;
        complete = true;
    });
    // Covers both a picker that was left and an error shown inside the block, as either one leaves
    // the flag unset.
    if (!complete)
        return false;
    // Stays 0 if the save throws, and the code below takes that as no permit.
    qint64 permit = 0;
    // The new number is not known when write() is called, so 0 is passed and write() returns to
    // the earlier permit. The new one is found right after.
    write([&] { permit = creation.save(choices); }, 0);
    if (permit)
        core::data::runShowingErrors(&m_context.prompt,
                                     [&] { m_permits.locate(u"CisPovolenky"_s, {permit}); });
    permitMoved();
    return permit > 0;
}

// Creates a permit from rows of the maintenance plan, writes the rows off and fixes the permit.
// Only two repair types are asked for here. It returns true once the permit is saved, whatever the
// later steps report.
bool TfrmPovolenky::btnNovaPovolenkaPlanClick(const QString &standOn)
{
    if (!m_planRows.pick)
        return false;
    permits::PermitFromPlan::Choices choices;
    bool complete = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        openingSteps();
        const std::optional<QList<PlanRows::Row>> rows = m_planRows.pick(standOn);
        if (!rows)
            return;
        choices.rows = *rows;
        if (!pickTypesAndCrew(choices))
            return;
        complete = true;
    });
    if (!complete)
        return false;
    permits::PermitFromPlan::Written written;
    write([&] {
        written =
            permits::PermitFromPlan(m_context.connection, m_context.clock, login()).save(choices);
    });
    // A save that failed leaves the number at its empty value, and none of the following steps may
    // run without a permit.
    if (!written.permit)
        return false;
    // After the commit: each row's report told and its maintenance entry,
    // which takes the permit's crew while the walk runs.
    qint64 &walking = diag(m_context).permitInWalk;
    // The mark lies in the shared data module, so code called from the write-off can read it. It
    // has to be set before the first row is handled.
    walking = written.permit;
    {
        // The guard resets the mark at the end of this block, even if a callback throws. The
        // refresh and the fixing below therefore run with the mark already cleared.
        const auto walked = qScopeGuard([&walking] { walking = 0; });
        // The lists of reports and rows run in parallel: report i was made for row i. Three
        // reports thus mean three messages and three write-offs.
        for (qsizetype i = 0; i < written.reports.size(); ++i) {
            m_context.prompt.message(tr("Bylo automaticky vytvořeno nové hlášení č.")
                                     + QString::number(written.reports[i]));
            // Before each write-off the window stands on the permit and its i-th report. The
            // permit is located in every pass, since the previous write-off may have moved the
            // row.
            core::data::runShowingErrors(&m_context.prompt, [&] {
                m_permits.locate(u"CisPovolenky"_s, {written.permit});
                m_reports.refresh();
                m_reports.locate(u"PorHlas"_s, {written.reports[i]});
            });
            // Writing off is optional; without the callback the reports are still announced one by
            // one.
            if (m_planRows.writeOff)
                m_planRows.writeOff(written.rows[i]);
        }
    }
    // An empty change is used for its surroundings alone: write() refreshes all the lists and
    // stands on the new permit.
    write([] {}, written.permit);
    // Fixing also prints the permit when it succeeds, so this command ends with the printout.
    fixPermit(written.permit);
    return true;
}

// Asks for reports and attaches them to the permit that was current when the button was pressed,
// which is why the number is read before the picker opens.
void TfrmPovolenky::btnPridatHlasClick()
{
    const qint64 permit = currentPermit();
    if (!permit)
        return;
    const std::optional<QList<qint64>> reports = m_pickReports();
    if (!reports)
        return;
    write([&] {
        // The count returned tells how many reports were really attached. With 0 the user is
        // warned, and the lists are refreshed all the same.
        if (attachments().attachReports(permit, *reports) == 0)
            m_context.prompt.warning(tr("Vybraná hlášení jsou již na povolence nebo vyřízená."));
    });
}

void TfrmPovolenky::btnOdstranitHlasClick()
{
    const qint64 permit = currentPermit();
    if (!permit || !m_reports.isActive() || m_reports.isEmpty())
        return;
    // The number is taken from the row before write() starts, because refreshing the details can
    // move the current report.
    const qint64 report = m_reports[u"PorHlas"_s].value().toLongLong();
    write([&] { attachments().detachReport(permit, report); });
}

void TfrmPovolenky::btnPridatPracClick()
{
    const qint64 permit = currentPermit();
    if (!permit)
        return;
    const std::optional<QList<qint64>> workers = pickWorkers();
    // Leaving the picker skips write() altogether, so nothing is posted or refreshed.
    if (workers)
        write([&] { attachments().addWorkers(permit, *workers); });
}

void TfrmPovolenky::btnOdstranitPracClick()
{
    const qint64 permit = currentPermit();
    if (!permit || !m_workers.isActive() || m_workers.isEmpty())
        return;
    // Identifies the row by the worker's personal number, read before write() can move the current
    // row.
    const qint64 worker = m_workers[u"OsobniCislo"_s].value().toLongLong();
    write([&] { attachments().removeWorker(permit, worker); });
}

void TfrmPovolenky::btnPridatPartneraClick()
{
    const qint64 permit = currentPermit();
    if (!permit)
        return;
    const std::optional<QList<qint64>> partners = pickPartners();
    // As with the workers, a picker that is left changes nothing.
    if (partners)
        write([&] { attachments().addPartners(permit, *partners); });
}

void TfrmPovolenky::btnOdstranitPartneraClick()
{
    const qint64 permit = currentPermit();
    if (!permit || !m_partners.isActive() || m_partners.isEmpty())
        return;
    // The supplier number together with the permit names the row to remove; it too is read ahead
    // of the refresh.
    const qint64 partner = m_partners[u"Dodavatel"_s].value().toLongLong();
    write([&] { attachments().removePartner(permit, partner); });
}

void TfrmPovolenky::Fixace1Click()
{
    if (const qint64 permit = currentPermit())
        fixPermit(permit);
}

// Fixes one permit in the name of the logged user and then prints it. The menu command and the
// creation from the plan both come here.
void TfrmPovolenky::fixPermit(qint64 permit)
{
    const core::modules::TDM &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    // The user's code and login name come from the data module, while the full name is looked up
    // in Uis by the code.
    const permits::PermitFixing::User user{
        dm.loggedUserCode(), dm.loggedUserName(),
        m_context.connection
            .scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {dm.loggedUserCode()})
            .toString()};
    // The flag is set after fix() has returned, so an error thrown there leaves it false and
    // nothing is printed.
    bool fixed = false;
    // The permit is passed as standOn because printPermit() takes the current row. The window
    // therefore has to stand on this permit when the print starts.
    write(
        [&] {
            permits::PermitFixing(m_context.connection, m_context.clock, user).fix(permit);
            fixed = true;
        },
        permit);
    // The print follows the commit.
    if (fixed)
        printPermit();
}

// Lets the user choose the repair type for the cell whose button was pressed. The new code is
// written through the permits dataset itself, which stays on its row, so write() is not needed.
void TfrmPovolenky::repairTypeButton(const QString &field)
{
    // The level is the last character of the field name: "TypOpr2" gives 2. A name that does not
    // end in a digit gives 0 and is refused below, as is a fixed permit.
    const int level = field.right(1).toInt();
    if (level < 1 || level > 3 || !currentPermit() || m_permits[u"JeFix"_s].asBool())
        return;
    // For TypOpr3 the code above is the value of TypOpr2; the first level has none and offers its
    // whole list.
    const QString above =
        level > 1 ? m_permits[u"TypOpr%1"_s.arg(level - 1)].asString() : QString();
    const std::optional<QString> chosen = pickRepairType(level, above);
    if (!chosen)
        return;
    // Edit, assignment and post share one block, so an error in any of them is shown to the user.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_permits.edit();
        m_permits[field] = *chosen;
        m_permits.post();
    });
}

// Prints the current permit in the given form. Without a permit or without reporting services it
// does nothing.
void TfrmPovolenky::printPermit(PermitPrint::Kind kind)
{
    const qint64 permit = currentPermit();
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!permit || !prints)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The print works from the connection and the permit's number, not from this dataset, so
        // an edit still pending has to be posted to appear on paper.
        if (m_permits.isEditing())
            m_permits.post();
        PermitPrint(*prints, m_context.connection, kind)
            .print(permit,
                   ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode());
    });
}

// Unlocks the current permit. write() ends in permitMoved(), which then enables the detail buttons
// again and disables the questionnaire.
void TfrmPovolenky::OdfixaceClick()
{
    const qint64 permit = currentPermit();
    if (permit)
        write([&] { attachments().unfix(permit); });
}

} // namespace failures
