/*
 * Runs the window over the archive of performed maintenance, a list page and a detail page that
 * both work on the shared dataset fftUdrzbyA. The constructor lends that dataset to the shell's
 * filters and to the print dialog, and the destructor takes both loans back. The window is kept
 * when closed, so opened() and showEvent() redo at a showing what may have changed since: the
 * machine card's base condition, the filter, the layout, hidden costs and the EWO tab. The detail
 * is built on its first showing, and detailPageChanged() then opens the invoice, breakdown sheet
 * or task rows when their tab appears and closes them when it is left. Button presses and tab
 * changes first push half-typed grid cells into their records through resetDetailGrids().
 */
#include "maintenance/forms/TfrmUdrzbyA.h"

#include "core/app/AppContext.h"
#include "core/app/MaterialPick.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/FilterExpression.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMarchiv.h"
#include "core/modules/TDMdiag.h"
#include "core/requests/InvoicePickerRequest.h"
#include "costs/invoices/InvoiceData.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "maintenance/archive/ArchiveDeclaration.h"
#include "maintenance/archive/ArchiveEdits.h"
#include "maintenance/archive/ArchiveInvoiceLines.h"
#include "maintenance/archive/ArchivePrintRoutes.h"
#include "machines/forms/ReportPicker.h"
#include "maintenance/forms/ArchiveMainTab.h"
#include "maintenance/forms/ArchiveWorkTab.h"
#include "maintenance/forms/ModulePicker.h"
#include "maintenance/forms/RecordEditorHooks.h"
#include "maintenance/forms/RecordJumps.h"
#include "maintenance/forms/RegisterListOutputs.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/FilterCaptions.h"
#include "reporting/reports/ParamTisk.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/VisibilityDesignerMenu.h"
#include "ui/forms/ScreenDesigner.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/CodeListBehaviour.h"
#include "ui/kit/ListColumn.h"
#include "ui/kit/RegisterFilter.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

using Tabs = archive::ArchiveTabs;

// The tables below hold untranslated captions, because they are filled before any window exists.
// Grids and forms get this context and look the captions up when they are built. It names the same
// context as the class, whose tr() serves the breakdown sheet's page captions.
constexpr const char *trContext = "maintenance::TfrmUdrzbyA";

// The datasets belong to the shared data module, not to the window. A filter, an open state or a
// current row changed through this reference is therefore seen by other users of the module too.
core::modules::TDMarchiv &archiveOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMarchiv>();
}

// The same three datasets serve twice in the constructor: as the declaration's detail rows and,
// through closeAsked(), as rows asked about on closing.
std::vector<core::data::Dataset *> detailRows(core::AppContext &context)
{
    core::modules::TDMarchiv &archive = archiveOf(context);
    return {&archive.fftUdrzbyProfsA, &archive.fftUdrzbyPracA, &archive.fftUdrzbyMatA};
}

// A task's typed value waits for its save as the detail rows do.
std::vector<core::data::Dataset *> closeAsked(core::AppContext &context)
{
    // Three detail datasets plus the tasks make four. The invoice lines cannot join them, since
    // their dataset is made only in buildInvoicePage(), after this list was handed over; reject()
    // settles them instead.
    std::vector<core::data::Dataset *> rows = detailRows(context);
    rows.push_back(&archiveOf(context).nxUkonyUdrzbyA);
    return rows;
}

