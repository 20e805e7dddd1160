/*
 * Builds the diagnostics tab of the machine card and runs its buttons, menus and exports. The
 * constructor creates the helper objects and the link tables first, then the state panel and the
 * pages that borrow them. The handlers work on datasets shared through the application context, so
 * "the machine" is the row the register currently stands on and "the reading" is the current diary
 * row. A typical handler checks that row, asks the user, passes the work to the reading or diary
 * helper and refreshes the affected datasets. Opening of the datasets waits until the tab is
 * shown.
 */
#include "machines/forms/MachineDiagnosticsTab.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/ReadOnlyMode.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/diagnostics/DiagnosticSlots.h"
#include "machines/diagnostics/DiaryTools.h"
#include "machines/diagnostics/ReadingChartExport.h"
#include "machines/diagnostics/ReadingEntry.h"
#include "machines/forms/DiagnosticPrints.h"
#include "machines/forms/DiagnosticStatePanel.h"
#include "machines/forms/DiagnosticsPageParts.h"
#include "machines/forms/DiaryOpeners.h"
#include "machines/forms/OtherDiagnosticsPage.h"
#include "machines/forms/ToolLinksPage.h"
#include "machines/forms/ToolMovementsPage.h"
#include "machines/forms/ToolProductsPage.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ListFilterButtons.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridExcelExport.h"
#include "ui/kit/DocumentsFolder.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QSqlQuery>
#include <QUrl>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

using Column = ui::kit::ListColumn;
constexpr const char *tabContext = "machines::MachineDiagnosticsTab";

// Names under which the diary forms are looked up in the screen registry. updateButtons tests for
// them and the handlers open them, so both sides have to use the same constant.
const QString diaryForm = u"TfrmDenikDg"_s;
const QString otherDiaryForm = u"TfrmDenikDgO"_s;
// The workstation setting naming the installation whose reading chains are
// recalculated from a fixed day.
const QString chainRecalculationSetting = u"ChainRecalculationInstallations"_s;
// The last millisecond of 24 March 2022, in local time. recalculateChains hands it over as the
// starting point.
const QDateTime chainRecalculationFrom(QDate(2022, 3, 24), QTime(23, 59, 59, 999));

// These four helpers return references to shared module objects, not copies. Moving, filtering or
// refreshing a dataset obtained here is visible to other users of the same context.
core::data::DataModules &modules(core::AppContext &context)
{
    return ui::forms::dataModules(context);
}

core::modules::TDM &tdm(core::AppContext &context)
{
    return modules(context).get<core::modules::TDM>();
}

core::modules::TDMdiag &diag(core::AppContext &context)
{
    return modules(context).get<core::modules::TDMdiag>();
}

// The register's own dataset of machines. Its cursor decides which machine the tab works on, and
// the link tables follow it as their master.
core::data::TableDataset &machine(core::AppContext &context)
{
    return tdm(context).fftStroje;
}

