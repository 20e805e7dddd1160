/*
 * Shows the failure reports of the current machine list on two pages, a coloured grid with its
 * action buttons and a detail form, both bound to the shared dataset fftHlaseni. Showing the tab
 * re-reads parameters, colours and reports. Screens are opened by name through the shell, after a
 * check that the name is registered. Jumps, orders, repairs, the single print and the double click
 * first put fftHlaseniAll on the same report, because the code behind them reads from there. After
 * a step that may change a report, the list is refreshed and DBEdit58Change sets the buttons
 * again.
 */
#include "failures/forms/MachineReportsTab.h"

#include "failures/forms/ReportExcelExport.h"
#include "failures/forms/ReportListLook.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "ui/kit/DocumentsFolder.h"
#include "core/modules/tdmdiag/FailureReportRightChecks.h"
#include "failures/actions/IssueFromReport.h"
#include "failures/actions/RepairFromReport.h"
#include "failures/actions/ReportNavigation.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/card/ReportTextSearch.h"
#include "machines/forms/ConditionFilterButtons.h"
#include "machines/history/ListCondition.h"
#include "machines/history/ReportButtons.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/FindTextDialog.h"
#include "ui/forms/GridColours.h"
#include "ui/forms/ScreenServices.h"

#include <QFileDialog>
#include <QFont>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// The names below are keys into m_shell.screens. When a key is not registered, the action that
// needs it is disabled or returns without doing anything, so a misspelt key shows up as a dead
// button and not as an error.
const QString registerScreen = u"TfrmHlaseni"_s;
// The repairs tab writes a repair for a report ("pick:<n>", "personal:<n>").
const QString repairScreen = u"TfrmStrojeOpravaZHlaseni"_s;
const QString planScreen = u"TfrmPlan"_s;
const QString maintenanceScreen = u"TfrmUdrzby"_s;
const QString orderScreen = u"TfrmObjednavky"_s;
const QString jobScreen = u"TfrmZakazky"_s;
const QString analysisScreen = u"TfrmRozbTyp"_s;
// The failure register's prints ("list" or a report number).
const QString printScreen = u"TfrmHlaseniTisk"_s;

// Both accessors ask the context for the module at each call, so the tab keeps no module pointer
// of its own.
core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

core::modules::TDMdiag &diag(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>();
}

