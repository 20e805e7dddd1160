/*
 * Lists the maintenance work done by workers, with a period bar, prints, summed footers and two
 * service actions for administrators. The constructor opens the list first and then adds the
 * controls, some of them built by areas above this one through the tab registry. Each new reading
 * of the list raises resetDone, which leads to PrepocetFooter; that method alone decides whether
 * the list is short enough for totals. Cost columns are hidden by the user's role and hidden again
 * whenever a stored or edited layout may have brought them back.
 */
#include "people/forms/TfrmEvidUdrPrac.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/TabRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/CostHiding.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/db/SaveScope.h"
#include "core/services/forms/WaitCursor.h"
#include "shell/Shell.h"
#include "ui/forms/GridPopupMenu.h"
#include "people/forms/FilterClearsPrintPeriod.h"
#include "people/forms/RegisterListOutputs.h"
#include "people/forms/WorkerPeriodBar.h"
#include "people/workrows/StoredValuesBackFill.h"
#include "people/workrows/WorkRowsList.h"
#include "people/workrows/WorkerListReport.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/FilteredListPrint.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterFrameBar.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace people {

namespace {

// Must match the literal in the QT_TRANSLATE_NOOP calls below, which merely mark the texts; the
// captions are looked up under this context at run time.
constexpr const char *translationContext = "people::TfrmEvidUdrPrac";
using Button = ui::kit::NavigatorActions::Button;

// Ties the window to the dataset by address, as master and as the tab's dataset, so the rows must
// exist before this is called and outlive their use by the window.
ui::kit::RegisterDeclaration declaration(core::data::TableDataset &rows)
{
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmEvidUdrPrac"_s;
    d.master = &rows;
    d.keyField = u"OsobniCislo"_s;
    d.context = translationContext;
    d.tabs = {
        ui::kit::RegisterTab{.name = u"tsPracovnici"_s,
                             .caption = QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", " Pracovníci"),
                             .datasets = {&rows}}};
    // Columns are bound by field name. Other code here finds some of them by the same names:
    // Hodiny and Minuty for the totals, HodSazba and CelkemKcCalc for hiding costs. A rename has
    // to reach those places too, as they pass over a column they cannot find.
    d.list = {
        .page = u"tsPracovnici"_s,
        .grid = u"SMDBGrid2"_s,
        .columns =
            {{u"OsobniCislo"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Osobní č."), 7},
             {u"JmenoLookUp"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Jméno"), 10},
             {u"PrijmeniLookUp"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Příjmení"), 14},
             {u"Datum"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Datum"), 10},
             {u"IDstroje"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Evid č."), 12},
             {u"NazevStrojeLookUp"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Název stroje"),
              25},
             {u"IDprof"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Druh údržby"), 15},
             {u"ProfPC"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "PC"), 5},
             {u"Hodiny"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "ČlovHodin"), 7},
             {u"Minuty"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Minuty"), 6},
             {u"HodSazba"_s, nullptr, 8},
             {u"KodProfs"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Profese"), 6},
             {u"ProfsNazevLookUp"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Název profese"),
              20},
             {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Zod.osoba"), 5},
             {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Nákl.středisko"),
              10},
             {u"Utvar"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Útvar"), 10},
             {u"CasOd"_s, nullptr, 6},
             {u"CasDo"_s, nullptr, 6},
             {u"Smena"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Smena"), 4},
             {u"TypPrace"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Typ  práce"), 5},
             {u"JeProduktivLookUp"_s,
              QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Produktivní práce?"), 5},
             {u"Popis40LookUp"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Popis údržby"), 25},
             {u"PorHlasLookUp"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Hlášení"), 7},
             {u"PopisCalc"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Popis"), 40},
             {u"AktTeam"_s, nullptr, 5},
             {u"KodProfsPrac"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Profese prac."), 5},
             {u"BodOdstavkyLookUp"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Bod odstávky"),
              8},
             {u"MaxBodu"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Max.bodů"), 5},
             {u"DosBodu"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Dosaženo bodů"), 5},
             {u"JeDotazBRC"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Dotaz"), 5},
             {u"JeFix"_s, nullptr, 5},
             {u"TypOpr1"_s, nullptr, 8},
             {u"TypOpr2"_s, nullptr, 8},
             {u"TypOpr3"_s, nullptr, 8},
             {u"TypOpr4"_s, nullptr, 8},
             {u"TypOpr5"_s, nullptr, 8},
             {u"TypOpr6"_s, nullptr, 8},
             {u"Pripl"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Příplatek"), 4},
             {u"CelkemKcCalc"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Celkem Kč"), 10},
             {u"NaklStredNazevCalc"_s,
              QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Nákl.středisko název"), 20},
             {u"DPH"_s, nullptr, 5},
             {u"RizikoS"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Riziko"), 8},
             {u"Popis40DrUdrCalc"_s,
              QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Popis druhu údržby"), 20},
             {u"JeNPcalc"_s,
              QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Vícedenní (nedokončená) ?"), 5},
             {u"Str05calc"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Str05"), 10},
             {u"Str01calc"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Str01"), 10},
             {u"JineEvidCisloCalc"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Jiné evid.č."),
              12}},
        .designReadOnly = true,
        // The columns with an index of their own; the others keep the order.
        .sort = {{u"OsobniCislo"_s, u"byOC&Datum"_s},
                 {u"Datum"_s, u"byDatum"_s},
                 {u"IDstroje"_s, u"byStroj"_s},
                 {u"TypPrace"_s, u"byTypPrace"_s},
                 {u"AktTeam"_s, u"byAktTeam"_s},
                 {u"KodProfsPrac"_s, u"byKodProfsPrac"_s},
                 {u"NaklStredisko"_s, u"byNS"_s}},
        .locateField = u"OsobniCislo"_s,
        .locateTitle = QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Osobní č."),
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh},
        .filter = {.lamp = u"btnFiltr"_s},
        .okInPicker = false,
    };
    // "Dnes", "Včera" and the months replace the list's filter.
    d.frame = {.periodField = u"Datum"_s};
    return d;
}

} // namespace

// Creates the dataset before the base class is constructed, because the base is given a
// declaration that points at it.
TfrmEvidUdrPrac::TfrmEvidUdrPrac(shell::Shell &shell, core::AppContext &context, QWidget *owner)
    : TfrmEvidUdrPrac(shell, context, owner, workrows::workRowsList(context))
{
}

// While the base is being built the parameter still owns the rows; own() takes them over
// afterwards. The order is fixed by C++, base before members, and not by the way the list is
// written.
TfrmEvidUdrPrac::TfrmEvidUdrPrac(shell::Shell &shell, core::AppContext &context, QWidget *owner,
                                 std::unique_ptr<core::data::TableDataset> rows)
    : RegisterWindow(declaration(*rows), context, owner)
    , m_shell(shell)
    , m_rows(own(std::move(rows)))
{
    setObjectName(u"TfrmEvidUdrPrac"_s);
    setWindowTitle(tr("Evidence provedených údržeb - PRACOVNÍCI"));
    ui::forms::DatasetGrid *grid = masterGrid();
    // Only marks the columns to be summed. The sums are made in PrepocetFooter, and then only for
    // a list that is short enough.
    for (const QString &summed : {u"Hodiny"_s, u"Minuty"_s}) {
        if (const int index = grid->columns().indexOfField(summed); index >= 0)
            grid->columns()[index].footerType = ui::grid::FooterType::Sum;
    }
    // This first reading happens before resetDone is connected, which is why the constructor calls
    // PrepocetFooter itself near its end.
    core::data::runShowingErrors(&context.prompt, [this] { m_rows.open(); });

    QHBoxLayout *bar = listBarRow();
    auto *totals = new QPushButton(tr("CalculateTotals"), listBar());
    totals->setObjectName(u"CalculateTotals1"_s);
    connect(totals, &QPushButton::clicked, this, &TfrmEvidUdrPrac::PrepocetFooter);
    bar->addWidget(totals);
    // Resetting the list's layout opens the designer on its own layout while
    // other stored layouts of it remain.
    addListOutputs(
        *this, context, m_rows, workrows::listPrintKey, windowTitle(), [this] { print(); },
        reporting::LayoutReset::InDesigner);
    // Its layout items work before the first print too.
    ensureListReport();
    // Has to be set before PrepocetFooter first runs, as the button is used there without a null
    // check. The menu item of the same action is made later and is checked.
    m_calculateTotalsButton = totals;
    // Also tells PrepocetFooter which limit applies, and answers workerPeriod and hasWorkerPicker.
    m_periodBar = new WorkerPeriodBar(*this, context, shell, m_rows);
    if (auto *printMenu = findChild<QMenu *>(u"PopupMenuTisk"_s))
        addContributed(*printMenu, contributedPrints);
    clearPrintPeriodOnFilter(*this, context, true);
    // "Údržby" jumps to the maintenance record of the row: the register of
    // maintenance records belongs to an area above this one, which hands over
    // the button.
    if (const core::TabRegistry *contributed = core::contributedTabsOf(context))
        if (QWidget *jump = contributed->build<workrows::WorkRowsRegister>(
                workrows::WorkRowsRegister::formName, workrows::WorkRowsRegister::contributedJump,
                *listBar(), *this))
            bar->addWidget(jump);
    // The tab's caption stands for the title strip: a double click tells the
    // list's filter.
    connect(tabs(), &QTabWidget::tabBarDoubleClicked, this, [this] {
        this->context().prompt.message(m_rows.isFiltered() ? m_rows.filterText() : QString());
    });
    // Placed after the bar has been filled, because it looks for the print button among the
    // window's children and would otherwise find none to hide.
    hideCosts();
    QMenu *popup = grid->popupMenu();
    popup->addSeparator();
    QAction *backFill = popup->addAction(tr("Zpětné naplnění uložených údajů"), this,
                                         &TfrmEvidUdrPrac::backFillStoredValues);
    backFill->setObjectName(u"Zptnnaplnndaj1"_s);
    // Disabling the item is for the eye; the slot tests the administrator right again before it
    // does anything. The same holds for the team item below.
    backFill->setEnabled(isAdministrator());
    QAction *teams = popup->addAction(tr("Refresh AktTeam dle číselníku pracovníků"), this,
                                      &TfrmEvidUdrPrac::refreshTeams);
    teams->setObjectName(u"RefreshAktTeam"_s);
    teams->setEnabled(isAdministrator());
    addContributed(*popup, contributedGridItems);
    popup->addSeparator();
    m_calculateTotalsItem =
        popup->addAction(tr("CalculateTotals"), this, &TfrmEvidUdrPrac::PrepocetFooter);
    m_calculateTotalsItem->setObjectName(u"CalculateTotals1"_s);
    // Every new reading of the list (a filter, a refresh) recounts.
    connect(&m_rows, &core::data::Dataset::resetDone, this, &TfrmEvidUdrPrac::PrepocetFooter);
    // Sets the button, the menu item and the footer for the rows that were read before the
    // connection existed.
    PrepocetFooter();
    resize(1100, 600);
}

// Appends the items that another area has registered under the given name, for the print menu and
// the grid's popup alike. Without a registry, a builder or any item the menu stays as it was,
// without a stray separator at its end.
void TfrmEvidUdrPrac::addContributed(QMenu &menu, const QString &name)
{
    const core::TabRegistry *contributed = core::contributedTabsOf(context());
    if (!contributed)
        return;
    // The statistics over these rows belong to an area above this one: it
    // hands over a menu whose items join the register's own.
    if (QWidget *items = contributed->build<workrows::WorkRowsRegister>(
            workrows::WorkRowsRegister::formName, name, menu, *this);
        items && !items->actions().isEmpty()) {
        menu.addSeparator();
        // QMenu does not take ownership of actions added this way. They remain with whoever made
        // them, and an action that is destroyed disappears from the menu.
        menu.addActions(items->actions());
    }
}

// Reads rows up to a limit, then either shows fresh totals or switches the footer and both
// commands off. Runs after each new reading, on request and when the window is opened, so it must
// give the same result when repeated.
void TfrmEvidUdrPrac::PrepocetFooter()
{
    ui::forms::DatasetGrid *grid = masterGrid();
    core::data::runShowingErrors(&context().prompt, [&] {
        // Read no further than the limit: a long list is never counted whole.
        const int limit =
            m_periodBar && m_periodBar->pickerInstallation() ? pickerFooterLimit : footerLimit;
        // Ends at the last row or at the limit, whichever comes first. A list that reaches the
        // limit exactly already counts as too long: one row fewer gets totals, the limit itself
        // does not.
        while (m_rows.canFetchMore() && m_rows.fetchedCount() < limit)
            m_rows.fetchMore();
        const bool few =
            m_rows.isActive() && !m_rows.canFetchMore() && m_rows.fetchedCount() < limit;
        // Sets or clears just the footer bit and keeps the grid's other options as they are.
        grid->setExOptions(few ? grid->exOptions() | ui::forms::TSMDBGrid::eoShowFooter
                               : grid->exOptions() & ~ui::forms::TSMDBGrid::eoShowFooter);
        m_calculateTotalsButton->setEnabled(few);
        if (m_calculateTotalsItem)
            m_calculateTotalsItem->setEnabled(few);
        // Sums of an earlier, shorter list may remain in the columns at this point, but the footer
        // that would show them has just been switched off.
        if (!few)
            return;
        // Must precede the rewriting of the minutes below, which replaces the number computed here
        // with text.
        grid->CalculateTotals(false);
        // Minutes are whole: "#,##0", where the grid writes sums with hundredths.
        if (const int minutes = grid->columns().indexOfField(u"Minuty"_s); minutes >= 0) {
            // A reference into the column, so the assignment below changes what the footer
            // displays.
            QVariant &sum = grid->columns()[minutes].footerValue;
            // Rounded to whole minutes and grouped by the user's locale: 1234.6 becomes 1,235 in
            // an English one. A null sum is left empty rather than turned into 0.
            if (!sum.isNull())
                sum = QLocale().toString(qRound64(sum.toDouble()));
        }
    });
}

// Decides from the user's role, the AdrKod parameter and the registry whether costs are hidden.
// This is worked out once, while the window is being built, so a changed right takes effect in the
// next window.
void TfrmEvidUdrPrac::hideCosts()
{
    core::modules::TDM &dm = ui::forms::dataModules(context()).get<core::modules::TDM>();
    // The parameters are shared and may be open already; AdrKod can be read only from an open
    // dataset.
    if (!dm.fftParam.isActive())
        dm.fftParam.open();
    if (!core::login::CostHiding::of(
             core::login::RoleRights::load(context().connection, dm.loggedUserRole()),
             dm.fftParam[u"AdrKod"_s].asString(), context().registry)
             .hidden())
        return;
    // Remembered for showEvent, which has to hide the columns again after the stored layout is
    // restored.
    m_costsHidden = true;
    // The whole print button goes, not just the cost columns, since what it prints does not follow
    // the visibility of the grid's columns set here.
    if (auto *prints = findChild<QToolButton *>(u"btnTisk"_s))
        prints->setVisible(false);
    hideCostColumns();
    // The grid editor may show every column: the costs go again after it.
    connect(masterGrid(), &ui::forms::TSMDBGrid::layoutEdited, this,
            &TfrmEvidUdrPrac::hideCostColumns);
}

// Can be called any number of times: while building, after the grid editor and on showing. A
// column missing from the grid is skipped.
void TfrmEvidUdrPrac::hideCostColumns()
{
    ui::forms::DatasetGrid *grid = masterGrid();
    for (const QString &cost : {u"HodSazba"_s, u"CelkemKcCalc"_s})
        if (const int index = grid->columns().indexOfField(cost); index >= 0)
            grid->columns()[index].visible = false;
    // The loop above changes only the column descriptions; this brings the grid in line with them.
    grid->applyLayout();
}

void TfrmEvidUdrPrac::showEvent(QShowEvent *event)
{
    // The base class comes first because it restores the user's layout; hiding before it would be
    // undone.
    RegisterWindow::showEvent(event);
    // The user's layout, restored on showing, may hold the cost columns.
    if (m_costsHidden)
        hideCostColumns();
}

void TfrmEvidUdrPrac::backFillStoredValues()
{
    // The administrator test stands first, so the gate is not consulted for other users.
    if (!isAdministrator() || !m_shell.gates.ServisniProcedura(u"frmEvidUdrPrac.Zptnnaplnndaj1"_s))
        return;
    const bool done = core::data::runShowingErrors(&context().prompt, [&] {
        // Lives only inside the lambda, so the normal cursor is back before the closing message
        // appears.
        const core::services::WaitCursor wait;
        workrows::StoredValuesBackFill::run(context().connection);
    });
    // Runs after a failure too, so that the list shows what is stored now. As a call of its own it
    // reports its own error and does not affect done.
    core::data::runShowingErrors(&context().prompt, [&] { m_rows.refresh(); });
    if (done)
        context().prompt.message(tr("Hotovo"));
}

// Fills the empty AktTeam of the listed rows with the team the worker has in the worker list
// today. Rows that already hold a team keep it, so repeating the action changes only what is still
// empty.
void TfrmEvidUdrPrac::refreshTeams()
{
    if (!isAdministrator())
        return;
    // The filter is required because it sets the range of the change; without one the loop would
    // go through the whole table. A text of blanks counts as no filter.
    if (!m_rows.isFiltered() || m_rows.filterText().trimmed().isEmpty()) {
        context().prompt.message(tr("Nastavte filtr."), core::Prompt::Icon::Information,
                                 u"VELMARIS"_s);
        return;
    }
    // Asked last, once the user is known to be an administrator and the range is set.
    if (!m_shell.gates.ServisniProcedura(u"frmEvidUdrPrac.RefreshAktTeam"_s))
        return;
    bool done = false;
    core::data::runShowingErrors(&context().prompt, [&] {
        // A second cursor under the list's filter: the list is not repainted
        // per row, and every change is one transaction.
        auto &modules = ui::forms::dataModules(context());
        // Opened on the same table as the list and given the same filter text below, so both cover
        // the same rows while the list's own position is left alone.
        core::data::TableDataset rows(context().connection, m_rows.table(),
                                      u"tblUdrzbyPracAllProc"_s);
        // The loop writes AktTeam, so the walk follows another index than the one the list uses
        // for that field.
        rows.setIndexName(u"byOC&Datum"_s);
        rows.setFilterCompiler(modules.context().filterCompiler);
        rows.setFilterText(m_rows.filterText());
        rows.setFiltered(true);
        // The worker's present team, looked up by the worker's number. It has a name of its own
        // beside the stored AktTeam, so the loop can compare the two.
        rows.addLookupField(u"AktTeamCalc"_s, core::data::FieldType::String, 5,
                            modules.get<core::modules::TDMLookUp>().fftPracovniciLU,
                            u"OsobniCislo"_s, u"AktTeam"_s);
        const core::services::WaitCursor wait;
        rows.open();
        // Covers the whole loop: a post that throws leaves before commit and before done is set,
        // so neither a part of the changes nor the closing message follows.
        core::db::SaveScope scope(context().connection);
        for (rows.first(); !rows.eof(); rows.next()) {
            const QString team = rows[u"AktTeamCalc"_s].asString();
            // A row is passed over when it has a team or when its worker has none. With worker
            // team A, an empty row gets A while a row holding B stays B.
            if (!rows[u"AktTeam"_s].asString().isEmpty() || team.isEmpty())
                continue;
            rows.edit();
            rows[u"AktTeam"_s].setValue(team);
            rows.post();
        }
        scope.commit();
        // Reached only after the commit, so the message at the end stands for stored changes.
        done = true;
    });
    m_rows.refresh();
    if (done)
        context().prompt.message(tr("Hotovo"));
}

// Returns a reference into the period bar, so it follows later changes of the period and must not
// be kept beyond the life of the window.
const workrows::WorkerPeriod &TfrmEvidUdrPrac::workerPeriod() const
{
    return m_periodBar->state();
}

// The picker is optional; callers ask here before relying on a chosen worker.
bool TfrmEvidUdrPrac::hasWorkerPicker() const
{
    return m_periodBar->picker() != nullptr;
}

// The base class handles the call first, then the period bar sets the user's own month, and the
// totals follow last so that they belong to that month. The explicit recount also serves the case
// where no new reading took place.
void TfrmEvidUdrPrac::opened(const core::ScreenCall &call)
{
    RegisterWindow::opened(call);
    m_periodBar->openOnOwnMonth();
    PrepocetFooter();
}

// Registers the report of this list with the reporting services, from the constructor and again
// before each print. Where no reporting services are present it does nothing.
void TfrmEvidUdrPrac::ensureListReport()
{
    if (reporting::ReportingServices *services = reporting::printsOf(context()))
        workrows::workerListReport(*services, m_rows, windowTitle());
}

// The report has to be there before the print asks for it. Key, columns, totals and the row test
// come from workrows, and the key is the one the constructor gave to the list outputs, so a change
// to the printed list is made there and not in this class.
void TfrmEvidUdrPrac::print()
{
    ensureListReport();
    reporting::printFilteredListForPeriod(context(), m_rows, u"Datum"_s, workrows::listPrintKey,
                                          windowTitle(), workrows::listPrintColumns(),
                                          QPageLayout::Landscape, workrows::listPrintTotals(),
                                          workrows::workRowWithin);
}

} // namespace people