// Order, field names and titles of the diary grid. QT_TRANSLATE_NOOP only marks a title for
// extraction and leaves the Czech source text in the table, so the context given there has to
// match the one used when it is translated. exportAllReadings and advancedExport take their
// columns from the grid built with this list.
const std::vector<Column> diaryColumns{
    {u"PorOdectu"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Poř.odečtu")},
    {u"DatOdectu"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "DatumOdečtu")},
    {u"CasOdectu"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "ČasOdečtu")},
    {u"TypOdectu"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "TypOdečtu")},
    {u"StavDg"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "StavDiag.")},
    {u"MinStavDg"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Minul.stavDiag.")},
    {u"DavkaDg"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "DávkaDiag.")},
    {u"ZmetkyDg"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "ZmetkyDiag.")},
    {u"NajizdeniDg"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "NajížděníDiag.")},
    {u"PripojenK"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "PřipojenK")},
    {u"PripojenKjineCis"_s,
     QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "PřipojenKjinéEvid.č.")},
    {u"KoefVyrNaDg"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Koeficient")},
    {u"ZmetkyVyr"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "ZmetkyVýroby")},
    {u"NajizdeniVyr"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "NajížděníVýroby")},
    {u"VyvolStav"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "VyvolanýStav")},
    {u"VyvolKodStav"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "VyvolanýKódStav")},
    {u"CisDavky"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Č.dávky")},
    {u"Kdo"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Zapsal")},
    {u"Kdy"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Zapsáno")},
    {u"Obsluha"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Obsluha")},
    {u"Vyrobek"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Výrobek")}};

} // namespace

// The context and the registry are kept by reference and have to outlive the tab. The card is
// moved into m_card, so the body reads its callbacks from there and no longer from the parameter.
MachineDiagnosticsTab::MachineDiagnosticsTab(core::AppContext &context,
                                             const core::ScreenRegistry &screens, Card card,
                                             QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
    , m_card(std::move(card))
    , m_slots(std::make_unique<diagnostics::DiagnosticSlots>(machine(context), context.connection,
                                                             context.prompt))
    , m_entry(std::make_unique<diagnostics::ReadingEntry>(machine(context), context.connection,
                                                          context.prompt, context.clock))
    , m_tools(std::make_unique<diagnostics::DiaryTools>(context.connection))
    , m_openers(std::make_unique<DiaryOpeners>(context, screens))
{
    setObjectName(u"DiagnosticsTab"_s);
    // Defaults for choosing and opening an export file. Both are plain function members that
    // setExportFileChooser and setFileOpener can replace, which lets an export run without a
    // dialog or a desktop viewer. The dialog returns an empty string when it is cancelled, and the
    // exports treat that as "stop".
    m_chooseFile = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, tr("Export do Excelu"),
                                            ui::kit::documentsPath(suggested),
                                            tr("Sešit Excelu (*.xlsx)"));
    };
    m_openFile = [](const QString &path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    // Has to come before the pages: the tool link pages below dereference m_machineTools,
    // m_toolMachines and m_toolProducts while they are being constructed.
    makeLinkTables();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_state = new DiagnosticStatePanel(context, screens, *m_slots,
                                       {.showMachine = m_card.showMachine,
                                        .showTab = m_card.showTab,
                                        .showAttachedTools = m_card.showAttachedTools},
                                       this);
    column->addWidget(m_state);
    // Created before buildDiary, which uses m_pages as the parent of the diary page. The order of
    // the addTab calls is the order of the tabs on screen.
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl4"_s);
    m_pages->addTab(buildDiary(), tr("Deník odečtů"));
    m_movementsPage = new ToolMovementsPage(context, *m_openers, *m_entry, m_card.showTab, m_pages);
    m_pages->addTab(m_movementsPage, tr("Deník pohybů"));
    // The flag tells the two link pages apart: true goes with the table that lists the tools of a
    // machine, false with the one that lists the machines of a tool.
    m_toolsOfMachine = new ToolLinksPage(context, screens, *m_machineTools, true, m_pages);
    m_pages->addTab(m_toolsOfMachine, tr("Stroj -> Nástroj"));
    m_pages->addTab(new ToolLinksPage(context, screens, *m_toolMachines, false, m_pages),
                    tr("Nástroj -> Stroj"));
    m_pages->addTab(new ToolProductsPage(context, screens, *m_toolProducts, m_pages),
                    tr("Nástroj -> Výrobek"));
    // The page for the other diagnostics holds its own buttons but calls back into this tab, so
    // both diaries share the entry, delete and export code here. The lambdas capture this, which
    // is the page's ancestor widget.
    m_otherPage = new OtherDiagnosticsPage(context, screens,
                                           {.newReading = [this] { newOtherReading(); },
                                            .readingDetail = [this] { otherReadingDetail(); },
                                            .advancedExport = [this] { advancedExport(true); },
                                            .deleteLast = [this] { deleteLastOtherReading(); },
                                            .listedMachines = m_card.listedMachines},
                                           m_pages);
    m_pages->addTab(m_otherPage, tr("Ostatní DG"));
    column->addWidget(m_pages, 1);
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the complete types.
MachineDiagnosticsTab::~MachineDiagnosticsTab() = default;

// Creates the three link datasets without opening them; showEvent opens them later. All three have
// the machine register as master through EvidCislo, so they follow its current row.
void MachineDiagnosticsTab::makeLinkTables()
{
    core::data::DataModules &all = modules(m_context);
    core::data::TableDataset &machines = machine(m_context);
    core::data::TableDataset &lookUp = all.get<core::modules::TDMLookUp>().fftStrojeLU;
    // Shared setup of a link table: schema definition by source name, index, master and write
    // permission. The permission is taken from the logged-in user once, when the tab is built.
    const auto table = [&](const QString &source, const QString &name, const QString &index) {
        auto dataset = std::make_unique<core::data::TableDataset>(
            m_context.connection, *all.context().tables(source), name);
        dataset->setIndexName(index);
        dataset->setMaster(&machines, u"EvidCislo"_s);
        dataset->setReadOnly(tdm(m_context).loggedUserReadOnly());
        return dataset;
    };
    using Type = core::data::FieldType;
    // NastrStroj is used twice, with different indexes and dataset names. This one lists tools, so
    // the name is looked up through EvcNastroj; m_toolMachines lists machines and looks it up
    // through EvcStroj. The warning and stop flags come from the machine side, EvcStroj, in both.
    m_machineTools = table(u"NastrStroj"_s, u"tblStrojNastr"_s, u"byEvcStroj"_s);
    m_machineTools->addLookupField(u"NazevNastrojeCalc"_s, Type::String, 50, lookUp,
                                   u"EvcNastroj"_s, u"Nazev"_s);
    m_machineTools->addLookupField(u"JeMimoProvozCalc"_s, Type::Boolean, 0, lookUp, u"EvcNastroj"_s,
                                   u"JeMimoProvoz"_s);
    m_machineTools->addLookupField(u"JeVystrahaStrojCalc"_s, Type::Boolean, 0, lookUp,
                                   u"EvcStroj"_s, u"JeVystraha"_s);
    m_machineTools->addLookupField(u"JeStopStrojCalc"_s, Type::Boolean, 0, lookUp, u"EvcStroj"_s,
                                   u"JeStop"_s);
    m_toolMachines = table(u"NastrStroj"_s, u"tblNastrStroj"_s, u"byDefault"_s);
    m_toolMachines->addLookupField(u"NazevStrojeCalc"_s, Type::String, 50, lookUp, u"EvcStroj"_s,
                                   u"Nazev"_s);
    m_toolMachines->addLookupField(u"JeVystrahaStrojCalc"_s, Type::Boolean, 0, lookUp,
                                   u"EvcStroj"_s, u"JeVystraha"_s);
    m_toolMachines->addLookupField(u"JeStopStrojCalc"_s, Type::Boolean, 0, lookUp, u"EvcStroj"_s,
                                   u"JeStop"_s);
    // Links of a tool to products. The product name comes from the product lookup by KodVyr, while
    // the tool's state code and attachment come from the machine lookup by EvcNastroj, since tools
    // are rows of the same register.
    m_toolProducts = table(u"VyrNastroj"_s, u"tblNastrojVyr"_s, u"byEvcNastroj"_s);
    m_toolProducts->addLookupField(u"NazevVyrLookUp"_s, Type::String, 50,
                                   all.get<core::modules::TDMLookUp>().nxVyrobkyLU, u"KodVyr"_s,
                                   u"NazVyr"_s);
    m_toolProducts->addLookupField(u"KodStavCalc"_s, Type::String, 4, lookUp, u"EvcNastroj"_s,
                                   u"KodStav"_s);
    m_toolProducts->addLookupField(u"PripojenKcalc"_s, Type::String, 15, lookUp, u"EvcNastroj"_s,
                                   u"PripojenK"_s);
}

// Builds the first page: the grid, the average label, the button row and the additions to the
// grid's popup menu. The page is parented to m_pages, and the caller adds it as a tab.
QWidget *MachineDiagnosticsTab::buildDiary()
{
    core::modules::TDMdiag &dm = diag(m_context);
    auto *page = new QWidget(m_pages);
    page->setObjectName(MachineTabs::Diary);
    auto *column = new QVBoxLayout(page);
    m_diary = DiagnosticsPageParts::readOnlyList(dm.fftDenikDg, u"SMDBGrid7"_s, diaryColumns,
                                                 m_context.prompt, page);
    // A double click does not open the reading. It checks the reading's link to the previous one
    // and offers to correct it; the detail has its own button.
    connect(m_diary, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &MachineDiagnosticsTab::repairChain);
    column->addWidget(m_diary, 1);
    auto *average = new QLabel(page);
    average->setObjectName(u"lblPrDenNapoc"_s);
    column->addWidget(average);
    core::data::TableDataset &machines = machine(m_context);
    // The label is refilled on each move of the register's cursor, with three decimals in the
    // default locale: 12.5 appears as 12,500 where the comma is the decimal sign. With no current
    // machine only the caption remains. The label is the context object, so the connection ends
    // with it.
    connect(&machines, &core::data::Dataset::currentChanged, average, [average, &machines] {
        const bool any = machines.isActive() && !machines.isEmpty();
        average->setText(
            tr("Průměrný denní nápočet :") + u' '
            + (any ? QLocale().toString(machines[u"PrDenNapoc"_s].asFloat(), 'f', 3) : QString()));
    });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(
        DiagnosticsPageParts::browsingNavigator(dm.fftDenikDg, m_context.prompt, page));
    m_diaryFilter = new ui::forms::ListFilterButtons(m_context, page);
    m_diaryFilter->filterButton()->setObjectName(u"btnFiltrDenikDG"_s);
    m_diaryFilter->storedButton()->setObjectName(u"LMDButton65"_s);
    m_diaryFilter->setList(dm.fftDenikDg, m_diary);
    buttons->addWidget(m_diaryFilter->filterButton());
    buttons->addWidget(m_diaryFilter->storedButton());
    auto *averageButton = DiagnosticsPageParts::button(
        u"LMDButton46"_s, tr("Vypočítat průměrný denní nápočet"), page);
    connect(averageButton, &QPushButton::clicked, this, &MachineDiagnosticsTab::averageIncrement);
    buttons->addWidget(averageButton);
    m_bulkReading = DiagnosticsPageParts::button(u"btnHromOdecet"_s,
                                                 tr("Zapsat odečet k připojeným nástrojům"), page);
    connect(m_bulkReading, &QPushButton::clicked, this, &MachineDiagnosticsTab::bulkReading);
    buttons->addWidget(m_bulkReading);
    m_readingDetail = DiagnosticsPageParts::button(u"LMDButton29"_s, tr("Detail odečtu"), page);
    connect(m_readingDetail, &QPushButton::clicked, this, &MachineDiagnosticsTab::readingDetail);
    buttons->addWidget(m_readingDetail);
    m_newReading = DiagnosticsPageParts::button(u"LMDButton25"_s, tr("Zapsat nový odečet"), page);
    m_newReading->setStyleSheet(u"font-weight: bold; color: green;"_s);
    connect(m_newReading, &QPushButton::clicked, this, &MachineDiagnosticsTab::newReading);
    buttons->addWidget(m_newReading);
    column->addLayout(buttons);

    ui::forms::GridPopupMenu *menu = m_diary->popupMenu();
    menu->addSeparator();
    QAction *list = menu->addAction(tr("Export Aktuální seznam"));
    list->setObjectName(u"Seznam2"_s);
    // Exports what the grid lists through the grid's own export; the next action instead writes
    // the dataset of all readings.
    connect(list, &QAction::triggered, m_diary, &ui::forms::DatasetGrid::exportRequested);
    QAction *whole = menu->addAction(tr("Export Celý soubor"));
    whole->setObjectName(u"Soubor2"_s);
    connect(whole, &QAction::triggered, this, &MachineDiagnosticsTab::exportAllReadings);
    QAction *advanced = menu->addAction(tr("Rozšířený export dat"));
    advanced->setObjectName(u"Advanceddataexport3"_s);
    // false selects the machine's own diary; the page for the other diagnostics calls the same
    // method with true.
    connect(advanced, &QAction::triggered, this, [this] { advancedExport(false); });
    menu->addSeparator();
    QAction *last = menu->addAction(tr("Smazat poslední"));
    last->setObjectName(u"Deletelast1"_s);
    connect(last, &QAction::triggered, this, &MachineDiagnosticsTab::deleteLastReading);
    QAction *chains = menu->addAction(tr("KERRIT přepočet"));
    chains->setObjectName(u"KERRITprepocet"_s);
    connect(chains, &QAction::triggered, this, &MachineDiagnosticsTab::recalculateChains);
    // Both conditions are evaluated each time the menu opens, so a change of user data or of the
    // workstation setting shows without rebuilding the tab. Deleting is enabled only when the
    // current fftUISall row has TypUIS 1, and it is greyed out otherwise. The recalculation is
    // hidden altogether where the installation rule does not hold.
    connect(menu, &QMenu::aboutToShow, this, [this, last, chains] {
        const core::modules::TDM &main = tdm(m_context);
        last->setEnabled(main.fftUISall.isActive() && !main.fftUISall.eof()
                         && main.fftUISall[u"TypUIS"_s].asInt() == 1);
        chains->setVisible(
            core::modules::tdm2::installationRule(tdm(m_context), chainRecalculationSetting));
    });
    return page;
}

// False also when the register is closed or empty, so callers need no check of their own before
// asking.
bool MachineDiagnosticsTab::isTool() const
{
    const core::data::TableDataset &machines = machine(m_context);
    return machines.isActive() && !machines.isEmpty() && machines[u"JeNastroj"_s].asBool();
}

// Brings the buttons in line with the current machine and the registered forms. Bulk entry writes
// to the attached tools, so it is hidden when the machine is itself a tool; a missing form only
// disables a button.
void MachineDiagnosticsTab::updateButtons()
{
    const bool tool = isTool();
    const bool diary = m_screens.contains(diaryForm);
    m_bulkReading->setVisible(!tool);
    m_bulkReading->setEnabled(diary);
    m_newReading->setEnabled(diary);
    m_readingDetail->setEnabled(diary);
    m_movementsPage->updateButtons();
    const bool other = m_screens.contains(otherDiaryForm);
    m_otherPage->newReadingButton()->setEnabled(other);
    m_otherPage->readingDetailButton()->setEnabled(other);
    m_state->update(tool);
}

// Opens the datasets on first display, which keeps building the card cheap. Later displays find
// them active and skip the opening, but still move to the last row.
void MachineDiagnosticsTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::modules::TDMdiag &dm = diag(m_context);
        for (core::data::TableDataset *table :
             {&dm.fftDenikDg, &dm.fftPohNastr, &dm.nxDGoStavy, &dm.nxDGoOdectyS,
              m_machineTools.get(), m_toolMachines.get(), m_toolProducts.get()}) {
            if (!table->isActive())
                table->open();
        }
        // The diaries and the states are placed on their last row, so after each display the
        // selection is there again. The three link tables keep their position. This has to follow
        // the opening loop, because a closed dataset has no rows to move through.
        for (core::data::TableDataset *table :
             {&dm.fftDenikDg, &dm.fftPohNastr, &dm.nxDGoStavy, &dm.nxDGoOdectyS})
            table->last();
    });
    // Runs after the datasets are open, outside the guarded block.
    updateButtons();
}

// Starts a reading for the current machine. mayEnter is asked first, with the machine's reading
// type; ReadingEntry then prepares the row, and the diary form receives the opening as its
// argument. If no opening comes back, no form is shown and nothing is refreshed.
void MachineDiagnosticsTab::newReading()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::modules::TDMdiag &dm = diag(m_context);
        if (!m_entry->mayEnter(machine(m_context)[u"TypOdectu"_s].asString()))
            return;
        // A read-only user writes his reading while the diary form is open.
        const core::data::ReadOnlyLift writable(m_context.readOnly);
        if (const auto opening = m_entry->newReading(dm.fftDenikDgAll)) {
            m_openers->open(diaryForm, opening->toArgument());
            DiaryOpeners::refreshAfter({&dm.fftDenikDg});
        }
    });
}

