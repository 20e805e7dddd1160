/*
 * Edits the plan of tool deployments held in TDMdiag's shared dataset nxNasazPlan: the constructor
 * reads the user's rights, reopens the dataset and builds grid, menus and note tabs round it, and
 * done() closes it and takes its filters off. Pickers open other screens through the registry and
 * read the choice from a returned string list or from the current row of another shared dataset.
 * Rights decide between full editing, writing as the responsible worker only, and reading. Copying
 * and recalculating post an open edit first and refresh the rows afterwards. The last chosen day
 * is kept outside the screen.
 */
#include "machines/forms/TfrmNasazPlan.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/DataContext.h"
#include "core/data/DatasetEvents.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/requests/MachinePickerRequest.h"
#include "core/requests/ToolPickerRequest.h"
#include "core/requests/WorkerPickerRequest.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/deployment/ChangeoverTypes.h"
#include "machines/deployment/CombinationCondition.h"
#include "machines/deployment/DeploymentCopy.h"
#include "machines/deployment/DeploymentIntoPlan.h"
#include "machines/deployment/DeploymentPrintLayout.h"
#include "machines/deployment/DeploymentRowDefaults.h"
#include "machines/deployment/FreeFieldTitles.h"
#include "machines/forms/AssignmentList.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/ProgressPanel.h"
#include "shell/ServiceRunPace.h"
#include "shell/Shell.h"
#include "reporting/forms/StoredReport.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ListFilterButtons.h"
#include "ui/forms/ListLocate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/grid/GridColumn.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// The field names are the ones setUpGrid, the grid menu and the reason column's check compare
// with, so a name changed here must be changed there too. The titles are only marked for
// translation under the class's context, not translated here. Kdo and Kdy give neither title nor
// width and take the defaults of ListColumn.
std::vector<ui::kit::ListColumn> planColumns()
{
    return {
        {u"Datum"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Datum"), 10},
        {u"KodVyr"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Kód výrobku"), 15},
        {u"NazevVyrLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Název výrobku"), 25},
        {u"EvcNastroj"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Nástroj"), 15},
        {u"NazevNastrojeCalc"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Název nástroje"),
         25},
        {u"EvcStroj"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Stroj"), 15},
        {u"NazevStrojeCalc"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Název stroje"), 25},
        {u"DemNastr"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Demont. nástroj"), 15},
        {u"NazevDemNastrCalc"_s,
         QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Název demont. nástroje"), 25},
        {u"DemVyr"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Výrobek demont. nástroje"), 15},
        {u"NazevDemVyrLookUp"_s,
         QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Název výrobku demont. nástroje"), 25},
        {u"NatopitTime"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Čas natopení"), 8},
        {u"Smena"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Směna"), 6},
        {u"PorPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Poř.pohybu"), 8},
        {u"DenniPoradi"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Denní poř."), 8},
        {u"Kdo"_s},
        {u"Kdy"_s},
        {u"ZmenaKdo"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Změnil"), 10},
        {u"ZmenaKdy"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Změněno"), 16},
        {u"PredbezneTrvani"_s,
         QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Predběžné trvání nasazení"), 10},
        {u"ZodpOsoba"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Zodp.pracovník"), 8},
        {u"JmenoZodpOsobyLookUp"_s,
         QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Jméno zodp.pracovníka"), 15},
        {u"PrijmeniZodpOsobyLookUp"_s,
         QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Příjmení zodp.pracovníka"), 15},
        {u"JePlan"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "V plánu"), 6},
        {u"JeUdrzba"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Zaps.údržba"), 6},
        {u"DuvodNenasazeni"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Důvod nenasazení"),
         25},
        {u"AktKodStavNastroje"_s,
         QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Akt. stav nástroje"), 8},
        {u"AktPripojenK"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Akt. připojen k"), 15},
        {u"TypPrestavby"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Typ přestavby"), 7},
        {u"MinTypPrestavby"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Min.typ přestavby"),
         7},
        {u"JePrestavba"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Přestavba?"), 6},
        {u"ShodaVyrobku"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Shoda výrobků?"), 10},
        {u"KodVyrPred"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Kód předchozího výrobku"),
         15},
        {u"NazevVyrPredLookUp"_s,
         QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Název předchozího výrobku"), 25},
        {u"Datum12"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Datum (1-12)"), 4},
        {u"StavDleDatumu"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Stav dle datumu"), 10},
        // Offered by the layout editor; the notes show on their tabs.
        {u"KodProfsLookUp"_s,
         QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Profese zodp.pracovníka"),
         8,
         {},
         false},
        {u"Pozn"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Popis montáž"), 30, {}, false},
        {u"PoznDem"_s,
         QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Popis demontáž"),
         30,
         {},
         false},
        {u"PoznVyrCalc"_s,
         QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Popis výrobku"),
         30,
         {},
         false},
        {u"PoznVyrNastrStrCalc"_s,
         QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Popis výrobek - nástroj - stroj"),
         30,
         {},
         false},
        {u"PoznNastrCalc"_s,
         QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Popis nástroje"),
         30,
         {},
         false},
        {u"PoznNastrStrCalc"_s,
         QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Popis nástroj - stroj"),
         30,
         {},
         false},
        {u"PoznStrCalc"_s,
         QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Popis stroje"),
         30,
         {},
         false}};
}

// The note tabs: the field shown, the caption with a note and without.
struct NoteTab
{
    // Serves three ends: the field the editor is bound to, the editor's object name, and the key
    // by which buildNotes tells the writable notes from the others.
    QString field;
    // A bracketed caption shows that there is a note without opening its tab: a text in
    // PoznNastrCalc turns "Nástroj" into "[Nástroj]".
    const char *filled;
    // Like the filled caption a source text, translated by tr() each time a caption is set.
    const char *empty;
};

// The order here is the order of the tabs: updateNoteCaptions takes an entry's position as its
// tab's index, so no tab may be added before or between these. The first two entries have the same
// caption in both states, so theirs does not tell whether a note is there.
const NoteTab noteTabs[] = {
    {u"Pozn"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Popis montáž"),
     QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Popis montáž")},
    {u"PoznDem"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Popis demontáž"),
     QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Popis demontáž")},
    {u"PoznVyrCalc"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "[Výrobek]"),
     QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Výrobek")},
    {u"PoznVyrNastrStrCalc"_s,
     QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "[Výrobek - nástroj - stroj]"),
     QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Výrobek - nástroj - stroj")},
    {u"PoznNastrCalc"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "[Nástroj]"),
     QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Nástroj")},
    {u"PoznNastrStrCalc"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "[Nástroj - stroj]"),
     QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Nástroj - stroj")},
    {u"PoznStrCalc"_s, QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "[Stroj]"),
     QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Stroj")},
};

// The module is asked for at each call and given by reference, so the plan and the lists behind
// the pickers are the datasets other users of the module see, with their filters and current rows.
core::modules::TDMdiag &diagOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>();
}

// A day typed in the program's short date format (or without leading zeros).
QDate typedDay(const QString &text)
{
    // The formats are tried in turn and the first valid day wins, so the program's own format has
    // priority for a text that fits both. Text that fits neither gives a null date, which both
    // callers test before they go on.
    for (const QString &format : {core::data::programFormats().shortDate, u"d.M.yyyy"_s}) {
        const QDate day = QDate::fromString(text.trimmed(), format);
        if (day.isValid())
            return day;
    }
    return {};
}

// Lets a picker run on a row the user is already typing in: an open edit is carried on instead of
// being started a second time.
void editRow(core::data::Dataset &row)
{
    if (!row.isEditing())
        row.edit();
}

} // namespace

// The pairs at the end go from a field to an index name: Datum and DenniPoradi share
// byDenniPoradi, the index the constructor also opens the plan with, while KodVyr has byDefault.
const ui::forms::CodeListDialog::Definition TfrmNasazPlan::definition{
    "machines::TfrmNasazPlan",
    QT_TRANSLATE_NOOP("machines::TfrmNasazPlan", "Plán nasazování nástrojů"),
    u"KodVyr"_s,
    planColumns(),
    {},
    {{u"Datum"_s, u"byDenniPoradi"_s},
     {u"DenniPoradi"_s, u"byDenniPoradi"_s},
     {u"KodVyr"_s, u"byDefault"_s}},
};

// A function's static handed out by reference, so callers store the day through the return value.
// It is a null date until a day is chosen or typed, and it lasts to the end of the program run,
// which is how a reopened screen starts on the day used before.
QDate &TfrmNasazPlan::lastChosenDay()
{
    static QDate day;
    return day;
}

// The order of the steps matters: the rights come first because the dataset's read-only switch,
// the plan button and the reason column's handler depend on them, and the screen makes itself
// known to TDMdiag last, when its parts exist.
TfrmNasazPlan::TfrmNasazPlan(core::AppContext &context, const core::ScreenRegistry &screens,
                             shell::ProgressPanel *progress, QWidget *owner)
    : CodeListDialog(diagOf(context).nxNasazPlan, definition, context.prompt, owner)
    , m_context(context)
    , m_screens(screens)
    , m_progress(progress)
{
    setObjectName(name);
    setMinimumSize(886, 461);
    const auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    const core::login::RoleRights rights =
        core::login::RoleRights::load(context.connection, dm.loggedUserRole());
    // The two flags exclude each other. With both rights m_mayEdit is true and m_responsibleOnly
    // false; with PlanNasazZodpOsoba alone it is the other way round; with neither both are false
    // and the plan opens read only.
    m_mayEdit = rights.right(u"PlanNasaz"_s);
    m_responsibleOnly = !m_mayEdit && rights.right(u"PlanNasazZodpOsoba"_s);
    core::data::TableDataset &rows = plan();
    core::data::runShowingErrors(&context.prompt, [&] {
        // The shared dataset may still be open from an earlier use. Unless a row is in edit it is
        // closed here, so that the read-only switch and the index are set before open() and the
        // rows are read afresh.
        if (rows.isActive() && !rows.isEditing())
            rows.close();
        rows.setReadOnly(!m_mayEdit);
        rows.setIndexName(u"byDenniPoradi"_s);
        rows.open();
        // Starts at the end of the byDenniPoradi order instead of on the first row.
        rows.last();
    });

    setUpGrid();
    auto *bar = new QHBoxLayout;
    addFinderBar(*bar, rows);
    bar->addWidget(buildNavigation(rights.right(u"mniStroje"_s)));
    bar->addWidget(buildPrints());
    buildPlanButton();
    bar->addWidget(m_planButton);
    bar->addStretch(1);
    body()->addLayout(bar);

    buildGridMenu();
    buildNotes(rows);

    // The responsible-worker right writes the reason while its column is on.
    if (m_responsibleOnly)
        connect(grid()->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex &current) {
                    // There may be no column at the position; that counts as being outside the
                    // reason column and so turns writing off.
                    const ui::grid::GridColumn *column = grid()->columnAt(current.column());
                    reasonColumnEntered(column && column->fieldName == u"DuvodNenasazeni"_s);
                });
    // A day typed into a row is the day of the next new row too.
    m_dayTyped = rows[u"Datum"_s].onChange.attach([](core::data::Field &day) {
        // The handler captures nothing of the screen and writes only the static day. A cleared or
        // invalid date leaves the remembered day as it was.
        if (day.asDate().isValid())
            lastChosenDay() = day.asDate();
    });
    // The module holds this pointer from here until the destructor replaces it with null.
    diagOf(context).setDeploymentScreen(this);
}

void TfrmNasazPlan::setUpGrid()
{
    ui::forms::DatasetGrid *cells = grid();
    cells->setContext(ui::forms::gridContext(m_context));
    cells->setLayoutName(name, u"SMDBGrid1"_s);
    // Bars typing column by column, beside the dataset's own read-only switch, so these fields
    // stay closed in the grid also to a user who may edit the plan.
    cells->setReadOnlyFields({u"Kdo"_s, u"Kdy"_s, u"ZmenaKdo"_s, u"ZmenaKdy"_s, u"JePlan"_s,
                              u"JeUdrzba"_s, u"MinTypPrestavby"_s, u"JePrestavba"_s,
                              u"KodVyrPred"_s, u"NazevVyrPredLookUp"_s, u"Datum12"_s,
                              u"StavDleDatumu"_s});
    // One table drives both the button in the cell and what it does, so a further picker needs
    // just a line here and its method.
    const std::vector<std::pair<QString, void (TfrmNasazPlan::*)()>> pickers{
        {u"KodVyr"_s, &TfrmNasazPlan::pickProduct},
        {u"EvcNastroj"_s, &TfrmNasazPlan::pickTool},
        {u"EvcStroj"_s, &TfrmNasazPlan::pickMachine},
        {u"DemNastr"_s, &TfrmNasazPlan::pickRemovedTool},
        {u"DemVyr"_s, &TfrmNasazPlan::pickRemovedProduct},
        {u"ZodpOsoba"_s, &TfrmNasazPlan::pickResponsible}};
    // A field without a column in the grid gives a negative index and is passed over, so no button
    // is set on a wrong column.
    for (const auto &picker : pickers)
        if (const int column = cells->columns().indexOfField(picker.first); column >= 0)
            cells->columns()[column].ellipsisButton = true;
    // The lambda keeps its own copy of the table, since the local one is gone by the time a button
    // is clicked. The click brings only a position, which is turned back into a field name before
    // the method is looked up.
    connect(cells, &ui::forms::TSMDBGrid::editButtonClicked, this, [this, pickers](int position) {
        const ui::grid::GridColumn *column = grid()->columnAt(position);
        if (!column)
            return;
        for (const auto &[field, pick] : pickers)
            if (column->fieldName.compare(field, Qt::CaseInsensitive) == 0)
                (this->*pick)();
    });
}

void TfrmNasazPlan::addFinderBar(QHBoxLayout &bar, core::data::TableDataset &rows)
{
    ui::forms::DatasetGrid *cells = grid();
    m_filters = new ui::forms::ListFilterButtons(m_context, this);
    m_filters->setList(rows, cells);
    bar.addWidget(m_filters->filterButton());
    bar.addWidget(m_filters->storedButton());
    m_day = new QDateEdit(this);
    m_day->setObjectName(u"JvDateEdit1"_s);
    m_day->setCalendarPopup(true);
    // Set before dateChanged is connected, so building the screen does not run chooseDay and does
    // not filter the plan. A day remembered from earlier in the run goes before today's date from
    // the context's clock.
    m_day->setDate(lastChosenDay().isValid() ? lastChosenDay() : m_context.clock.today());
    connect(m_day, &QDateEdit::dateChanged, this, &TfrmNasazPlan::chooseDay);
    bar.addWidget(m_day);

    auto *finderField = new QLabel(tr("Kód výrobku"), this);
    finderField->setObjectName(u"FinderField"_s);
    auto *finder = new ui::forms::TDBFinderEdit(this);
    finder->setObjectName(u"DBFinderEdit"_s);
    finder->setDataSource(&rows);
    finder->setDataField(u"KodVyr"_s);
    bar.addWidget(finderField);
    bar.addWidget(finder);
    (new ui::forms::ListLocate(*finder, finderField, this))->follow(*cells);
    bar.addWidget(ui::forms::GridFindDialog::button(*cells, m_context.prompt, u"btnNajit"_s, this));
}

// The entries read the code when they are chosen, not when the menu is built, so they follow the
// plan's current row. The last argument of openCard asks for the card's plan tab.
QPushButton *TfrmNasazPlan::buildNavigation(bool enabled)
{
    auto *navigation = new QPushButton(tr("Navigace"), this);
    navigation->setObjectName(u"btnNavigace"_s);
    auto *navigationMenu = new QMenu(navigation);
    navigationMenu->addAction(tr("do karty stroje"), this,
                              [this] { openCard(plan()[u"EvcStroj"_s].asString(), false); });
    navigationMenu->addAction(tr("do karty nástroje"), this,
                              [this] { openCard(plan()[u"EvcNastroj"_s].asString(), false); });
    navigationMenu->addAction(tr("do karty nástroje - plán"), this,
                              [this] { openCard(plan()[u"EvcNastroj"_s].asString(), true); });
    navigationMenu->addAction(tr("do karty demontovaného  nástroje"), this,
                              [this] { openCard(plan()[u"DemNastr"_s].asString(), false); });
    navigationMenu->addAction(tr("do karty demontovaného  nástroje - plán"), this,
                              [this] { openCard(plan()[u"DemNastr"_s].asString(), true); });
    navigation->setMenu(navigationMenu);
    navigation->setEnabled(enabled);
    return navigation;
}

QPushButton *TfrmNasazPlan::buildPrints()
{
    auto *prints = new QPushButton(tr("Tisky"), this);
    prints->setObjectName(u"btnTisky"_s);
    auto *printsMenu = new QMenu(prints);
    printsMenu->addAction(tr("Plán nasazování nástrojů"), this, &TfrmNasazPlan::printPlan);
    printsMenu->addAction(tr("Editace vlastní šablony"), this, [this] {
        if (reporting::StoredReport *report = storedReport())
            report->editTemplate();
    });
    printsMenu->addAction(tr("Nastavit zpět původní šablonu"), this, [this] {
        if (reporting::StoredReport *report = storedReport())
            report->resetTemplate();
    });
    prints->setMenu(printsMenu);
    // storedReport depends on the same printsOf, so the button is off when there are no reporting
    // services to print with. The entries test the report for null all the same.
    prints->setEnabled(reporting::printsOf(m_context) != nullptr);
    return prints;
}

void TfrmNasazPlan::buildPlanButton()
{
    m_planButton = new QPushButton(tr("Plán údržeb"), this);
    m_planButton->setObjectName(u"btnPlanUdrzeb"_s);
    m_planMenu = new QMenu(m_planButton);
    m_planMenu->addAction(tr("vložit do plánu"), this, &TfrmNasazPlan::putIntoPlan);
    m_planMenu->addAction(tr("odstranit z plánu"), this, &TfrmNasazPlan::removeFromPlan);
    m_planMenu->addAction(tr("Zapsat údržbu"), this, &TfrmNasazPlan::writeMaintenance);
    m_planButton->setMenu(m_planMenu);
    // Only the full editing right opens this menu; the responsible-worker right does not. The flag
    // is read once, while the screen is being built.
    m_planButton->setEnabled(m_mayEdit);
}

void TfrmNasazPlan::buildGridMenu()
{
    // The entries join the grid's own popup menu, so those it already has stay above the
    // separator.
    m_gridMenu = grid()->popupMenu();
    m_gridMenu->addSeparator();
    QAction *fromAll = m_gridMenu->addAction(tr("Číselník nástroje"), this,
                                             &TfrmNasazPlan::pickRemovedToolFromAll);
    m_gridMenu->addAction(tr("Kopírovat do jiného dne"), this, &TfrmNasazPlan::copyToAnotherDay);
    m_gridMenu->addAction(tr("Naplnit MinTypPrestavby"), this, &TfrmNasazPlan::fillChangeoverTypes);
    // The menu is built once but the current column changes, so the entry is shown or hidden each
    // time the menu is about to open: it is there just on the removed tool's column, whose field
    // it fills.
    connect(m_gridMenu, &QMenu::aboutToShow, this, [this, fromAll] {
        const ui::grid::GridColumn *column = grid()->columnAt(grid()->currentIndex().column());
        fromAll->setVisible(column && column->fieldName == u"DemNastr"_s);
    });
}

void TfrmNasazPlan::buildNotes(core::data::TableDataset &rows)
{
    m_notes = new QTabWidget(this);
    m_notes->setObjectName(u"PageControl1"_s);
    for (const NoteTab &tab : noteTabs) {
        // Each editor is bound to a field of the plan dataset itself, so a note typed here belongs
        // to the same open edit as the cells of the grid.
        auto *note = new ui::forms::FieldEditor(rows.field(tab.field), m_context.prompt, m_notes);
        note->setObjectName(tab.field);
        // The assembly and disassembly notes can be typed in; the other editors only show their
        // text.
        if (tab.field != u"Pozn"_s && tab.field != u"PoznDem"_s)
            note->setEnabled(false);
        m_notes->addTab(note, tr(tab.empty));
    }
    m_notes->setMaximumHeight(130);
    body()->addWidget(m_notes);
    // Captions follow a move to another row and a post, not the typing itself, so a new note
    // counts once its row is posted. The direct call below sets them for the row that was already
    // current before the signals were connected.
    connect(&rows, &core::data::Dataset::currentChanged, this, &TfrmNasazPlan::updateNoteCaptions);
    connect(&rows, &core::data::Dataset::posted, this, &TfrmNasazPlan::updateNoteCaptions);
    updateNoteCaptions();
}

TfrmNasazPlan::~TfrmNasazPlan()
{
    // Takes back the pointer handed over at the end of the constructor, so the module is not left
    // with the address of a destroyed screen. The module is reached through the context, which
    // must therefore outlive the screen.
    diagOf(m_context).setDeploymentScreen(nullptr);
}

core::data::TableDataset &TfrmNasazPlan::plan() const
{
    return diagOf(m_context).nxNasazPlan;
}

// The guard of the commands that need a current row. A row being edited counts even when the
// dataset reports itself empty, as with the first row inserted into an empty plan.
bool TfrmNasazPlan::hasRow() const
{
    return plan().isActive() && (!plan().isEmpty() || plan().isEditing());
}

void TfrmNasazPlan::changeEvent(QEvent *event)
{
    // Activation changes come both when the window gains and when it loses the focus, so the
    // refresh below asks for the active window. It is left out while a row is in edit, so that a
    // half-typed row is not reread under the user.
    CodeListDialog::changeEvent(event);
    // Changes other screens made meanwhile show.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && plan().isActive()
        && !plan().isEditing())
        core::data::runShowingErrors(&m_context.prompt, [this] { plan().refresh(); });
}

void TfrmNasazPlan::done(int result)
{
    core::data::runShowingErrors(&m_context.prompt, [this, result] {
        core::data::TableDataset &rows = plan();
        // Accepting writes the open edit, and any other result drops it. After a post that went
        // through the row is no longer in edit, so the cancel that follows has nothing to do.
        if (result == QDialog::Accepted && rows.isEditing())
            rows.post();
        if (rows.isEditing())
            rows.cancel();
        // The dataset belongs to the module and outlives the dialog, so what the screen set on it
        // is undone for its next user: the condition from narrowTo, the day filter from chooseDay
        // and, after closing, the read-only switch.
        rows.setRequiredCondition(nullptr);
        rows.setFiltered(false);
        rows.setFilterText({});
        rows.close();
        rows.setReadOnly(false);
    });
    // The base ends the dialog last, when the dataset has been dealt with.
    CodeListDialog::done(result);
}

// Works on a screen already built, whose constructor has opened the plan. The codes go into a
// condition object and not into the filter text, so chooseDay can set its day beside them without
// overwriting them; done() clears both.
void TfrmNasazPlan::narrowTo(const QString &product, const QString &tool, const QString &machine)
{
    core::data::TableDataset &rows = plan();
    rows.setRequiredCondition(std::make_shared<deployment::CombinationCondition>(
        m_context.connection.dialect(),
        deployment::CombinationCondition::Codes{
            {u"KodVyr"_s, product}, {u"EvcNastroj"_s, tool}, {u"EvcStroj"_s, machine}}));
    rows.setFiltered(true);
    rows.refresh();
    // The narrowed rows are read anew, so the cursor is put on the last one again, as after
    // opening.
    rows.last();
}

void TfrmNasazPlan::chooseDay(QDate day)
{
    if (!day.isValid())
        return;
    // Stored before the dataset is touched, so the day is remembered even when posting the open
    // edit fails.
    lastChosenDay() = day;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &rows = plan();
        // An open edit is written before the filter changes which rows are shown.
        if (rows.isEditing())
            rows.post();
        // The new text replaces the filter text instead of extending it, so two days chosen one
        // after the other leave only the second in force.
        rows.setFilterText(u"[Datum] = '"_s + core::data::formatDate(day) + u'\'');
        rows.setFiltered(true);
        // Stands on the top row of the filtered list, in the model's second column.
        grid()->setCurrentIndex(grid()->model()->index(0, 1));
    });
}

void TfrmNasazPlan::setWritable(bool writable)
{
    // The plan stays on its row: only its read-only switch turns.
    core::data::TableDataset &rows = plan();
    // The open edit is posted while the old state of the switch still holds; leaving the reason
    // column thus saves the reason just typed before the plan is closed to writing.
    if (rows.isEditing())
        rows.post();
    rows.setReadOnly(!writable);
}

// Runs work that writes to the plan for a user who otherwise only reads it: the dataset is opened
// for writing, the work done, its edit posted and the dataset closed to writing again.
void TfrmNasazPlan::asResponsible(const std::function<void()> &work)
{
    core::data::TableDataset &rows = plan();
    // Without the special right as the only one, the work runs straight away and nothing is posted
    // here, so an edit it begins stays open for the user to finish.
    if (!m_responsibleOnly) {
        work();
        return;
    }
    setWritable(true);
    // Read only again after the work, also when it failed.
    const auto readOnlyAgain = qScopeGuard([&] {
        // Only an edit that was not posted is still open at this point, because the work or the
        // post threw. It is dropped before the switch turns back, so no half-written row stays in
        // a read-only plan.
        if (rows.isEditing())
            rows.cancel();
        rows.setReadOnly(true);
    });
    work();
    // Must come while the guard is still waiting: the guard cancels whatever is in edit when the
    // method is left.
    if (rows.isEditing())
        rows.post();
}

void TfrmNasazPlan::reasonColumnEntered(bool entered)
{
    // Only a step into or out of the column counts. Coming from the machine column, entered is
    // true against m_inReason false and the plan opens for writing; moving down within the column
    // gives true against true and does nothing; the step out gives false against true and closes
    // it.
    if (entered == m_inReason || !hasRow())
        return;
    m_inReason = entered;
    core::data::runShowingErrors(&m_context.prompt, [&] { setWritable(entered); });
}

void TfrmNasazPlan::updateNoteCaptions()
{
    const core::data::TableDataset &rows = plan();
    // The loop index stands for both the entry and its tab, which holds because buildNotes added
    // the tabs from the same array in the same order.
    for (int i = 0; i < int(std::size(noteTabs)); ++i) {
        // The dataset is asked whether it is open and has a row before the field is read, so a
        // closed or empty plan simply gives the captions for no note.
        const bool filled =
            rows.isActive() && !rows.isEmpty() && !rows[noteTabs[i].field].asString().isEmpty();
        m_notes->setTabText(i, tr(filled ? noteTabs[i].filled : noteTabs[i].empty));
    }
}

void TfrmNasazPlan::copyToAnotherDay()
{
    if (!hasRow())
        return;
    core::data::TableDataset &rows = plan();
    // The proposal is worked out from the current row's day, not from the day in the finder bar,
    // which may be another one.
    const QString proposed =
        core::data::formatDate(deployment::DeploymentCopy::proposedDay(rows[u"Datum"_s].asDate()));
    const std::optional<QString> answer =
        m_context.prompt.input(tr("Zadejte datum"), tr("Nové datum : "), proposed);
    // No value means the question was cancelled, which ends quietly. An empty answer is a value
    // and goes on to the date check, which refuses it with a message.
    if (!answer)
        return;
    const QDate day = typedDay(*answer);
    if (!day.isValid()) {
        m_context.prompt.error(tr("'%1' není platné datum").arg(*answer));
        return;
    }
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The copy is handed the dataset and also works through the connection, so the row is
        // posted first to be copied as the user sees it.
        if (rows.isEditing())
            rows.post();
        const auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
        deployment::DeploymentCopy(m_context.connection)
            .copy(rows, day, dm.loggedUserName(), m_context.clock.now());
        // Rereads the plan so that rows written through the connection can show.
        rows.refresh();
    });
}

void TfrmNasazPlan::fillChangeoverTypes()
{
    // The recalculation below is given only the connection and the starting day, so values still
    // in an open edit have to be posted before it.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        if (plan().isEditing())
            plan().post();
    });
    // The path is the form's name, the login name and DatumOdPrepocet joined by slashes, so two
    // users of one computer each get their own last starting day proposed.
    QSettings &settings = m_context.registry;
    // Kept per user, beside the form's place.
    const QString key = name + u'/'
        + ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserName()
        + u"/DatumOdPrepocet"_s;
    const std::optional<QString> answer = m_context.prompt.input(
        tr("Zadejte"), tr("Datum začátku přepočtu: "), settings.value(key).toString());
    if (!answer)
        return;
    const QDate from = typedDay(*answer);
    if (!from.isValid()) {
        m_context.prompt.error(tr("Nesprávný formát datumu!"));
        return;
    }
    // Stored only after the day proved valid, and as the text was typed, so a mistyped day is not
    // proposed next time and the user's own way of writing it comes back.
    settings.setValue(key, *answer);
    // Made after the question and the checks, so the wait cursor does not cover the dialogs. It
    // lasts until the method ends, the refresh included.
    const core::services::WaitCursor wait;
    // The recalculation has no stop: the strip's pace lets the events through.
    std::optional<shell::ServiceRunPace> pace;
    // Without a progress panel pace stays empty and the callback does nothing, so the
    // recalculation runs just the same. The callback refers to this local, which outlives the
    // call.
    if (m_progress)
        pace.emplace(*m_progress);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        deployment::ChangeoverTypes(m_context.connection).recalculate(from, [&pace](int percent) {
            if (pace)
                (*pace)(percent);
        });
    });
    // A call of its own and not the last step of the recalculation's lambda, where an exception
    // would skip it.
    core::data::runShowingErrors(&m_context.prompt, [this] { plan().refresh(); });
}

// Builds the report on first use and keeps it for printing and for both template commands. Without
// reporting services it gives null and tries again at the next call, so each caller has to test
// the result.
reporting::StoredReport *TfrmNasazPlan::storedReport()
{
    if (!m_report)
        if (reporting::ReportingServices *services = reporting::printsOf(m_context))
            m_report = std::make_unique<reporting::StoredReport>(
                *services, deployment::DeploymentPrintLayout::key,
                &deployment::DeploymentPrintLayout::builtIn);
    return m_report.get();
}

void TfrmNasazPlan::printPlan()
{
    reporting::StoredReport *report = storedReport();
    if (!report)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &rows = plan();
        // Posted first, so the print shows the values the user has just typed.
        if (rows.isEditing())
            rows.post();
        // Beside the rows a layout may print the settings and the current
        // row's product-tool-machine row with the free fields' titles.
        core::data::TableDataset &settings =
            ui::forms::dataModules(m_context).get<core::modules::TDM>().fftParam;
        // The settings dataset belongs to TDM; it is opened if need be and left open, since other
        // users share it.
        if (!settings.isActive())
            settings.open();
        const core::data::DataContext &data = ui::forms::dataModules(m_context).context();
        // A dataset of this method's own over the same table, so its condition leaves the shared
        // list nxVyrNastrojStr, which the pickers read, alone.
        core::data::TableDataset triple(m_context.connection, data.table(u"VyrNastrojStr"_s),
                                        u"tblVyrNastrojStrTisk"_s);
        const QHash<QString, QString> titles =
            deployment::FreeFieldTitles::read(m_context.connection);
        // The calculated fields are added before the dataset is opened. Each free field gets a
        // companion with the suffix Nazev, so a field called Volne1 would have its title in
        // Volne1Nazev.
        for (const QString &field : deployment::FreeFieldTitles::fields())
            triple.addCalculatedField(field + u"Nazev"_s, core::data::FieldType::String, 20);
        // The titles are read once, before opening, and only looked up for each row. A free field
        // without a title gives an empty string. The handler refers to a local of this lambda,
        // which the dataset does not outlive.
        triple.events.onCalcFields += [&titles](core::data::Dataset &row) {
            for (const QString &field : deployment::FreeFieldTitles::fields())
                row[field + u"Nazev"_s] = titles.value(field);
        };
        // The print takes just the combination of the plan row current at this moment. An empty
        // plan has no row to read from, so three empty codes are passed instead.
        triple.setRequiredCondition(std::make_shared<deployment::CombinationCondition>(
            m_context.connection.dialect(),
            deployment::CombinationCondition::Codes{
                {u"KodVyr"_s, rows.isEmpty() ? QString() : rows[u"KodVyr"_s].asString()},
                {u"EvcNastroj"_s, rows.isEmpty() ? QString() : rows[u"EvcNastroj"_s].asString()},
                {u"EvcStroj"_s, rows.isEmpty() ? QString() : rows[u"EvcStroj"_s].asString()}}));
        triple.setFiltered(true);
        triple.open();
        // Both adapters are declared before the guard below, and locals go in reverse order: the
        // report lets go of them first, then they are destroyed. Declared after it, they would be
        // gone while the kept report still pointed to them.
        reporting::DatasetReportData tripleRows(triple);
        reporting::DatasetReportData settingsRow(settings);
        reporting::Report &layout = report->report();
        layout.setSource(u"VyrNastrojStr"_s, &tripleRows);
        layout.setSource(u"Param"_s, &settingsRow);
        // The report is kept between prints while the sources are locals here, so they are taken
        // out again, also when printing throws.
        const auto putBack = qScopeGuard([&layout] {
            layout.setSource(u"VyrNastrojStr"_s, nullptr);
            layout.setSource(u"Param"_s, nullptr);
        });
        report->print(rows);
    });
}

// The helper is made for this one call and given the data modules and the prompt, so it can ask or
// tell the user itself. It works on the plan's current row, which is why an empty plan stops
// before it.
void TfrmNasazPlan::putIntoPlan()
{
    if (!hasRow())
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        deployment::DeploymentIntoPlan(ui::forms::dataModules(m_context), m_context.prompt)
            .putIntoPlan(plan());
    });
}

// The counterpart of putIntoPlan, with the same guard and the same kind of short-lived helper.
void TfrmNasazPlan::removeFromPlan()
{
    if (!hasRow())
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        deployment::DeploymentIntoPlan(ui::forms::dataModules(m_context), m_context.prompt)
            .removeFromPlan(plan());
    });
}

// Leads from a deployment to the write-off of its maintenance: the machine register is first
// brought to the tool's card on the plan tab, and only when it stands there is the write-off
// opened.
void TfrmNasazPlan::writeMaintenance()
{
    if (!hasRow())
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::TableDataset &rows = plan();
        if (rows.isEditing())
            rows.post();
        // Only a row already put into the maintenance plan has an item to write off. Without the
        // machine register there is nowhere to go, and both cases end without a message.
        if (!rows[u"JePlan"_s].asBool() || !m_screens.contains(machineRegisterName))
            return;
        const QString tool = rows[u"EvcNastroj"_s].asString();
        core::Jump jump{.key = tool, .tab = MachineTabs::Plan};
        m_screens.jump(machineRegisterName, jump);
        // The call fills in reached on the jump it was given. A miss is first put down to a filter
        // on the register, so the user is asked before that filter is dropped.
        if (!jump.reached) {
            if (!m_context.prompt.confirm(
                    tr("Na strojích je aplikován filtr. Tento stroj je mimo filtr.") + u"\n\r"_s
                    + tr("Nelze zapsat! Chcete zrušit filtr na strojích?")))
                return;
            // A fresh jump with the same key, this time allowed to drop the filter. If the tool is
            // still not reached, a filter cannot be the reason, hence the message about rights.
            core::Jump again{.key = tool, .tab = MachineTabs::Plan, .dropFilter = true};
            m_screens.jump(machineRegisterName, again);
            if (!again.reached) {
                m_context.prompt.warning(tr("Nemáte právo na stroj!") + u"\n\r"_s
                                         + tr("Nelze zapsat!"));
                return;
            }
        }
        // The register's write-off of the plan item: machine, kind, number.
        if (m_screens.contains(machinePlanWriteOffName))
            m_screens.open(machinePlanWriteOffName,
                           QStringList{tool, rows[u"IDprof"_s].asString(),
                                       QString::number(rows[u"ProfPC"_s].asInt()), QString()}
                               .join(u'\t'));
    });
}

// Tools are looked up in the machine register as well, so one method serves both kinds of card.
// Unless the plan is asked for, no tab is set on the jump and the choice is left to the register.
void TfrmNasazPlan::openCard(const QString &machine, bool planTab)
{
    if (!m_screens.contains(machineRegisterName))
        return;
    core::Jump jump{.key = machine};
    if (planTab)
        jump.tab = MachineTabs::Plan;
    m_screens.jump(machineRegisterName, jump);
}

// The row goes into edit before the list opens, so it stays in edit when the user cancels there.
// The choice is read from the current row of the shared nxVyrobky, and the product brings its
// changeover type with it.
void TfrmNasazPlan::pickProduct()
{
    if (!hasRow())
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::TableDataset &rows = plan();
        editRow(rows);
        if (!m_screens.open(u"TfrmVyrobky"_s, rows[u"KodVyr"_s].asString()))
            return;
        const core::data::TableDataset &products = diagOf(m_context).nxVyrobky;
        rows[u"KodVyr"_s] = products[u"KodVyr"_s].value();
        rows[u"TypPrestavby"_s] = deployment::DeploymentRowDefaults::changeoverType(
            products[u"TypPrestavby"_s].asString());
    });
}

// Offers the assignments of the row's product, standing on the present tool. An assignment names a
// machine as well, so both codes are written together.
void TfrmNasazPlan::pickTool()
{
    if (!hasRow())
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::TableDataset &rows = plan();
        editRow(rows);
        AssignmentList::Request request{{{u"KodVyr"_s, rows[u"KodVyr"_s].asString()}},
                                        u"EvcNastroj"_s,
                                        rows[u"EvcNastroj"_s].asString()};
        if (!m_screens.open(u"TfrmVyrNastrojStr"_s, request.toArgument()))
            return;
        const core::data::TableDataset &triple = diagOf(m_context).nxVyrNastrojStr;
        rows[u"EvcNastroj"_s] = triple[u"EvcNastroj"_s].value();
        rows[u"EvcStroj"_s] = triple[u"EvcStroj"_s].value();
        // Called after the machine is in the row, because the filling it starts works from the row
        // itself.
        takeCombination(triple, true);
    });
}

// Works in two directions. With only a machine in the row, the assignments of that machine are
// offered and supply the missing product and tool; as soon as a product or tool is there, the
// machine is picked among those of the tool.
void TfrmNasazPlan::pickMachine()
{
    if (!hasRow())
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::TableDataset &rows = plan();
        editRow(rows);
        const QString machine = rows[u"EvcStroj"_s].asString();
        if (!machine.isEmpty() && rows[u"KodVyr"_s].asString().isEmpty()
            && rows[u"EvcNastroj"_s].asString().isEmpty()) {
            AssignmentList::Request request{{{u"EvcStroj"_s, machine}}, u"EvcStroj"_s, machine};
            if (!m_screens.open(u"TfrmVyrNastrojStr"_s, request.toArgument()))
                return;
            const core::data::TableDataset &triple = diagOf(m_context).nxVyrNastrojStr;
            rows[u"KodVyr"_s] = triple[u"KodVyr"_s].value();
            rows[u"EvcNastroj"_s] = triple[u"EvcNastroj"_s].value();
            // The machine was in the row before and has not changed, so only the duration is taken
            // over and the filling that follows a new machine is left out.
            takeCombination(triple, false);
            return;
        }
        AssignmentList::Request request{
            {{u"EvcNastroj"_s, rows[u"EvcNastroj"_s].asString()}}, u"EvcStroj"_s, machine};
        if (!m_screens.open(u"TfrmNastrStroj"_s, request.toArgument()))
            return;
        const core::data::TableDataset &pair = diagOf(m_context).nxNastrStroj;
        rows[u"EvcStroj"_s] = pair[u"EvcStroj"_s].value();
        takeCombination(pair, true);
    });
}

// Takes the average duration of the chosen assignment, with the present value passed along so that
// DeploymentRowDefaults can weigh one against the other. The chosen dataset must have the field
// PrumTrvaniNasaz, and the plan row must be in edit.
void TfrmNasazPlan::takeCombination(const core::data::Dataset &chosen, bool machineKnown)
{
    core::data::TableDataset &rows = plan();
    rows[u"PredbezneTrvani"_s] = deployment::DeploymentRowDefaults::duration(
        chosen[u"PrumTrvaniNasaz"_s].asFloat(), rows[u"PredbezneTrvani"_s].value());
    if (!machineKnown)
        return;
    const core::services::WaitCursor wait;
    deployment::DeploymentRowDefaults(m_context.connection).fillAfterMachine(rows);
}

// Gives an empty string when the picker is not registered or the user cancels, so callers have a
// single test for no choice and must not write the result unchecked.
QString TfrmNasazPlan::machineChosen(const QString &caption, const QString &condition,
                                     const QString &position)
{
    if (!m_screens.contains(core::requests::machinePickerName))
        return {};
    core::requests::MachinePickerRequest request;
    request.caption = caption;
    request.condition = condition;
    request.position = position;
    QStringList chosen;
    if (!m_screens.open(core::requests::machinePickerName, request.toArgument(), &chosen))
        return {};
    return core::requests::MachinePickerAnswer::fromList(chosen).current;
}

// A removed tool is looked for first among those attached to the row's machine, so without a
// machine there is nothing to ask. When none is attached, the user is told and chooses from the
// register's tools instead.
void TfrmNasazPlan::pickRemovedTool()
{
    if (!hasRow() || plan()[u"EvcStroj"_s].asString().isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::TableDataset &rows = plan();
        editRow(rows);
        const QString machine = rows[u"EvcStroj"_s].asString();
        QString tool;
        if (!deployment::DeploymentRowDefaults(m_context.connection)
                 .attachedTools(machine)
                 .isEmpty()) {
            QStringList chosen;
            if (m_screens.open(u"TfrmPripojNastroje"_s,
                               core::requests::ToolPickerRequest{machine}.toArgument(), &chosen))
                tool = core::requests::ToolPickerRequest::Answer::fromList(chosen).number;
        } else {
            m_context.prompt.message(tr("Žádné připojené nástroje."));
            tool = machineChosen(tr("Výběr nástroje"), u"JeNastroj = true"_s,
                                 rows[u"DemNastr"_s].asString());
        }
        // Cancelling either picker leaves tool empty, and the row keeps the removed tool it had.
        if (!tool.isEmpty())
            rows[u"DemNastr"_s] = tool;
    });
}