// The order here is the grid's column order. detailGrid() skips an entry whose field the dataset
// lacks, so code that sets a column up afterwards must look it up by field name and allow for its
// absence. KodMat stands first, which is why resetDetailGrids() goes to column 1 in this grid.
const ui::kit::ListColumn materialColumns[] = {
    {u"KodMat"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Kód materiálu"), 14},
    {u"NazevMatLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Název"), 30},
    {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Množství"), 10},
    {u"CenaMJ"_s, nullptr, 10},
    {u"CenaMatLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Katalog.cena"), 10},
    {u"KodModul"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Modul"), 12},
    {u"NazevModul"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Název modulu"), 25},
    {u"JeKritickyLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Kritický díl"), 0},
};

// buildInvoicePage() makes all of these read-only except Castka, so the amount is the one cell
// typed here. The invoice number changes through its picker.
const ui::kit::ListColumn invoiceColumns[] = {
    {u"ICF"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Int.č.faktury"), 15},
    {u"Castka"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Částka"), 12},
    {u"IDstroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Stroj"), 12},
    {u"IDprof"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Druh"), 20},
    {u"ProfPC"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "PC"), 6},
};

// A task keeps its value in one of the h fields, chosen by the row's Format; buildTasksPage()
// paints that cell yellow. detailPageChanged() leaves just hNum and hDate open to typing.
const ui::kit::ListColumn taskColumns[] = {
    {u"KodUkon"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Kód úkonu"), 8},
    {u"NazevUkon"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Úkon"), 30},
    {u"Format"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Formát"), 8},
    {u"hNum"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Číslo"), 10},
    {u"hBool"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Ano/Ne"), 0},
    {u"hDate"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Datum"), 12},
    {u"hStr40"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Text"), 30},
    {u"PorHlas"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Hlášení"), 8},
    {u"Datum"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Zapsáno"), 12},
};

// The breakdown sheet's pages: what they show, the editable fields last.
struct SheetPage
{
    // Marked for translation in sheetPages() and translated by tr() in buildEwoPage().
    const char *caption;
    std::vector<ui::forms::FieldForm::Entry> fields;
    // Set when the page repeats facts to be read and not edited; buildEwoPage() then disables its
    // editors one by one.
    bool shownOnly;
};

// Puts 1 to count in place of %1 and gives the entries no caption of their own. For example
// "TypHlPric%1A" with 6 gives TypHlPric1A to TypHlPric6A. A count of zero gives an empty list.
std::vector<ui::forms::FieldForm::Entry> numbered(const QString &pattern, int count)
{
    std::vector<ui::forms::FieldForm::Entry> entries;
    for (int i = 1; i <= count; ++i)
        entries.push_back({pattern.arg(i), nullptr});
    return entries;
}

// The order of the returned pages is the order of the sheet's tabs, and the order of the entries
// is that of the editors. Fields named here may be missing from the dataset, as buildEwoPage()
// drops those it cannot find.
std::vector<SheetPage> sheetPages()
{
    // Groups are appended whole, not interleaved: List1 to List7 come first, then OK1 to OK7, 14
    // entries in all.
    std::vector<ui::forms::FieldForm::Entry> causes = numbered(u"List%1"_s, 7);
    const std::vector<ui::forms::FieldForm::Entry> checks = numbered(u"OK%1"_s, 7);
    causes.insert(causes.end(), checks.begin(), checks.end());
    // Three groups of six make 18 entries: OpaPro1 to OpaPro6, then the OpaProKdo fields, then the
    // OpaProKdy fields.
    std::vector<ui::forms::FieldForm::Entry> measures = numbered(u"OpaPro%1"_s, 6);
    for (const QString &pattern : {u"OpaProKdo%1"_s, u"OpaProKdy%1"_s}) {
        const auto more = numbered(pattern, 6);
        measures.insert(measures.end(), more.begin(), more.end());
    }
    // Six plain fields, six with the suffix A, then the suffix B for numbers 2 and 5 alone, and
    // the result text last: 15 entries. The B fields are written out because numbered() can make
    // only an unbroken run from 1.
    std::vector<ui::forms::FieldForm::Entry> types = numbered(u"TypHlPric%1"_s, 6);
    const auto typesA = numbered(u"TypHlPric%1A"_s, 6);
    types.insert(types.end(), typesA.begin(), typesA.end());
    types.push_back({u"TypHlPric2B"_s, nullptr});
    types.push_back({u"TypHlPric5B"_s, nullptr});
    types.push_back({u"Vysledek"_s,
                     QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Vyčíslení přínosů / nákladů")});
    return {
        {QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Popis poruchy a zásahu"),
         {{u"BodOdstavky"_s, nullptr},
          {u"Operace"_s, nullptr},
          {u"EvidCisloStroje"_s, nullptr},
          {u"NazevStroje"_s, nullptr},
          {u"TypPoruchy"_s, nullptr},
          {u"PopisPoruchy"_s, nullptr},
          {u"ZodOsoba"_s, nullptr},
          {u"Datum"_s, nullptr},
          {u"PorHlas"_s, nullptr},
          {u"Zacatek"_s, nullptr},
          {u"ZavolaniCas"_s, nullptr},
          {u"ZacZasahu"_s, nullptr},
          {u"DatKonec"_s, nullptr},
          {u"Konec"_s, nullptr},
          {u"ProstojMin"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Prostoj (min) :")},
          {u"Rozjezd"_s, nullptr}},
         true},
        {QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Zásah"),
         {{u"Smena"_s, nullptr},
          {u"PopisZasahu"_s, nullptr},
          {u"NahrDily"_s, nullptr},
          {u"Provizorni"_s, nullptr}},
         false},
        {QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Analýza 5W + 1H"),
         {{u"Ana1"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Co :")},
          {u"Ana2"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Kdy :")},
          {u"Ana3"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Kde :")},
          {u"Ana4"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Kdo :")},
          {u"Ana5"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Jaké :")},
          {u"Ana6"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Jak :")}},
         false},
        {QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Analýza hlavních příčin"), causes, false},
        {QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Opatření pro udržení"), measures, false},
        {QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Typ hlavní příčiny"), types, false},
        {QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Analýza 5 Proč"),
         numbered(u"Ana5proc%1"_s, 12), false},
        {QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Schválení"),
         {{u"Provedl"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Analýzu provedl :")},
          {u"SchvaliKdo"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Schválil :")},
          {u"SchvalilKdy"_s, nullptr},
          {u"Proveril"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Prověřil :")},
          {u"DatumAna"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Datum :")}},
         false},
    };
}

} // namespace

// The base class is built from the declaration before m_shell is set, so the lambdas in it capture
// the shell parameter and not the member. The stored filter's name is fetched by a lambda too,
// which gives the name current at the time of asking.
TfrmUdrzbyA::TfrmUdrzbyA(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : RegisterWindow(
        archive::archiveDeclaration(
            archiveOf(context),
            {.costsHidden = RegisterListOutputs::costsHiddenFor(context),
             .recordFilter =
                 [&shell](const QString &text) { shell.filters.OnFilterRecUdrzbyA(text); },
             .storedName = [&shell] { return shell.storedFilterNames.name(u"UdrzbyA"_s); },
             .detailRows = detailRows(context),
             .askedOnClose = closeAsked(context)}),
        context, owner)
    , m_shell(shell)
    , m_shellAlive(&shell)
{
    setWindowTitle(tr("ARCHIV provedených údržeb"));
    setMinimumSize(916, 627);
    // From here on the window outlives its showings: this constructor runs once, and anything that
    // must be right at a later showing belongs in opened() or showEvent().
    setKeptWhenClosed(true);
    core::data::TableDataset &list = archiveOf(context).fftUdrzbyA;
    // A bare pointer to a dataset the shell does not own. It is filed before the first
    // OnFilterRecUdrzbyA() call below and cleared again by the destructor.
    m_shell.filters.lists.udrzbyA = &list;
    // The user's rights limit the list from the start, before any filter of his.
    core::data::runShowingErrors(&context.prompt, [&] {
        // The dataset is shared, so it may already be open, for instance with the machine card's
        // condition on it.
        if (!list.isActive())
            list.open();
        // An empty text stands for no filter of the user's. The record filter is in place before
        // filtering is switched on, so the list does not filter by a rule left from elsewhere.
        m_shell.filters.OnFilterRecUdrzbyA(QString());
        list.setFiltered(true);
    });
    // Switching a user filter off goes back to the machine card's base, an
    // administrator's list too.
    filter()->setRule(
        [this, &shell](const ui::filters::FilterResult &result) {
            // The name is read at the moment a filter is applied, so a stored filter picked long
            // after the window was built is named correctly.
            filter()->apply(result, shell.storedFilterNames.name(u"UdrzbyA"_s));
            return true;
        },
        [this] { filter()->drop(isAdministrator() && !m_base); });
    // The print dialog's archive route filters this list by its period.
    if (reporting::printsOf(context))
        reporting::printsOf(context)->frmParamTisk().registerDataset(
            archive::ArchivePrintRoutes::dataset, &list);

    // The list page comes first because it fills the bar that is moved below the pages next.
    buildList();
    // The list's bar lies below the pages: its navigator edits, saves and
    // moves the record the detail shows, and the filters, jumps, exports and
    // prints serve both pages.
    if (QWidget *bar = listBar())
        layout()->addWidget(bar);
    // Until the detail is first shown its tabs, grids and invoice dataset do not exist. Code that
    // can run earlier, such as resetDetailGrids(), showEvent() and reject(), therefore tests the
    // members for null.
    buildOnFirstShow(Tabs::Detail, [this](QWidget &) { buildDetail(); });
    // The archive has no designer switch of its own: the general one rules.
    applyOverrides(formCustomisation, QString());
    new ui::forms::VisibilityDesignerMenu(*this, context, formCustomisation);
    m_designer =
        new ui::forms::ScreenDesigner(*this, context,
                                      {.formName = formCustomisation,
                                       .listPage = Tabs::List,
                                       .list = grid(),
                                       .administrator = [this] { return isAdministrator(); }});
    // The bar is reachable from the detail page as well, so its buttons can be pressed while a
    // detail cell still holds typed text.
    resetBefore(listNavigator());
    resetBefore(listFilterButtons());
    // Going back to the list by its tab presses none of the buttons watched by resetBefore(), so
    // the page change has to push the typed cells itself.
    connect(tabs(), &QTabWidget::currentChanged, this, [this](int index) {
        if (tabs()->widget(index) == page(Tabs::List))
            resetDetailGrids();
    });
}

// Connects the buttons that exist at the time of the call; a button added to the bar later is not
// covered, so call this after the bar is complete. A null bar is accepted, and a second call for
// the same bar adds no second connection.
void TfrmUdrzbyA::resetBefore(QWidget *buttons)
{
    if (!buttons)
        return;
    // pressed comes before the click that moves, saves or filters.
    for (QAbstractButton *button : buttons->findChildren<QAbstractButton *>())
        connect(button, &QAbstractButton::pressed, this, &TfrmUdrzbyA::resetDetailGrids,
                Qt::UniqueConnection);
}

// Moves the work, material and task grids off the cell being typed in, so that its value reaches
// the record before the pressed button acts on it. Before the detail is built the members are null
// and nothing happens.
void TfrmUdrzbyA::resetDetailGrids()
{
    if (m_workTab) {
        ArchiveWorkTab::toShownColumn(*m_workTab->professions(), 0);
        ArchiveWorkTab::toShownColumn(*m_workTab->workers(), 0);
    }
    // The material grid's first column is its code, whose typing opens the catalogue.
    if (m_materialGrid)
        ArchiveWorkTab::toShownColumn(*m_materialGrid, 1);
    // Column 0 will do here, as the task code has no picker that typing could open.
    if (m_taskGrid)
        ArchiveWorkTab::toShownColumn(*m_taskGrid, 0);
}

// The prints and the shell may outlive the window, so neither may keep the list registered here.
// The shell is touched only while m_shellAlive still holds, and its pointer is cleared only if it
// still names this list.
TfrmUdrzbyA::~TfrmUdrzbyA()
{
    if (reporting::printsOf(context()))
        reporting::printsOf(context())->frmParamTisk().registerDataset(
            archive::ArchivePrintRoutes::dataset, nullptr);
    if (m_shellAlive && m_shell.filters.lists.udrzbyA == &archiveOf(context()).fftUdrzbyA)
        m_shell.filters.lists.udrzbyA = nullptr;
}

// Asked afresh at each call and not kept in a member. print() and exportList() ask again for
// themselves, so they do not depend on buildOutputs() having hidden their buttons.
bool TfrmUdrzbyA::costsHidden() const
{
    return RegisterListOutputs::costsHiddenFor(context());
}

// Called after whatever may bring columns back, such as a restored layout or the column editor.
// The user's right goes into the helper as a flag, so callers need not test it first.
void TfrmUdrzbyA::hideCosts()
{
    RegisterListOutputs(*grid(), archiveOf(context()).fftUdrzbyA, costsHidden()).hideCosts();
}

void TfrmUdrzbyA::buildList()
{
    QWidget *page = this->page(Tabs::List);
    auto *heading = new QLabel(tr("Provedené údržby"), page);
    heading->setObjectName(u"LMDDockLabel1"_s);
    // The page's layout has to be a box layout, since the cast does not check it. Position 0 puts
    // the heading above what the base window has already placed there.
    static_cast<QBoxLayout *>(page->layout())->insertWidget(0, heading);

    ui::forms::DatasetGrid *list = grid();
    // Records are not edited in the list; a double click leads to the detail, where they are.
    list->setReadOnly(true);
    // Repairs carry a mark in the indicator column.
    markRepairs(*list, archiveOf(context()).fftUdrzbyA);
    connect(list, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            [this] { showTab(Tabs::Detail); });
    if (ui::forms::GridPopupMenu *popup = list->popupMenu())
        // Whatever the column editor or a stored layout showed, hidden costs go again.
        for (QAction *layout : {popup->gridEditor, popup->restoreLayout, popup->setup})
            if (layout)
                connect(layout, &QAction::triggered, this, &TfrmUdrzbyA::hideCosts);

    QHBoxLayout *row = listBarRow();
    // The braced list compiles only while its tuples have one type, so a further jump must also be
    // a void member function without arguments.
    for (const auto &[name, caption, hint, jump] :
         {std::tuple{u"LMDButton8"_s, tr("Druh údržby"), tr("Odskok na druh údržby"),
                     &TfrmUdrzbyA::showKind},
          std::tuple{u"LMDButton9"_s, tr("Karta stroje"), tr("Odskok na kartu stroje"),
                     &TfrmUdrzbyA::showMachineCard}}) {
        auto *button = new QPushButton(caption, listBar());
        button->setObjectName(name);
        button->setToolTip(hint);
        connect(button, &QPushButton::clicked, this, jump);
        row->addWidget(button);
    }
    // The output buttons follow the jumps, and the stretch comes last so that the free space
    // gathers at the right end of the row.
    buildOutputs();
    row->addStretch();
}

void TfrmUdrzbyA::buildOutputs()
{
    QHBoxLayout *row = listBarRow();
    const bool hidden = costsHidden();
    // The button and its menu are made even when costs are hidden and are merely not shown. The
    // menus thus exist for any user, which is one reason why print() checks the right itself.
    const auto menuButton = [&](const QString &name, const QString &text, QMenu *menu) {
        auto *button = new QToolButton(listBar());
        button->setObjectName(name);
        button->setText(text);
        button->setMenu(menu);
        // The button has no action of its own, so a click opens the menu at once.
        button->setPopupMode(QToolButton::InstantPopup);
        // Prints and exports show costs.
        button->setVisible(!hidden);
        row->addWidget(button);
        return button;
    };
    const auto add = [this](QMenu *menu, const QString &name, const QString &caption,
                            std::function<void()> chosen) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, std::move(chosen));
    };
    m_exportMenu = new QMenu(listBar());
    m_exportMenu->setObjectName(u"PopupMenuExport"_s);
    add(m_exportMenu, u"Seznam2"_s, tr("Seznam"), [this] { exportList(true); });
    add(m_exportMenu, u"Soubor2"_s, tr("Soubor"), [this] { exportList(false); });
    menuButton(u"LMDButton7"_s, tr("Export"), m_exportMenu);

    m_printMenu = new QMenu(listBar());
    m_printMenu->setObjectName(u"PopupMenuTisk"_s);
    add(m_printMenu, u"Aktulndrba1"_s, tr("Aktuální údržba"), [this] { print(Print::Record); });
    add(m_printMenu, u"Soupisprovedenchdrebjednodkov1"_s,
        tr("Soupis provedených údržeb - jednořádkový"), [this] { print(Print::OneLineList); });
    add(m_printMenu, u"Soupisprovedenchdrebpodrobn1"_s, tr("Soupis provedených údržeb - podrobný"),
        [this] { print(Print::DetailedList); });
    // Without reporting services in the context the button stays in its place but is disabled.
    menuButton(u"LMDButton4"_s, tr("Tisky"), m_printMenu)
        ->setEnabled(reporting::printsOf(context()));
}

// Settles the list's base before the base class goes on with the opening. Called from the machine
// card, the list keeps the condition the card set and m_base remembers it; called otherwise, the
// condition is removed and m_base becomes empty. A card call that finds no condition also leaves
// m_base empty.
void TfrmUdrzbyA::opened(const core::ScreenCall &call)
{
    core::data::TableDataset &list = archiveOf(context()).fftUdrzbyA;
    // Only the machine card's opening keeps the machines it set; any other
    // shows the whole archive within the user's rights.
    const bool fromCard = call.argument == machineCardCall;
    core::data::runShowingErrors(&context().prompt, [&] {
        m_base = fromCard ? list.requiredCondition() : nullptr;
        if (!fromCard && list.requiredCondition())
            list.setRequiredCondition(nullptr);
        if (!list.isActive())
            list.open();
        // Reads m_base, so it must follow the assignment above. An administrator opening from the
        // menu passes true; the same administrator coming from the machine card passes false and
        // stays on the card's machines.
        filter()->drop(isAdministrator() && !m_base);
    });
    RegisterWindow::opened(call);
    // Comes after the base class's opening, so the list ends on its last record whatever row that
    // step made current.
    core::data::runShowingErrors(&context().prompt, [&] { list.last(); });
}

void TfrmUdrzbyA::showEvent(QShowEvent *event)
{
    // The jump follows the shell's own menu item, asked at each showing because this window is
    // kept between showings.
    if (auto *card = findChild<QPushButton *>(u"LMDButton9"_s))
        card->setEnabled(m_shell.itemEnabled(u"mniStroje"_s));
    // No layout of the user's brings hidden costs back.
    grid()->restoreUserLayout();
    hideCosts();
    RegisterWindow::showEvent(event);
    // The parameter may have changed while the window was hidden, so it is read again. Before the
    // detail is built there is nothing to switch, and buildDetail() reads the parameter itself.
    if (m_detailTabs)
        for (int at = 0; at < m_detailTabs->count(); ++at)
            if (m_detailTabs->widget(at)->objectName() == Tabs::Ewo)
                m_detailTabs->setTabVisible(
                    at, core::schema::ParamRow(context().connection).value(u"EWO"_s).toBool());
}

void TfrmUdrzbyA::reject()
{
    // The invoice lines are not among the datasets asked about by the base class, so they are
    // settled here first. If that fails, the window stays open. They are skipped when the detail
    // was never built or another tab is showing, since the dataset is then missing or closed.
    if (m_invoices && m_invoices->isActive()
        && !ui::kit::CodeListBehaviour::settlePending(*m_invoices, context().prompt))
        return;
    RegisterWindow::reject();
}

void TfrmUdrzbyA::showKind()
{
    RecordJumps(context(), m_shell).showKind(archiveOf(context()).fftUdrzbyA);
}

void TfrmUdrzbyA::showMachineCard()
{
    RecordJumps(context(), m_shell).showMachineCard(archiveOf(context()).fftUdrzbyA);
}

void TfrmUdrzbyA::exportList(bool shownColumns)
{
    // A chooser set from outside replaces the file dialog. Either way an empty path means that
    // nothing was chosen, and the export ends without a message.
    const QString path = m_chooseFile
        ? m_chooseFile()
        : QFileDialog::getSaveFileName(this, tr("Export"), u"Export.xlsx"_s,
                                       tr("Sešit Excelu (*.xlsx)"));
    if (path.isEmpty())
        return;
    // A failed export is reported to the user and does not leave this slot as an exception, which
    // Qt's signal delivery does not support. The error text is taken as UTF-8.
    try {
        RegisterListOutputs(*grid(), archiveOf(context()).fftUdrzbyA, costsHidden())
            .exportTo(path, shownColumns);
    } catch (const std::exception &error) {
        context().prompt.error(QString::fromUtf8(error.what()));
    }
}

void TfrmUdrzbyA::print(Print print)
{
    reporting::ReportingServices *prints = reporting::printsOf(context());
    // Repeats what the buttons express by being hidden or disabled, so a call that does not come
    // from a button obeys the same rules.
    if (!prints || costsHidden())
        return;
    hideCosts();
    // The lists print the archive's filter description; the live register's
    // line comes back whatever the print does.
    const archive::ArchivePrintRoutes::BorrowedFilterLine line(
        prints->filterCaptions().AktFiltrUdrzby, filter()->text());
    // The borrowed filter line above is a named local and so lasts until print() has returned; as
    // an unnamed temporary it would be given back before printing began. A single record is
    // printed without a title, the two lists with one.
    MaintenanceRegisterPrints(context(), *prints)
        .print(print, filter()->lit(),
               {.list = &archiveOf(context()).fftUdrzbyA,
                .periodAction = archive::ArchivePrintRoutes::periodAction,
                .title = print == Print::Record ? QString() : tr("Soupis provedených údržeb"),
                .filteredWithoutPeriod = true,
                .professions = &archiveOf(context()).fftUdrzbyProfsA,
                .material = &archiveOf(context()).fftUdrzbyMatA});
}

QTabWidget *TfrmUdrzbyA::detailTabs()
{
    // Called for its effect and not its result: asking for the page has it built if it was not
    // yet, so m_detailTabs is set when it is returned.
    page(Tabs::Detail);
    return m_detailTabs;
}

// Pages are found by the object name given in addDetailPage(), not by caption or number, so
// translations and a new tab order do not matter. An unknown name leaves the current page as it
// is. The tabs must already exist.
void TfrmUdrzbyA::showDetailPage(const QString &name)
{
    for (int at = 0; at < m_detailTabs->count(); ++at)
        if (m_detailTabs->widget(at)->objectName() == name)
            m_detailTabs->setCurrentIndex(at);
}

// Names the datasets that live only as long as their page is showing. For other pages the list is
// empty, so switching to or from them opens and closes nothing.
std::vector<core::data::Dataset *> TfrmUdrzbyA::pageRows(const QString &name) const
{
    core::modules::TDMarchiv &archive = archiveOf(context());
    if (name == Tabs::Invoices)
        return {m_invoices};
    if (name == Tabs::Ewo)
        return {&archive.nxEwoA};
    if (name == Tabs::Tasks)
        return {&archive.nxUkonyUdrzbyA};
    return {};
}

// Closes the rows of the page being left, then opens those of the page now shown. With the tabs in
// the order buildDetail() adds them, going from invoices (4) to tasks (6) settles and closes the
// invoice lines, sets m_shownPage to 6 and opens the tasks. m_shownPage is needed because the
// signal brings only the new index.
void TfrmUdrzbyA::detailPageChanged(int index)
{
    core::data::runShowingErrors(&context().prompt, [&] {
        if (m_shownPage >= 0 && m_shownPage < m_detailTabs->count()) {
            const QString hidden = m_detailTabs->widget(m_shownPage)->objectName();
            // The typed cell is left first, so its value is already in the row when
            // checkBrowseMode() deals with the pending edit.
            if (hidden == Tabs::Tasks)
                ArchiveWorkTab::toShownColumn(*m_taskGrid, 0);
            for (core::data::Dataset *rows : pageRows(hidden))
                if (rows->isActive()) {
                    // Must precede close(), so that a row still being edited is settled and not
                    // dropped with the dataset. An error here ends the whole step before
                    // m_shownPage moves on.
                    rows->checkBrowseMode();
                    rows->close();
                }
        }
        m_shownPage = index;
        // QTabWidget reports -1 when no page is current.
        if (index < 0)
            return;
        QWidget *shown = m_detailTabs->widget(index);
        for (core::data::Dataset *rows : pageRows(shown->objectName()))
            if (!rows->isActive())
                rows->open();
        if (shown->objectName() == Tabs::Tasks) {
            // Only a task's number or date is typed into its cell.
            core::data::TableDataset &tasks = archiveOf(context()).nxUkonyUdrzbyA;
            for (int at = 0; at < tasks.fieldCount(); ++at) {
                core::data::Field &field = tasks.fieldAt(at);
                // This locks PorHlas as well; pickTaskReport() lifts that lock for the length of
                // its own write.
                field.setReadOnly(field.name() != u"hNum"_s && field.name() != u"hDate"_s);
            }
        }
        if (shown->objectName() != Tabs::Ewo)
            return;
        // An analysed sheet is only read by a user below the leaders.
        core::data::TableDataset &sheet = archiveOf(context()).nxEwoA;
        // Read after the sheet was opened above. A record without a sheet, or with DatumAna still
        // empty, counts as not analysed.
        const bool analysed = !sheet.isEmpty() && !sheet[u"DatumAna"_s].isNull();
        const int role =
            ui::forms::dataModules(context()).get<core::modules::TDM>().loggedUserRole();
        // With DatumAna filled in, role 3 finds the forms disabled while role 2 may still edit;
        // without it the role does not matter. The call enables as well as disables, so an earlier
        // showing leaves no form locked.
        for (QWidget *page : shown->findChildren<ui::forms::FieldForm *>())
            page->setEnabled(!(analysed && role > 2));
    });
}

// Needs an open task row and a current record, whose machine narrows the reports on offer. The
// report already on the task is passed along to the picker, and a null answer means that none was
// chosen.
void TfrmUdrzbyA::pickTaskReport()
{
    core::modules::TDMarchiv &archive = archiveOf(context());
    core::data::TableDataset &tasks = archive.nxUkonyUdrzbyA;
    const core::data::TableDataset &record = archive.fftUdrzbyA;
    if (!tasks.isActive() || tasks.isEmpty() || record.isEmpty())
        return;
    const QVariant chosen = machines::pickMachineReport(
        context(), m_shell, record[u"EvidCisloStroje"_s].asString(), tasks[u"PorHlas"_s].value());
    if (chosen.isNull())
        return;
    // The report is never typed, only picked.
    core::data::Field &report = tasks[u"PorHlas"_s];
    // The field was locked when the page was shown, so it is opened just for this write. The write
    // runs inside runShowingErrors(), so the lock is meant to return after a reported error too.
    report.setReadOnly(false);
    core::data::runShowingErrors(&context().prompt, [&] {
        archive::ArchiveEdits::writeChosen(tasks, u"PorHlas"_s, chosen, true);
    });
    report.setReadOnly(true);
}

// Opens the invoice screen on the line's current invoice and, if it was closed with a choice,
// hands that invoice to m_invoiceLines, which takes it into the line. Nothing happens while the
// invoice page is not showing or when the shell does not offer that screen.
void TfrmUdrzbyA::pickInvoice()
{
    static const QString invoiceScreen = u"TfrmExtNakl"_s;
    if (!m_invoices || !m_invoices->isActive() || !m_shell.screens.contains(invoiceScreen))
        return;
    const core::requests::InvoicePickerRequest request{m_invoiceLines->currentInvoice(), {}};
    if (!m_shell.screens.open(invoiceScreen, request.toArgument()))
        return;
    auto &modules = ui::forms::dataModules(context());
    // The picker does not return the invoice itself: the choice is the current row it leaves in
    // this shared dataset, so it must be read before anything else moves that row.
    const core::data::TableDataset &chosen = modules.get<core::modules::TDMdiag>().nxFEXTNH;
    if (!chosen.isActive() || chosen.isEmpty())
        return;
    const QString repairAccount =
        costs::invoices::BreakdownUser::read(modules.get<core::modules::TDM>()).repairAccount;
    core::data::runShowingErrors(&context().prompt, [&] {
        m_invoiceLines->takeInvoice(chosen[u"ICF"_s].asString(), repairAccount);
    });
}

// Field names are compared without regard to case, and a field other than the two handled here is
// ignored. The material may be picked with no rows present, the picker then starting without a
// code; a module needs a material row to belong to.
void TfrmUdrzbyA::pickMaterialField(const QString &field)
{
    core::modules::TDMarchiv &archive = archiveOf(context());
    core::data::TableDataset &rows = archive.fftUdrzbyMatA;
    if (!rows.isActive())
        return;
    archive::ArchiveEdits edits(context().connection, context().prompt, archive);
    if (field.compare(u"KodMat"_s, Qt::CaseInsensitive) == 0) {
        const core::MaterialPick pick =
            core::pickMaterials(m_shell.screens, context().shellValues,
                                rows.isEmpty() ? QString() : rows[u"KodMat"_s].asString());
        // Several materials may come back from the picker; the first is taken and the rest are
        // ignored.
        if (!pick.chosen.isEmpty())
            core::data::runShowingErrors(&context().prompt,
                                         [&] { edits.takeMaterial(pick.chosen.first()); });
        return;
    }
    if (field.compare(u"KodModul"_s, Qt::CaseInsensitive) != 0 || rows.isEmpty())
        return;
    // Null means that no module was picked. Otherwise the answer is a dataset standing on the
    // chosen row, from which both code and name are read.
    core::data::Dataset *modules =
        maintenance::pickModule(context(), m_shell.screens, {}, {}, rows[u"KodModul"_s].asString());
    if (modules)
        core::data::runShowingErrors(&context().prompt, [&] {
            edits.takeMaterialModule((*modules)[u"KodModul"_s].value(),
                                     (*modules)[u"NazevModul"_s].value());
        });
}

void TfrmUdrzbyA::buildDetail()
{
    QWidget *page = this->page(Tabs::Detail);
    core::modules::TDMarchiv &archive = archiveOf(context());
    core::data::TableDataset &record = archive.fftUdrzbyA;
    auto *header = new ui::forms::FieldForm(
        record,
        {{u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Evidenční č.")},
         {u"NazevStroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Název")}},
        "maintenance::TfrmUdrzby", context().prompt, page);
    // The machine's number and name only tell which record is open; they are not edited here.
    header->setEnabled(false);
    page->layout()->addWidget(header);
    m_detailTabs = new QTabWidget(page);
    m_detailTabs->setObjectName(u"JvPageControl1"_s);

    // The tab asks to show the work page through this callback, which does not run until the user
    // acts. By then the work page, added just below, is there to be found.
    m_mainTab = new ArchiveMainTab(
        context(), m_shell, costsHidden(), [this] { showDetailPage(Tabs::Professions); },
        m_detailTabs);
    addDetailPage(m_mainTab, Tabs::Main, tr("Hlavní"));
    m_workTab = new ArchiveWorkTab(context(), m_shell, m_detailTabs);
    addDetailPage(m_workTab, Tabs::Professions, tr("Profese/Prac"));
    buildMaterialPage(archive);
    // Static, so that it outlives the tab that is given it.
    static core::services::DesktopServicesOpener opener;
    addDetailPage(new ui::forms::DocumentsTab(context(), opener,
                                              {.documents = archive.nxDokProvUdrA,
                                               .master = record,
                                               .caption = tr("Stroj :"),
                                               .nameField = u"NazevStroje"_s,
                                               .ownerField = u"EvidCisloStroje"_s,
                                               .area = u"ProvUdr"_s,
                                               .readOnly = [] { return false; }},
                                              m_detailTabs),
                  Tabs::Documents, tr("Dokumenty"));

    buildInvoicePage(record);
    QWidget *sheet = buildEwoPage(archive);
    buildTasksPage(archive);

    page->layout()->addWidget(m_detailTabs);
    m_detailTabs->setTabVisible(
        m_detailTabs->indexOf(sheet),
        core::schema::ParamRow(context().connection).value(u"EWO"_s).toBool());
    // Connected once all pages are in. QTabWidget emits currentChanged when its first page is
    // added, and detailPageChanged() would otherwise run on a half-built detail.
    connect(m_detailTabs, &QTabWidget::currentChanged, this, &TfrmUdrzbyA::detailPageChanged);
    resetBefore(detailNavigator());
    // No signal was heard for the first page, so it is noted by hand. That is the main page at
    // index 0, which has no rows of its own to open.
    m_shownPage = m_detailTabs->currentIndex();
}

// Makes the grid but leaves its layout unapplied: callers first set column properties such as the
// ellipsis button and then call applyLayout(). The grid starts as a child of the tab widget, and
// callers that place it on a page of their own give it a new parent.
ui::forms::DatasetGrid *TfrmUdrzbyA::detailGrid(core::data::Dataset &rows, const QString &name,
                                                std::span<const ui::kit::ListColumn> columns)
{
    auto *view = new ui::forms::DatasetGrid(rows, context().prompt, m_detailTabs);
    view->setObjectName(name);
    // Every detail grid is edited in place.
    view->setReadOnly(false);
    // Fields missing from the dataset are dropped here, so a column's place in the table is not
    // reliably its place in the grid.
    std::vector<ui::kit::ListColumn> present;
    for (const ui::kit::ListColumn &column : columns)
        if (rows.findField(column.field))
            present.push_back(column);
    view->setColumns(present, trContext);
    return view;
}

// The object name is the page's key: showDetailPage(), detailPageChanged() and showEvent() compare
// it with the Tabs names. A page added without this method would not be recognised by them.
void TfrmUdrzbyA::addDetailPage(QWidget *sheet, const QString &name, const QString &caption)
{
    sheet->setObjectName(name);
    m_detailTabs->addTab(sheet, caption);
}

void TfrmUdrzbyA::buildMaterialPage(core::modules::TDMarchiv &archive)
{
    ui::forms::DatasetGrid *material =
        detailGrid(archive.fftUdrzbyMatA, u"SMDBGrid4"_s, materialColumns);
    // The index is negative if the dataset lacks the field and detailGrid() left the column out.
    // The flags go in before applyLayout().
    for (const QString &field : {u"KodMat"_s, u"KodModul"_s})
        if (const int index = material->columns().indexOfField(field); index >= 0)
            material->columns()[index].ellipsisButton = true;
    material->applyLayout();
    m_materialGrid = material;
    connect(material, &ui::forms::TSMDBGrid::editButtonClicked, this,
            [this, material](int position) {
                if (const ui::grid::GridColumn *c = material->columnAt(position))
                    pickMaterialField(c->fieldName);
            });
    addDetailPage(material, Tabs::Material, tr("Materiál"));
}

void TfrmUdrzbyA::buildInvoicePage(core::data::TableDataset &record)
{
    // The invoice lines that name the archived record: corrected here, with
    // their invoice's sums and the record's external costs.
    core::data::DataContext &data = ui::forms::dataModules(context()).context();
    // The window owns this dataset, unlike the archive's, so the grid, navigator and form may keep
    // using it while the window lives. It is only prepared here; detailPageChanged() opens it with
    // the page.
    auto &invoices = own(std::make_unique<core::data::TableDataset>(
        data.connection, data.table(u"FEXTNR"_s), u"nxFEXTNRudrA"_s));
    invoices.setIndexName(u"byUdr"_s);
    // Ties the lines to the current archive record through the machine, the kind of maintenance
    // and the number, so moving to another record changes the lines shown. The three master fields
    // are matched with the index chosen above and have to keep its order.
    invoices.setMaster(&record, u"EvidCisloStroje;DruhUdrzby;ProfPC"_s);
    m_invoices = &invoices;
    m_invoiceLines =
        std::make_unique<archive::ArchiveInvoiceLines>(context().connection, invoices, record);
    auto *invoicePage = new QWidget(m_detailTabs);
    auto *invoiceColumn = new QVBoxLayout(invoicePage);
    auto *invoiceNavigator =
        new ui::forms::DatasetNavigator(invoices, context().prompt, invoicePage);
    invoiceNavigator->setObjectName(u"DBNavigator6"_s);
    invoiceColumn->addWidget(invoiceNavigator);
    ui::forms::DatasetGrid *invoiceGrid = detailGrid(invoices, u"SMDBGrid5"_s, invoiceColumns);
    invoiceGrid->setParent(invoicePage);
    // The invoice is only picked; the key is the record's.
    for (const QString &field : {u"ICF"_s, u"IDstroje"_s, u"IDprof"_s, u"ProfPC"_s})
        if (const int index = invoiceGrid->columns().indexOfField(field); index >= 0)
            invoiceGrid->columns()[index].designReadOnly = true;
    // The cell stays closed to typing, while its button calls pickInvoice(), so the number comes
    // from an existing invoice.
    if (const int index = invoiceGrid->columns().indexOfField(u"ICF"_s); index >= 0)
        invoiceGrid->columns()[index].ellipsisButton = true;
    invoiceGrid->applyLayout();
    connect(invoiceGrid, &ui::forms::TSMDBGrid::editButtonClicked, this,
            [this, invoiceGrid](int position) {
                const ui::grid::GridColumn *c = invoiceGrid->columnAt(position);
                if (c && c->fieldName.compare(u"ICF"_s, Qt::CaseInsensitive) == 0)
                    pickInvoice();
            });
    invoiceColumn->addWidget(invoiceGrid);
    auto *invoiceText = new ui::forms::FieldForm(
        invoices, {{u"Popis"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Popis")}}, trContext,
        context().prompt, invoicePage);
    invoiceText->setMaximumHeight(120);
    invoiceColumn->addWidget(invoiceText);
    addDetailPage(invoicePage, Tabs::Invoices, tr("Externí faktury"));
}

// The sheet is a tab widget within the detail's tab widget, and its object name marks the whole as
// one page. It is returned so that buildDetail() can show or hide its tab by the EWO parameter.
QTabWidget *TfrmUdrzbyA::buildEwoPage(core::modules::TDMarchiv &archive)
{
    auto *sheet = new QTabWidget(m_detailTabs);
    for (const SheetPage &sheetPage : sheetPages()) {
        // Missing fields are left out, but the page itself is added even if none remain.
        std::vector<ui::forms::FieldForm::Entry> present;
        for (const ui::forms::FieldForm::Entry &entry : sheetPage.fields)
            if (archive.nxEwoA.findField(entry.field))
                present.push_back(entry);
        auto *form =
            new ui::forms::FieldForm(archive.nxEwoA, present, trContext, context().prompt, sheet);
        // The editors are disabled and not the form, because detailPageChanged() enables the forms
        // again. In Qt a child disabled by itself stays disabled when its parent is enabled.
        if (sheetPage.shownOnly)
            for (QWidget *editor : form->findChildren<ui::forms::FieldEditor *>())
                editor->setEnabled(false);
        sheet->addTab(form, tr(sheetPage.caption));
    }
    addDetailPage(sheet, Tabs::Ewo, tr("EWO"));
    return sheet;
}

void TfrmUdrzbyA::buildTasksPage(core::modules::TDMarchiv &archive)
{
    auto *tasks = new QWidget(m_detailTabs);
    auto *taskColumn = new QVBoxLayout(tasks);
    // The report comes from its picker.
    auto *taskGrid = detailGrid(archive.nxUkonyUdrzbyA, u"SMDBGrid14"_s, taskColumns);
    taskGrid->setParent(tasks);
    if (const int report = taskGrid->columns().indexOfField(u"PorHlas"_s); report >= 0)
        taskGrid->columns()[report].ellipsisButton = true;
    taskGrid->applyLayout();
    // The handler reads m_taskGrid when the button is clicked, so it does not matter that the
    // member is set only a few lines below.
    connect(taskGrid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        const ui::grid::GridColumn *c = m_taskGrid->columnAt(position);
        if (c && c->fieldName.compare(u"PorHlas"_s, Qt::CaseInsensitive) == 0)
            pickTaskReport();
    });
    m_taskGrid = taskGrid;
    // The value cell that the row's format asks for shows yellow.
    taskGrid->setCellStyle([&rows = archive.nxUkonyUdrzbyA](int at, int column, int role) {
        const core::data::Field *format = rows.findField(u"Format"_s);
        if (role != Qt::BackgroundRole || !format)
            return QVariant();
        // The format is read by row number and not from the current record, since painting covers
        // other rows as well and must not move the dataset.
        const QString wanted =
            archive::ArchiveEdits::taskValueField(rows.valueAt(at, format->index()).toString());
        // A format without a value field, or one whose field the dataset lacks, yields no colour,
        // and the cell keeps its normal look.
        const core::data::Field *value = wanted.isEmpty() ? nullptr : rows.findField(wanted);
        return value && value->index() == column ? QVariant(QColor(Qt::yellow)) : QVariant();
    });
    auto *taskNavigator =
        new ui::forms::DatasetNavigator(archive.nxUkonyUdrzbyA, context().prompt, tasks);
    taskNavigator->setObjectName(u"DBNavigator5"_s);
    taskColumn->addWidget(taskNavigator);
    taskColumn->addWidget(taskGrid);
    // A typed value is written before the navigator saves or moves.
    resetBefore(taskNavigator);
    auto *note = new ui::forms::FieldForm(
        archive.nxUkonyUdrzbyA,
        {{u"Pozn"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Poznámka")}}, trContext,
        context().prompt, tasks);
    // The note is there to be read along with the task and cannot be changed on this page.
    note->setEnabled(false);
    taskColumn->addWidget(note);
    addDetailPage(tasks, Tabs::Tasks, tr("Úkony"));
}

} // namespace maintenance