// The list dataset supplies the selected reading and fftDenikDgAll the rows the form works on;
// PorOdectu is the field passed to tie the two together.
void MachineDiagnosticsTab::readingDetail()
{
    core::modules::TDMdiag &dm = diag(m_context);
    m_openers->openDetail(dm.fftDenikDg, dm.fftDenikDgAll, u"PorOdectu"_s, diaryForm);
}

void MachineDiagnosticsTab::bulkReading()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::TableDataset &machines = machine(m_context);
        // An unfinished edit of the machine is stored first, so the list of attached tools and the
        // bulk reading start from the saved row.
        if (machines.isEditing())
            machines.post();
        // The attached tools are shown first; none, or going back, ends here.
        if (!isTool() && m_card.showAttachedTools && !m_card.showAttachedTools())
            return;
        core::modules::TDMdiag &dm = diag(m_context);
        // Lifts the read-only mode only until the end of this block. It is taken after the
        // attached tools were confirmed, so going back never lifts it.
        const core::data::ReadOnlyLift writable(m_context.readOnly);
        const diagnostics::DiaryOpening opening = m_entry->bulkReading(dm.fftDenikDgAll);
        m_openers->open(diaryForm, opening.toArgument());
        DiaryOpeners::refreshAfter({&dm.fftDenikDg});
    });
}