// The way past the attached tools: it needs no machine in the row. The edit begins only after a
// tool was chosen, so a cancelled choice does not put the row into edit.
void TfrmNasazPlan::pickRemovedToolFromAll()
{
    if (!hasRow())
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::TableDataset &rows = plan();
        const QString tool = machineChosen(tr("Výběr nástroje"), u"JeNastroj = true"_s,
                                           rows[u"DemNastr"_s].asString());
        if (tool.isEmpty())
            return;
        editRow(rows);
        rows[u"DemNastr"_s] = tool;
    });
}

// Uses the same product list as pickProduct, but takes the code alone: the changeover type belongs
// to the product being mounted and stays as it is.
void TfrmNasazPlan::pickRemovedProduct()
{
    if (!hasRow())
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::TableDataset &rows = plan();
        editRow(rows);
        if (m_screens.open(u"TfrmVyrobky"_s, rows[u"DemVyr"_s].asString()))
            rows[u"DemVyr"_s] = diagOf(m_context).nxVyrobky[u"KodVyr"_s].value();
    });
}

void TfrmNasazPlan::pickResponsible()
{
    if (!hasRow() || !m_screens.contains(u"TfrmCisPrac"_s))
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        // The whole choice runs inside asResponsible, so a user with only the responsible-worker
        // right can store it, and the row is posted as soon as the picker is done.
        asResponsible([this] {
            core::data::TableDataset &rows = plan();
            editRow(rows);
            core::requests::WorkerPickerRequest request;
            request.standOn = true;
            request.position = rows[u"ZodpOsoba"_s].asString();
            core::data::TableDataset &param =
                ui::forms::dataModules(m_context).get<core::modules::TDM>().fftParam;
            // The query is bound to one IDprof, so the order by KodProfs decides: of the
            // professions E1 and M2 the first, E1, is taken. No row gives an empty text, and the
            // workers are then offered unfiltered.
            const QString profession =
                m_context.connection
                    .scalar(u"SELECT KodProfs FROM StupneUdrzbyProfs WHERE IDprof = ? "
                            "ORDER BY IDprof, KodProfs LIMIT 1"_s,
                            {param[u"NasazPlanDruhUdr"_s].asString()})
                    .toString();
            if (!profession.isEmpty()) {
                request.filter = core::requests::WorkerPickerRequest::Filter::User;
                // The code becomes part of a filter text, so a quote in it is doubled: A'B is
                // written as A''B and does not end the literal early. Inactive workers are left
                // out only together with this profession filter.
                request.text = u"(KodProfs='"_s + QString(profession).replace(u'\'', u"''"_s)
                    + u"') AND (JeNeaktivni=False)"_s;
            }
            QStringList chosen;
            if (m_screens.open(u"TfrmCisPrac"_s, request.toArgument(), &chosen)
                && !chosen.isEmpty())
                rows[u"ZodpOsoba"_s] = chosen.first().toInt();
        });
    });
}