// The order here is the order given to the grid. QT_TRANSLATE_NOOP only marks the titles for
// translation and leaves them as plain literals; buildList passes the same context name,
// "machines::MachineReportsTab", to setColumns. Change the two together, or the titles are looked
// up under a context that has no entries for them.
std::vector<ui::kit::ListColumn> listColumns()
{
    std::vector<ui::kit::ListColumn> columns = {
        {u"PorHlas"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Poř."), 6},
        {u"Kdy"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Kdy zapsáno"), 14},
        {u"Kdo"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Kdo zapsal"), 8},
        {u"KdoFullLookUp"_s,
         QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Kdo zapsal(celé jméno)"), 20},
        {u"EvidCislo"_s,
         QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Evidenční číslo"),
         15,
         {},
         false},
        {u"ZkratkaHlas"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Zkratka hlášení"), 30},
        {u"TypHlas"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Typ hlášení"), 8},
        {u"Vyrizeno"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Vyřízeno?"), 5},
        {u"Odsunuto"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Odsunuto?"), 5},
        {u"Prevzato"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Převzato?"), 5},
        {u"KdyVyr"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Kdy vyřízeno"), 14},
        {u"KdoVyr"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Kdo vyřídil"), 8},
        {u"ReDoba"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Reakční doba(hod)"), 8},
        {u"JineEvidCislo"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Jiné evid.č."), 12},
        {u"BodOdstavky"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Bod odstávky"), 10},
        {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Nákl.středisko"),
         10},
        {u"Umisteni"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Umístění"), 10},
        {u"JeNastroj"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Nástroj?"), 5},
        {u"TypRes"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Typ řešení"), 8},
        {u"VyresitDo"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Vyrešit do"), 12},
        {u"KontrolaDne"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Kontrola dne"), 12},
        {u"NazevLookUp"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Název stroje"), 20},
        {u"NazevTypHlasLookUp"_s,
         QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Název typu hláš."), 20},
        {u"KdoPrevzal"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Kdo převzal"), 8},
        {u"KdyPrevzal"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Kdy převzal"), 14},
        {u"NaklStredLookUp"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Nakl.stř. název"),
         20},
        {u"NazevTypResLookUp"_s,
         QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Název typu řeš."), 20},
    };
    // These four get no title, only the field name and a width. They are the same fields the
    // pickers on the detail page write through analysisTypeClick.
    for (const QString &field : {u"RozbTyp1"_s, u"RozbTyp2"_s, u"RozbTyp3"_s, u"RozbTyp4"_s})
        columns.push_back({field, nullptr, 8});
    columns.push_back(
        {u"Dat1Reakce"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Datum 1.reakce"), 14});
    columns.push_back({u"DobaStart"_s,
                       QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Doba do 1.reakce(hod)"),
                       8});
    columns.push_back({u"PripojenK"_s,
                       QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Připojen k stroji č."),
                       12});
    columns.push_back({u"IDalarmu"_s, nullptr, 8});
    columns.push_back(
        {u"JeVystraha"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Výstraha?"), 5});
    columns.push_back({u"JeStop"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "STOP?"), 5});
    columns.push_back({u"ProstojOd"_s,
                       QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Stroj odstaven od"), 14});
    const std::pair<QString, const char *> narrow[] = {
        {u"Zdroj"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Zdroj")},
        {u"Partner"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Partner")},
        {u"Rozjezd"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Rozjezd")},
        {u"Safety"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Bezpečnost")}};
    for (const auto &[field, title] : narrow)
        columns.push_back({field, title, 8});
    columns.push_back(
        {u"KodModul"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Modul"), 12});
    columns.push_back(
        {u"NazevModul"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Název Modulu"), 20});
    columns.push_back(
        {u"SkMod"_s, QT_TRANSLATE_NOOP("machines::MachineReportsTab", "Skupina modulu"), 10});
    columns.push_back({u"JeOpr"_s, nullptr, 5});
    return columns;
}

} // namespace

// The text search and the list condition are both bound to the dataset that the grid shows, so
// each works on what the user sees. m_shell is a plain reference; m_shellAlive is what the methods
// test before they touch it.
MachineReportsTab::MachineReportsTab(core::AppContext &context, shell::Shell &shell,
                                     QWidget *parent)
    : QTabWidget(parent)
    , m_context(context)
    , m_shell(shell)
    , m_shellAlive(&shell)
    , m_search(std::make_unique<card::ReportTextSearch>(diag(context).fftHlaseni, context.prompt))
    , m_condition(std::make_unique<history::ListCondition>(diag(context).fftHlaseni,
                                                           std::function<void()>()))
{
    setObjectName(u"PageControl10"_s);
    // m_desktop owns the opener and m_opener merely points at it, so the pointer is good only as
    // long as m_desktop keeps that object. ExportExcel1Click uses m_opener and m_chooseFile
    // without knowing which opener or which dialog stands behind them.
    m_desktop = std::make_unique<core::services::DesktopServicesOpener>();
    m_opener = m_desktop.get();
    m_chooseFile = [this] {
        return QFileDialog::getSaveFileName(this, tr("Export - Excel"),
                                            ui::kit::documentsPath(u"Hlaseni.xlsx"_s),
                                            tr("Sešit Excelu (*.xlsx)"));
    };
    // The order of the two calls fixes the page indexes: the list becomes 0 and the detail 1.
    // findInTexts switches to index 1 by number, so a page inserted between them would break it.
    addTab(buildList(), tr("Seznam"));
    addTab(buildDetail(), tr("Detail"));
    m_findDialog = new ui::forms::FindTextDialog(this);
    connect(m_findDialog, &ui::forms::FindTextDialog::findRequested, this,
            &MachineReportsTab::findInTexts);
    // Connected only now because DBEdit58Change uses the buttons without checking the pointers;
    // both pages must be built before the first signal arrives. Moving to another row, a reset and
    // a change inside the row all lead to the same slot, since each can alter which steps are
    // allowed.
    core::data::TableDataset &list = reports();
    for (auto signal : {&core::data::Dataset::currentChanged, &core::data::Dataset::resetDone})
        connect(&list, signal, this, &MachineReportsTab::DBEdit58Change);
    connect(&list, &core::data::Dataset::rowChanged, this, &MachineReportsTab::DBEdit58Change);
}

// A std::unique_ptr needs the complete type to delete its object, and the includes above supply
// the types held by the members.
MachineReportsTab::~MachineReportsTab() = default;

// The dataset belongs to TDMdiag and not to the tab, so moving its current row or changing its
// filter is felt by everything else bound to it.
core::data::TableDataset &MachineReportsTab::reports() const
{
    return diag(m_context).fftHlaseni;
}

// Creates the grid, m_new, m_takeOver, m_resolve and m_filter, and through buildActions also
// m_navigation and m_repair. The other methods take these for granted.
QWidget *MachineReportsTab::buildList()
{
    auto *page = new QWidget(this);
    page->setObjectName(MachineTabs::ReportList);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    core::data::TableDataset &list = reports();
    m_grid = new ui::forms::DatasetGrid(list, m_context.prompt, page);
    m_grid->setObjectName(u"SMDBGrid9"_s);
    m_grid->setColumns(listColumns(), "machines::MachineReportsTab");
    m_grid->setReadOnly(true);
    // The column is ignored, so a whole row shares one look. The lambda reads m_colours at the
    // time of painting; colours loaded later by showEvent therefore need no new style function.
    m_grid->setCellStyle([this](int row, int, int role) -> QVariant {
        return failures::reportLookRole(rowLook(row), role, m_grid->palette());
    });
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &MachineReportsTab::SMDBGrid9DblClick);
    column->addWidget(m_grid, 1);

    auto *row = new QHBoxLayout;
    // Buttons enter the row in the order of the calls. The helper returns the button so that the
    // ones DBEdit58Change switches can be kept in members.
    const auto button = [&](const QString &name, const QString &caption, auto handler) {
        auto *b = new QPushButton(caption, page);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, handler);
        row->addWidget(b);
        return b;
    };
    m_new = button(u"btnNoveHlaseni"_s, tr("Nové"), &MachineReportsTab::btnNoveHlaseniClick);
    m_new->setStyleSheet(u"color: red"_s);
    m_takeOver = button(u"btnPrevzit"_s, tr("Převzít"), &MachineReportsTab::btnPrevzitClick);
    m_resolve = button(u"btnVyridit"_s, tr("Vyřídit"), &MachineReportsTab::btnVyriditClick);

    // The filter buttons work on the same m_condition object as quickFilter, so a condition set
    // one way is known to the other.
    m_filter = conditionFilterButtons(m_context, page, u"btnFiltrHlas"_s, u"LMDButton51"_s, list,
                                      m_grid, *m_condition);
    row->addLayout(m_filter->row());
    auto *quick = new QToolButton(page);
    quick->setObjectName(u"LMDButton52"_s);
    quick->setText(tr("Filtry"));
    quick->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(quick);
    menu->setObjectName(u"PopupMenuFiltrHlas"_s);
    // Each text is a condition over the fields of the list. The first choice has two halves: a
    // report with Vyrizeno = true and Odsunuto = true still appears, while one with Vyrizeno =
    // true and Odsunuto = false drops out.
    for (const auto &[name, caption, text] :
         {std::tuple{u"MenuItem6"_s, tr("pouze Nevyřízené"),
                     u"Vyrizeno = false OR Odsunuto = true"_s},
          std::tuple{u"MenuItem7"_s, tr("pouze Vyřízené nepřevzaté"),
                     u"Vyrizeno = true and Prevzato = false"_s},
          std::tuple{u"bezPevzatch1"_s, tr("bez Převzatých"), u"Prevzato = false"_s}}) {
        QAction *item = menu->addAction(caption);
        item->setObjectName(name);
        // The text is captured by value because the loop's tuples are gone by the time the item is
        // clicked.
        connect(item, &QAction::triggered, this, [this, text] { quickFilter(text); });
    }
    quick->setMenu(menu);
    row->addWidget(quick);
    row->addWidget(buildActions(page));
    auto *outputs = new QToolButton(page);
    outputs->setObjectName(u"btnTisk"_s);
    outputs->setText(tr("Tisk"));
    outputs->setToolTip(tr("Tisk aktuálního hlášení"));
    outputs->setPopupMode(QToolButton::InstantPopup);
    auto *outputMenu = new QMenu(outputs);
    outputMenu->setObjectName(u"PopupMenuTisk"_s);
    for (const auto &[name, caption, print] :
         {std::tuple{u"Skladovkarta1"_s, tr("Seznam hlášení"),
                     &MachineReportsTab::Skladovkarta1Click},
          std::tuple{u"selnkmaterilu1"_s, tr("Aktuální hlášení"),
                     &MachineReportsTab::selnkmaterilu1Click}}) {
        QAction *item = outputMenu->addAction(caption, this, print);
        item->setObjectName(name);
        // Checked each time the menu opens, so a print screen registered or removed after the tab
        // was built is taken into account. The Excel export needs no screen and stays outside this
        // check.
        connect(outputMenu, &QMenu::aboutToShow, item,
                [this, item] { item->setEnabled(registered(printScreen)); });
    }
    outputMenu->addAction(tr("Export - Excel"), this, &MachineReportsTab::ExportExcel1Click)
        ->setObjectName(u"ExportExcel1"_s);
    outputs->setMenu(outputMenu);
    row->addWidget(outputs);
    auto *find = new QPushButton(tr("Najít"), page);
    find->setObjectName(u"LMDButton53"_s);
    find->setToolTip(tr("Najít text v popisu hlášení"));
    connect(find, &QPushButton::clicked, this, &MachineReportsTab::LMDButton53Click);
    row->addWidget(find);
    row->addStretch(1);
    column->addLayout(row);
    return page;
}

// Builds the navigation and repair buttons as one widget. Both menus call prepareActions just
// before they show. That method handles the items of both menus at once, so m_repair must already
// have its menu by then, which holds because the whole pair is finished here before anything can
// be clicked.
QWidget *MachineReportsTab::buildActions(QWidget *owner)
{
    auto *pair = new QWidget(owner);
    auto *row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    auto *navigation = new QToolButton(pair);
    navigation->setObjectName(u"LMDButton54"_s);
    navigation->setText(tr("Navigace"));
    navigation->setPopupMode(QToolButton::InstantPopup);
    m_navigation = new QMenu(navigation);
    m_navigation->setObjectName(u"PopupMenuNav"_s);
    for (const auto &[name, caption, jump] :
         {std::tuple{u"MenuItem9"_s, tr("do Plánu"), Jump::Plan},
          std::tuple{u"doHotovchdreb1"_s, tr("do Hotových údržeb"), Jump::Maintenance},
          std::tuple{u"doObjednvek1"_s, tr("do Objednávek"), Jump::Orders},
          std::tuple{u"doZakzek1"_s, tr("do Zakázek"), Jump::Jobs}}) {
        QAction *item = m_navigation->addAction(caption);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, [this, jump] { navigate(jump); });
    }
    QAction *issue = m_navigation->addAction(tr("Vystavení Objednávky dle Hlášení"));
    issue->setObjectName(u"VystavenObjednvkydleHlen1"_s);
    connect(issue, &QAction::triggered, this, &MachineReportsTab::VystavenObjednvkydleHlen1Click);
    connect(m_navigation, &QMenu::aboutToShow, this, &MachineReportsTab::prepareActions);
    navigation->setMenu(m_navigation);

    m_repair = new QToolButton(pair);
    m_repair->setObjectName(u"LMDButton55"_s);
    m_repair->setText(tr("Oprava"));
    m_repair->setPopupMode(QToolButton::InstantPopup);
    auto *repairs = new QMenu(m_repair);
    repairs->setObjectName(u"PopupMenuStroj"_s);
    // The flag picks the path in writeRepair: false lets the user choose the repair, true writes a
    // personal one.
    for (const auto &[name, caption, personal] :
         {std::tuple{u"MenuItem8"_s, tr("Zápis opravy z hlášení (výběr opravy)"), false},
          std::tuple{u"Zpisjmennopravyzhlen1"_s, tr("Zápis opravy z hlášení (osobní oprava)"),
                     true}}) {
        QAction *item = repairs->addAction(caption);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, [this, personal] { writeRepair(personal); });
    }
    connect(repairs, &QMenu::aboutToShow, this, &MachineReportsTab::prepareActions);
    m_repair->setMenu(repairs);
    row->addWidget(navigation);
    row->addWidget(m_repair);
    return pair;
}

// Items are found by object name, not by pointer. A name that matches nothing is passed over
// silently, so renaming an item in buildActions without changing it here leaves that item
// permanently enabled.
void MachineReportsTab::prepareActions()
{
    const auto enable = [this](QMenu *menu, const QString &name, bool on) {
        if (QAction *item = menu->findChild<QAction *>(name))
            item->setEnabled(on);
    };
    enable(m_navigation, u"MenuItem9"_s, registered(planScreen));
    enable(m_navigation, u"doHotovchdreb1"_s, registered(maintenanceScreen));
    enable(m_navigation, u"doObjednvek1"_s, registered(orderScreen));
    enable(m_navigation, u"doZakzek1"_s, registered(jobScreen));
    // Whether an order can be issued is asked of OrderFromReport itself and not of a single screen
    // name. The m_shellAlive test has to come first, as the right-hand side already reaches into
    // m_shell.
    enable(m_navigation, u"VystavenObjednvkydleHlen1"_s,
           m_shellAlive
               && failures::actions::OrderFromReport(m_context, m_shell.screens).available());
    for (const QString &name : {u"MenuItem8"_s, u"Zpisjmennopravyzhlen1"_s})
        enable(m_repair->menu(), name, registered(repairScreen));
}

// Moves fftHlaseniAll to the report selected in the tab and tells whether that worked. Callers
// must not go on after false, since the register would then stand on some other report or on none.
// It can change the register's filter, so callers test the cheaper conditions first.
bool MachineReportsTab::onRegistersReport()
{
    const core::data::TableDataset &list = reports();
    if (!list.isActive() || list.isEmpty())
        return false;
    core::data::TableDataset &all = diag(m_context).fftHlaseniAll;
    // The number is copied out before the register is opened, searched or filtered, so the second
    // search looks for the same report as the first.
    const QVariant number = list[u"PorHlas"_s].value();
    bool found = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!all.isActive())
            all.open();
        // For report 125 hidden by the register's filter, the first search gives false, the filter
        // is replaced and the second search decides. If 125 is visible at once, the filter is left
        // alone. The replaced filter is not put back afterwards.
        found = all.locate(u"PorHlas"_s, {number});
        if (!found && m_shellAlive) {
            // The register's own filter hides it: only the user's rights stay.
            m_shell.filters.OnFilterRecHlaseni({});
            found = all.locate(u"PorHlas"_s, {number});
        }
    });
    // A report outside the user's rights is not found there either.
    return found;
}

// The registration test stands before onRegistersReport on purpose: with no screen to open, the
// register is neither moved nor has its filter replaced.
void MachineReportsTab::navigate(Jump jump)
{
    using Target = failures::actions::ReportNavigation::Jump;
    // Pairs each menu choice with its navigation target and its screen, so the two cannot drift
    // apart. The return after the switch is reached only by a value outside the four enumerators
    // and treats it as the plan.
    const auto [target, screen] = [jump]() -> std::pair<Target, QString> {
        switch (jump) {
        case Jump::Plan: return {Target::Plan, planScreen};
        case Jump::Maintenance: return {Target::Maintenance, maintenanceScreen};
        case Jump::Orders: return {Target::Orders, orderScreen};
        case Jump::Jobs: return {Target::Jobs, jobScreen};
        }
        return {Target::Plan, planScreen};
    }();
    if (!registered(screen) || !onRegistersReport())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The opening is handed over as a callable, which leaves it to go() to call it; the
        // callable reports back whether the screen's open() succeeded.
        failures::actions::ReportNavigation(m_context).go(
            target, [this, screen = screen] { return m_shell.screens.open(screen); });
    });
}

// Once onRegistersReport has succeeded, both datasets stand on the same report, so the number can
// be taken from the tab's own list.
void MachineReportsTab::VystavenObjednvkydleHlen1Click()
{
    if (!m_shellAlive || !onRegistersReport())
        return;
    const int number = reports()[u"PorHlas"_s].asInt();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        failures::actions::OrderFromReport(m_context, m_shell.screens).start(number);
    });
}

// Does nothing without a selected report, without the repair screen or when the register cannot
// reach the report. The register search comes last because it is the one test with a side effect.
void MachineReportsTab::writeRepair(bool personal)
{
    core::data::TableDataset &list = reports();
    if (!list.isActive() || list.isEmpty() || !registered(repairScreen) || !onRegistersReport())
        return;
    // The report register's checks and hand-over: the machine out of
    // operation, the right, the report's rights filter, an unfinished record.
    using failures::actions::RepairFromReport;
    core::modules::tdmdiag::FailureReportRightChecks rights(ui::forms::dataModules(m_context));
    // The command receives its two ways of opening a screen as callables. The first opens the
    // finished maintenance with three values joined by tabs. QVariantList::value gives an empty
    // variant for an index out of range, so a record of only "A" and "B" still yields three parts:
    // "A", "B" and an empty one.
    RepairFromReport command(
        m_context, rights,
        {[this](const QVariantList &record) {
             if (registered(maintenanceScreen))
                 m_shell.screens.open(maintenanceScreen,
                                      QStringList{record.value(0).toString(),
                                                  record.value(1).toString(),
                                                  record.value(2).toString()}
                                          .join(u'\t'));
         },
         [this](RepairFromReport::Path path, const failures::actions::RepairHandOver &handOver) {
             return m_shell.screens.open(repairScreen,
                                         RepairFromReport::repairArgument(path, handOver));
         }});
    // The refresh is in the same block as the run, so an exception from the command skips it. The
    // button update stands outside the block and follows in either case.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        command.run(personal ? RepairFromReport::Path::Personal : RepairFromReport::Path::Pick);
        list.refresh();
    });
    DBEdit58Change();
}

// Lays out the fields of the current report as bound editors, so moving in the list changes what
// this page shows. Only the four analysis types can be changed from here, through their picker
// buttons.
QWidget *MachineReportsTab::buildDetail()
{
    auto *page = new QWidget(this);
    page->setObjectName(MachineTabs::ReportDetail);
    auto *column = new QVBoxLayout(page);
    auto *box = new QGroupBox(tr("Hlášení"), page);
    auto *form = new QFormLayout(box);
    core::data::TableDataset &list = reports();
    // Every editor made here starts disabled. It is returned so that the caller can treat one
    // differently, as is done with the report text.
    const auto shown = [&](const QString &field, const QString &caption) {
        auto *editor = new ui::forms::FieldEditor(list[field], m_context.prompt, box);
        editor->setEnabled(false);
        form->addRow(caption, editor);
        return editor;
    };
    shown(u"EvidCislo"_s, tr("Evidenční číslo"));
    shown(u"NazevLookUp"_s, tr("Název stroje"));
    shown(u"PorHlas"_s, tr("Poř."));
    shown(u"TypHlas"_s, tr("Typ hlášení"));
    m_text = shown(u"Popis"_s, tr("Popis"));
    m_text->setObjectName(u"DBMemo12"_s);
    // The text stays readable (and its hits selectable), never typed into.
    m_text->setEnabled(true);
    // QTextEdit and QPlainTextEdit share no base class that has setReadOnly, hence the two casts.
    // The same pair returns in LMDButton53Click and findInTexts, so a third kind of editor would
    // have to be added in all three places.
    if (auto *rich = qobject_cast<QTextEdit *>(m_text->editor()))
        rich->setReadOnly(true);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(m_text->editor()))
        plain->setReadOnly(true);
    shown(u"Kdy"_s, tr("Kdy"));
    shown(u"KdoFullLookUp"_s, tr("Kdo"));
    shown(u"TypRes"_s, tr("Typ řešení"));
    shown(u"KontrolaDne"_s, tr("Kontrolovat dne"));
    // Indexed by level - 1, and the numbers in the names run downwards: level 1 gets
    // "RxDBComboEdit32", level 3 gets "RxDBComboEdit30" and is tied to the field RozbTyp3.
    const char *const pickers[] = {"RxDBComboEdit32", "RxDBComboEdit31", "RxDBComboEdit30",
                                   "RxDBComboEdit29"};
    for (int level = 1; level <= 4; ++level) {
        auto *line = new QWidget(box);
        auto *row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        auto *value =
            new ui::forms::FieldEditor(list[u"RozbTyp%1"_s.arg(level)], m_context.prompt, line);
        value->setEnabled(false);
        row->addWidget(value, 1);
        auto *pick = new QPushButton(u"…"_s, line);
        pick->setObjectName(QString::fromLatin1(pickers[level - 1]));
        // The level is captured by value; a reference to the loop variable would dangle once the
        // loop ends.
        connect(pick, &QPushButton::clicked, this, [this, level] { analysisTypeClick(level); });
        row->addWidget(pick);
        m_analysis << pick;
        form->addRow(tr("Rozb.typ%1").arg(level), line);
    }
    column->addWidget(box);
    return page;
}

// The look is worked out from the row, the loaded colours and the present time. Nothing is cached
// here, so a row can change its look as time passes although its data stays the same.
failures::ReportRowLook MachineReportsTab::rowLook(int row) const
{
    return failures::ReportRowColours::look(failures::ReportRowState::at(reports(), row), m_colours,
                                            m_context.clock.now());
}

// Brings the tab up to date each time it is shown. The steps in the block depend on their order,
// and an exception in one skips those after it: if the machine cannot be saved, the reports are
// not read. The picker, button and base class calls after the block still run.
void MachineReportsTab::showEvent(QShowEvent *event)
{
    core::modules::TDM &dm = tdm(m_context);
    core::data::TableDataset &list = reports();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // A new machine keeps "Detail" (the register refuses the tab); an
        // edited one is saved before its reports are read.
        if (dm.fftStroje.state() == core::data::Dataset::State::Edit)
            dm.fftStroje.post();
        if (dm.fftParam.isActive())
            dm.fftParam.refresh();
        else
            dm.fftParam.open();
        // Must follow the refresh or open of fftParam, from which the colours are read, and comes
        // before the list is re-read so that its rows are drawn with the new colours.
        m_colours = failures::ReportListColours::read(dm.fftParam);
        if (list.isActive())
            list.refresh();
        else
            list.open();
        // Each showing ends on the last row, so the report selected before the tab was hidden is
        // not kept.
        list.last();
    });
    // Repeated at every showing, because the set of registered screens may have changed since the
    // pickers were built.
    const bool pickers = registered(analysisScreen);
    for (QPushButton *pick : std::as_const(m_analysis))
        pick->setEnabled(pickers);
    DBEdit58Change();
    QTabWidget::showEvent(event);
}

// Sets the step buttons from the current machine and report. It is a slot for the list's signals
// and is also called directly after actions, so it has to cope with closed and empty datasets.
void MachineReportsTab::DBEdit58Change()
{
    const core::data::TableDataset &machine = tdm(m_context).fftStroje;
    const core::data::TableDataset &list = reports();
    const bool onMachine = machine.isActive() && !machine.isEmpty();
    const bool onReport = list.isActive() && !list.isEmpty();
    // The && guards matter: a field is read only when its dataset has a row. With no row the flag
    // counts as false, so an empty list looks like a report neither resolved nor taken over, with
    // onReport = false to tell the difference.
    const history::ReportButtons b = history::ReportButtons::of(
        onMachine && machine[u"JeMimoProvoz"_s].asBool(),
        onMachine && machine[u"JeBezZapisu"_s].asBool(), onReport,
        onReport && list[u"Vyrizeno"_s].asBool(), onReport && list[u"Prevzato"_s].asBool());
    for (QPushButton *step : {m_new, m_takeOver, m_resolve})
        step->setVisible(b.stepsShown);
    m_repair->setEnabled(b.repairEnabled);
    // Depends on the machine and not on a report, so the first report can be written while the
    // list is still empty. The other two steps also need what ReportButtons allows for the current
    // report.
    m_new->setEnabled(onMachine && registered(newReportScreen));
    m_takeOver->setEnabled(b.takeOverEnabled && registered(takeOverScreen));
    m_resolve->setEnabled(b.resolveEnabled && registered(resolveScreen));
    const QString lime = u"background-color: lime"_s;
    // The style sheet is set only when it would change, since setting one makes Qt restyle the
    // widget and this slot runs at every row move. If the button is already lime and resolveLime
    // is true, both sides are equal and nothing is done.
    if ((m_resolve->styleSheet() == lime) != b.resolveLime)
        m_resolve->setStyleSheet(b.resolveLime ? lime : QString());
}

// Also false once the shell is gone. A true result therefore covers the m_shellAlive test, and
// callers may use m_shell straight after it.
bool MachineReportsTab::registered(const QString &screen) const
{
    return m_shellAlive && m_shell.screens.contains(screen);
}

// Goes through RoleRights::load at each call for the role of the logged-in user; the tab stores no
// rights itself.
bool MachineReportsTab::hasRight(const QString &right) const
{
    return core::login::RoleRights::load(m_context.connection, tdm(m_context).loggedUserRole())
        .right(right);
}

// Passes the machine's EvidCislo as the argument. The result of open() is not looked at, so the
// list is re-read even if nothing was written.
void MachineReportsTab::btnNoveHlaseniClick()
{
    const core::data::TableDataset &machine = tdm(m_context).fftStroje;
    if (!machine.isActive() || machine.isEmpty() || !registered(newReportScreen))
        return;
    m_shell.screens.open(newReportScreen, machine[u"EvidCislo"_s].asString());
    core::data::runShowingErrors(&m_context.prompt, [&] { reports().refresh(); });
    DBEdit58Change();
}

// Shared path of taking over and resolving. The refusal arrives as an untranslated literal, marked
// with QT_TR_NOOP by the caller, and is translated only here. True means that the screen was
// opened, not that the user finished the step, because the result of open() is not used.
bool MachineReportsTab::openStep(const QString &screen, const QString &argument,
                                 const QString &right, const char *refusal)
{
    core::data::TableDataset &list = reports();
    if (!list.isActive() || list.isEmpty() || !registered(screen))
        return false;
    if (!hasRight(right)) {
        m_context.prompt.warning(tr(refusal) + u"\n\r"_s
                                 + tr("Požádejte správce programu o přidělení práva."));
        return false;
    }
    m_shell.screens.open(screen, argument);
    core::data::runShowingErrors(&m_context.prompt, [&] { list.refresh(); });
    DBEdit58Change();
    return true;
}

// The row test is needed here although openStep repeats it: the argument reads a field of the list
// before openStep gets to run.
void MachineReportsTab::btnPrevzitClick()
{
    const core::data::TableDataset &list = reports();
    if (!list.isActive() || list.isEmpty())
        return;
    openStep(takeOverScreen, list[u"PorHlas"_s].asString(), u"PrevzitHlas"_s,
             QT_TR_NOOP("Nemáte přiděleno právo : Přebírat vyřízená zapsaná hlášení ke stroji"));
}

void MachineReportsTab::btnVyriditClick()
{
    const core::data::TableDataset &list = reports();
    if (!list.isActive() || list.isEmpty())
        return;
    // The resolving screen takes a compact JSON object, while the take-over screen takes the bare
    // number. For report 125 that is {"report":125} here and 125 in btnPrevzitClick.
    const QJsonObject call{{u"report"_s, list[u"PorHlas"_s].asInt()}};
    openStep(resolveScreen, QString::fromUtf8(QJsonDocument(call).toJson(QJsonDocument::Compact)),
             u"VyriditHlas"_s,
             QT_TR_NOOP("Nemáte přiděleno právo : Vyřizovat zapsaná hlášení ke stroji"));
}

// The register screen gets no argument; it is fftHlaseniAll, already moved by onRegistersReport,
// that carries the chosen report. If the report cannot be reached there, the double click does
// nothing.
void MachineReportsTab::SMDBGrid9DblClick()
{
    if (registered(registerScreen) && onRegistersReport())
        m_shell.screens.open(registerScreen);
}

// Applies the condition together with the list's present filter options. The light is set outside
// the guarded block and from the condition's own state, so it also tells the truth after an
// attempt that failed.
void MachineReportsTab::quickFilter(const QString &text)
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_condition->apply(text, reports().filterOptions()); });
    m_filter->setLit(m_condition->conditioned());
}

// Offers the text selected in the detail as the search text, or an empty one if nothing is
// selected. The restart comes first, so that a newly opened search does not carry on from the
// previous hit.
void MachineReportsTab::LMDButton53Click()
{
    QString selected;
    if (auto *rich = qobject_cast<QTextEdit *>(m_text->editor()))
        selected = rich->textCursor().selectedText();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(m_text->editor()))
        selected = plain->textCursor().selectedText();
    m_search->restart();
    m_findDialog->start(selected);
}

// Runs once per request from the dialog, and each call asks for the next hit. The outcomes differ
// for the dialog: an error leaves it open for another try, a search without a hit closes it, and a
// hit leaves it open over the detail page.
void MachineReportsTab::findInTexts(const QString &text, bool matchCase)
{
    using Result = card::ReportTextSearch::Result;
    Result result = Result::NotFound;
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [&] { result = m_search->findNext(text, matchCase); }))
        return;
    if (result != Result::Found) {
        m_findDialog->close();
        return;
    }
    setCurrentIndex(1);
    // Generic because the two editor classes have no common cursor interface. The first
    // setPosition places the anchor and the second, with KeepAnchor, stretches the selection:
    // position 10 and length 4 select characters 10 to 13. The cursor is a separate object, so the
    // selection shows only after setTextCursor.
    const auto select = [this](auto *edit) {
        QTextCursor hit(edit->document());
        hit.setPosition(int(m_search->position()));
        hit.setPosition(int(m_search->position() + m_search->length()), QTextCursor::KeepAnchor);
        edit->setTextCursor(hit);
    };
    if (auto *rich = qobject_cast<QTextEdit *>(m_text->editor()))
        select(rich);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(m_text->editor()))
        select(plain);
}

void MachineReportsTab::Skladovkarta1Click()
{
    if (registered(printScreen))
        m_shell.screens.open(printScreen, u"list"_s);
}

// Here the user is told when the report cannot be found, whereas the other actions that rely on
// onRegistersReport just return. The number is then read from the register, which stands on the
// report.
void MachineReportsTab::selnkmaterilu1Click()
{
    if (!registered(printScreen))
        return;
    if (!onRegistersReport()) {
        m_context.prompt.message(tr("Hlášení nenalezeno!"));
        return;
    }
    m_shell.screens.open(printScreen, diag(m_context).fftHlaseniAll[u"PorHlas"_s].asString());
}

void MachineReportsTab::ExportExcel1Click()
{
    // The columns come from the grid and not from listColumns, so the export is given the grid's
    // own set.
    failures::exportReportsToExcel(m_context, *m_opener, reports(), m_grid->columns(),
                                   m_chooseFile);
}

// Lets the user pick a code for one of the four analysis levels and writes it to the current
// report. The range test protects the array below, which is indexed by level - 1.
void MachineReportsTab::analysisTypeClick(int level)
{
    core::data::TableDataset &list = reports();
    if (level < 1 || level > 4 || !list.isActive() || list.isEmpty() || !registered(analysisScreen))
        return;
    core::modules::TDMdiag &d = diag(m_context);
    core::data::TableDataset *codes[] = {&d.fftRozbTyp1, &d.fftRozbTyp2, &d.fftRozbTyp3,
                                         &d.fftRozbTyp4};
    // The code list is shared with the picker screen, which leaves its choice as the current row
    // there. It may therefore be read only after open() has returned true. The argument joins
    // level and present code with a tab, so level 2 with code "AB" is sent as "2", tab, "AB".
    core::data::TableDataset &chosen = *codes[level - 1];
    const QString field = u"RozbTyp%1"_s.arg(level);
    // The picker stands on the report's code and hands back its choice there.
    if (!m_shell.screens.open(analysisScreen,
                              QString::number(level) + u'\t' + list[field].asString())
        || !chosen.isActive() || chosen.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // An edit already under way is continued, not started again. The new value stays in the
        // edited record; this method does not post it.
        if (!list.isEditing())
            list.edit();
        list[field].setValue(chosen[u"Typ"_s].value());
        // Level 2 is the only one whose name is stored in the report next to its code.
        if (level == 2)
            list[u"RozbTypNazev2"_s].setValue(chosen[u"Nazev"_s].value());
    });
}

} // namespace machines