// Counterpart of newReading for the other diagnostics. The reading type comes from the selected
// diagnostic in nxDGoStavy instead of the machine, so without a selected row there is nothing to
// enter.
void MachineDiagnosticsTab::newOtherReading()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::modules::TDMdiag &dm = diag(m_context);
        if (!dm.nxDGoStavy.isActive() || dm.nxDGoStavy.isEmpty()
            || !m_entry->mayEnter(dm.nxDGoStavy[u"TypOdectu"_s].asString()))
            return;
        const core::data::ReadOnlyLift writable(m_context.readOnly);
        if (const auto opening = m_entry->newOtherReading(dm.nxDGoStavy, dm.nxDGoOdecty)) {
            m_openers->open(otherDiaryForm, opening->toArgument());
            // The states are refreshed along with the readings, because nxDGoStavy is the list the
            // reading was entered for.
            DiaryOpeners::refreshAfter({&dm.nxDGoOdectyS, &dm.nxDGoStavy});
        }
    });
}

void MachineDiagnosticsTab::otherReadingDetail()
{
    core::modules::TDMdiag &dm = diag(m_context);
    m_openers->openDetail(dm.nxDGoOdectyS, dm.nxDGoOdecty, u"PorOdectu"_s, otherDiaryForm);
}

// Has two modes. With a filter on the register it can assign averages to all the filtered machines
// in one run. Otherwise, or when that offer is declined, it computes the average of the current
// machine and lets the user accept it, type another or leave it unassigned.
void MachineDiagnosticsTab::averageIncrement()
{
    core::data::TableDataset &machines = machine(m_context);
    if (machines.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // A card without this callback counts as having no filter, which leads straight to the
        // single-machine path.
        const QStringList filtered =
            m_card.filteredMachines ? m_card.filteredMachines() : QStringList();
        if (!filtered.isEmpty()
            && m_context.prompt.confirm(
                tr("Chcete spustit výpočet pro nastavený filtr na strojích?") + u'\n'
                + tr("Počet strojů ve filtru: ") + QString::number(filtered.size()))) {
            core::services::WaitCursor wait;
            // The progress callback ignores its two numbers and only processes events, so the
            // window keeps repainting during a long run.
            m_tools->assignAverages(filtered, [](int, int) { QApplication::processEvents(); });
            machines.refresh();
            m_context.prompt.message(u"OK"_s, core::Prompt::Icon::None);
            return;
        }
        const QString number = machines[u"EvidCislo"_s].asString();
        // No value means no average could be given for this machine; the method then ends without
        // a question.
        const std::optional<double> average = m_tools->averageIncrement(number);
        if (!average)
            return;
        const QString shown = QLocale().toString(*average, 'f', 3);
        // Stays empty until the user decides. Declining both questions leaves it empty, and
        // nothing is written.
        std::optional<double> assigned;
        if (m_context.prompt.confirm(tr("Chcete přiřadit průměrný denní odečet ") + shown
                                     + tr(" do dg údržeb daného stroje?"))) {
            // The full value is assigned, not the displayed one: an average of 4.56789 is offered
            // as 4.568 but stored unrounded.
            assigned = *average;
        } else if (m_context.prompt.confirm(tr("Chcete přiřadit jiný průměrný denní odečet?"))) {
            // The computed average is the suggested text. Cancelling the input ends the method,
            // whereas an empty text goes on to the number check and is reported as invalid.
            const std::optional<QString> typed =
                m_context.prompt.input(tr("Zadejte"), tr("Prům.denní odečet"), shown);
            if (!typed)
                return;
            bool ok = false;
            // Parsed with the same locale that formatted the suggestion, so an unchanged
            // suggestion reads back correctly. Where the comma is the decimal sign, "12,5" gives
            // 12.5.
            const double value = QLocale().toDouble(typed->trimmed(), &ok);
            if (!ok) {
                m_context.prompt.error(tr("'%1' není platné číslo.").arg(*typed));
                return;
            }
            assigned = value;
        }
        if (!assigned)
            return;
        m_tools->assignAverage(number, *assigned);
        // The average is written by DiaryTools through the connection, not through this dataset,
        // so the register has to be read again to show it.
        machines.refresh();
    });
}