// The factory runs later, when the screen is called for, and keeps references to the shell and the
// context, so both must live as long as the registry may use it.
void registerDeploymentScreens(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    screens.add({TfrmNasazPlan::name,
                 core::ScreenKind::Dialog,
                 u"Plnnasazovnnstroj1"_s,
                 [&context, &shell](const core::ScreenCall &call) -> QWidget * {
                     auto *plan =
                         new TfrmNasazPlan(context, shell.screens, &shell.progress, call.owner);
                     plan->setOpenedFromMenu(true);
                     // Without an argument the whole plan is shown. With one, the codes for
                     // product, tool and machine are picked out by field name in whatever order
                     // they come; other fields are passed over, and a missing code stays empty.
                     if (!call.argument.isEmpty()) {
                         const AssignmentList::Request request =
                             AssignmentList::Request::fromArgument(call.argument);
                         QString product, tool, machine;
                         for (const auto &[field, code] : request.codes) {
                             if (field == u"KodVyr"_s)
                                 product = code;
                             else if (field == u"EvcNastroj"_s)
                                 tool = code;
                             else if (field == u"EvcStroj"_s)
                                 machine = code;
                         }
                         // Narrowed after the constructor has finished, because it is the
                         // constructor that opens the dataset narrowTo refreshes.
                         core::data::runShowingErrors(
                             &context.prompt, [&] { plan->narrowTo(product, tool, machine); });
                     }
                     return plan;
                 },
                 {}});
    registerAssignmentLists(screens, context);
}

} // namespace machines