// Checks the selected reading, identified by machine number and PorOdectu. A break carries the
// stored MinStavDg and the expected one: with 120 stored and 125 expected the question offers to
// change 120 to 125. An intact link ends silently, so a double click on it has no visible effect.
void MachineDiagnosticsTab::repairChain()
{
    core::modules::TDMdiag &dm = diag(m_context);
    if (!dm.fftDenikDg.isActive() || dm.fftDenikDg.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const std::optional<diagnostics::DiaryTools::ChainBreak> broken =
            m_tools->chainBreakAt(dm.fftDenikDg[u"EvidCislo"_s].asString(),
                                  dm.fftDenikDg[u"PorOdectu"_s].value().toLongLong());
        if (!broken)
            return;
        if (!m_context.prompt.confirm(tr("Změnit MinStavDg z ") + QString::number(broken->current)
                                      + tr(" na ") + QString::number(broken->expected) + u" ?"_s))
            return;
        m_tools->repairChain(*broken);
        dm.fftDenikDg.refresh();
    });
}

// Common frame of both delete commands. The order matters: an empty list stops before any
// question, the user confirms, the service gate decides, and only then does remove() run. The
// final message appears only if remove() returned normally.
void MachineDiagnosticsTab::deleteLast(const core::data::TableDataset &readings,
                                       const QString &machine, const QString &origin,
                                       const std::function<void()> &remove)
{
    if (!readings.isActive() || readings.isEmpty())
        return;
    if (!m_context.prompt.confirm(tr("Chcete opravdu vymazat?")))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // A missing gate refuses the action, unlike showAttachedTools in bulkReading, whose
        // absence lets the work go on. The gate receives the origin with the machine and the
        // reading, for example "frmStroje.Deletelast1 : 1234/7" for reading 7 of machine 1234.
        if (!m_card.serviceGate
            || !m_card.serviceGate(origin + machine + u'/' + readings[u"PorOdectu"_s].asString()))
            return;
        remove();
        m_context.prompt.message(tr("Hotovo"), core::Prompt::Icon::None);
    });
}

void MachineDiagnosticsTab::deleteLastReading()
{
    core::modules::TDMdiag &dm = diag(m_context);
    // The number is read up front, guarded against an empty list. deleteLast returns on that same
    // condition, so the empty number does not reach the delete itself.
    const QString number = dm.fftDenikDg.isActive() && !dm.fftDenikDg.isEmpty()
        ? dm.fftDenikDg[u"EvidCislo"_s].asString()
        : QString();
    deleteLast(dm.fftDenikDg, number, u"frmStroje.Deletelast1 : "_s, [&] {
        m_tools->deleteLastReading(number);
        // The register is refreshed too, since the machine row shows data connected with its
        // readings, such as the average.
        DiaryOpeners::refreshAfter({&dm.fftDenikDg, &machine(m_context)});
    });
}

void MachineDiagnosticsTab::deleteLastOtherReading()
{
    core::modules::TDMdiag &dm = diag(m_context);
    // The machine number comes from the selected diagnostic, while the readings checked by
    // deleteLast come from nxDGoOdectyS. The diagnostic's name is added in the removal, because a
    // machine can have readings of several diagnostics.
    const QString number = dm.nxDGoStavy.isActive() && !dm.nxDGoStavy.isEmpty()
        ? dm.nxDGoStavy[u"EvidCislo"_s].asString()
        : QString();
    deleteLast(dm.nxDGoOdectyS, number, u"frmStroje.DeletelastO : "_s, [&] {
        m_tools->deleteLastOtherReading(number, dm.nxDGoStavy[u"Diagnostika"_s].asString());
        DiaryOpeners::refreshAfter({&dm.nxDGoOdectyS, &dm.nxDGoStavy});
    });
}

// Takes no machine: the helper gets only the starting time, and the register and the diary are
// both read again afterwards. The log is shown after the confirmation, one entry per line, and
// only if it has entries.
void MachineDiagnosticsTab::recalculateChains()
{
    if (!m_context.prompt.confirm(tr("Chcete opravdu spustit?")))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::services::WaitCursor wait;
        const QStringList log = m_tools->recalculateChains(chainRecalculationFrom, [] {
            // Processing events here keeps the window painted while the recalculation runs. The
            // callback returns false on every call.
            QApplication::processEvents();
            return false;
        });
        core::modules::TDMdiag &dm = diag(m_context);
        DiaryOpeners::refreshAfter({&dm.fftDenikDg, &machine(m_context)});
        m_context.prompt.message(u"OK"_s, core::Prompt::Icon::None);
        if (!log.isEmpty())
            m_context.prompt.message(log.join(u'\n'), core::Prompt::Icon::None);
    });
}

// The name is built from the date and the machine: machine 1234 on 5 March 2024 gives
// 20240305_1234_exportDG.xlsx. It holds no time, so repeated exports of a machine on one day get
// the same name. A folder stored for the logged-in user is used without asking; a blank one leads
// to the file chooser, whose empty answer means cancelled.
QString MachineDiagnosticsTab::exportPath(const QString &machine)
{
    const QString file =
        m_context.clock.today().toString(u"yyyyMMdd"_s) + u'_' + machine + u"_exportDG.xlsx"_s;
    const QString folder = m_context.connection
                               .scalar(u"SELECT PrintToFilePath FROM UisParam WHERE KodUIS = ?"_s,
                                       {tdm(m_context).loggedUserCode()})
                               .toString();
    if (!folder.trimmed().isEmpty())
        return QDir(folder).filePath(file);
    return m_chooseFile ? m_chooseFile(file) : QString();
}

void MachineDiagnosticsTab::exportAllReadings()
{
    QString path = m_chooseFile ? m_chooseFile(u"DenikDg.xlsx"_s) : QString();
    if (path.isEmpty())
        return;
    // A name typed without the extension gets it: "Denik" becomes "Denik.xlsx", while "Denik.XLSX"
    // stays as it is.
    if (!path.endsWith(u".xlsx"_s, Qt::CaseInsensitive))
        path += u".xlsx"_s;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The rows come from the dataset of all readings, the columns and titles from the diary
        // grid. The dataset is opened on demand and stays open afterwards.
        core::data::TableDataset &all = diag(m_context).fftDenikDgAll;
        if (!all.isActive())
            all.open();
        ui::grid::GridExcelExport::Options options;
        options.fieldMask = false;
        ui::grid::GridExcelExport(options).exportDataset(path, all, m_diary->columns());
    });
}

// Writes one machine's readings, with data for a chart, to a workbook and opens it. The rows are
// read by a separate query, so the grid supplies the columns but its filter does not limit the
// result; only the machine, the diagnostic and the period do.
void MachineDiagnosticsTab::advancedExport(bool other)
{
    core::modules::TDMdiag &dm = diag(m_context);
    core::data::TableDataset &readings = other ? dm.nxDGoOdectyS : dm.fftDenikDg;
    ui::forms::DatasetGrid *grid = other ? m_otherPage->readings() : m_diary;
    if (!readings.isActive() || (other && dm.nxDGoStavy.isEmpty()))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // With no period chosen, or no print service to ask, the export goes on without date
        // limits. An empty choice is therefore not a cancel.
        std::optional<std::pair<QDate, QDate>> chosen;
        if (reporting::printsOf(m_context))
            chosen = reporting::printsOf(m_context)->choosePeriod(u"btnObecnyVyber"_s);
        const bool period = chosen.has_value();
        const QDate from = chosen ? chosen->first : QDate();
        const QDate to = chosen ? chosen->second : QDate();
        const core::data::TableDataset &machines = machine(m_context);
        const QString number =
            other ? dm.nxDGoStavy[u"EvidCislo"_s].asString() : machines[u"EvidCislo"_s].asString();
        // The grid's visible columns of the table's own fields, in date order.
        diagnostics::ReadingChartExport::Sheet sheet;
        QStringList fields;
        std::vector<core::schema::FieldType> types;
        // fields, types and sheet.columns grow together, so one index means the same column in all
        // three. Columns with no matching table field, such as lookups, are left out because the
        // query could not select them. The spelling of the table definition is used rather than
        // the grid's, as the searches for DatOdectu and StavDg below are case-sensitive.
        for (const ui::grid::GridColumn &column : grid->columns()) {
            if (!column.visible)
                continue;
            for (const auto &def : readings.table().fields) {
                if (def.name.compare(column.fieldName, Qt::CaseInsensitive) == 0) {
                    fields << def.name;
                    types.push_back(def.type);
                    sheet.columns << column.title;
                }
            }
        }
        // With no usable column visible there is nothing to select, and the SELECT list would be
        // empty.
        if (fields.isEmpty())
            return;
        QString where = u"EvidCislo = ?"_s;
        // Values are appended in the same order as their placeholders in the condition: machine,
        // then diagnostic, then the two dates. A new condition has to extend both together.
        QVariantList values{number};
        if (other) {
            where += u" AND Diagnostika = ?"_s;
            values << dm.nxDGoStavy[u"Diagnostika"_s].asString();
        }
        // Both ends of the period are included, so choosing the same day twice selects the
        // readings dated that day.
        if (period) {
            where += u" AND DatOdectu >= ? AND DatOdectu <= ?"_s;
            values << from << to;
        }
        // Only table and field names from the schema are put into the text; the values stay bound.
        // The order by date, time and reading number gives the chart a chronological axis and
        // keeps readings of the same moment in sequence.
        QSqlQuery rows = m_context.connection.exec(
            u"SELECT %1 FROM %2 WHERE %3 ORDER BY DatOdectu, CasOdectu, PorOdectu"_s.arg(
                fields.join(u", "_s), readings.table().name, where),
            values);
        while (rows.next()) {
            QVariantList row;
            // Each value is converted according to the field type recorded for its position, so
            // that the workbook gets cells of a fitting kind.
            for (int i = 0; i < fields.size(); ++i)
                row << diagnostics::ReadingChartExport::cellValue(rows.value(i), types[size_t(i)]);
            sheet.rows.push_back(row);
        }
        sheet.title = number;
        sheet.headerLines << number + u" - "_s + machines[u"Nazev"_s].asString();
        if (period)
            sheet.headerLines << core::data::formatDate(from) + u" - "_s
                    + core::data::formatDate(to);
        // Positions within the exported columns, counted from zero: with PorOdectu, DatOdectu and
        // StavDg visible in that order they are 1 and 2. A column hidden in the grid is not
        // exported and gives -1.
        sheet.categoryColumn = int(fields.indexOf(u"DatOdectu"_s));
        sheet.valueColumn = int(fields.indexOf(u"StavDg"_s));
        sheet.seriesName = other ? dm.nxDGoStavy[u"Diagnostika"_s].asString() : u"StavDg"_s;
        // The path is settled last, so a file dialog appears only after the rows have been read
        // successfully. Cancelling it writes nothing.
        const QString path = exportPath(number);
        if (path.isEmpty())
            return;
        diagnostics::ReadingChartExport::write(path, sheet);
        // The opener can be replaced by an empty function, in which case the file is only written.
        if (m_openFile)
            m_openFile(path);
    });
}

} // namespace machines
