/*
 * Puts together the machine card window: a list and a tree of machines, a tab for each side of the
 * chosen machine, and a view over a whole subtree. The list runs on the shared fftStroje dataset
 * and the tree on a cursor of its own, m_treeTable. The two keep each other in step: LocateHier
 * moves the tree to the list's record, and treeMachineChosen moves the list to the tree's node.
 * The constructor builds the parts in a fixed order, because later tabs take datasets and widgets
 * made by earlier ones. The subtree view borrows the shared cursors, so it has to be ended before
 * they can serve one machine again; showHeader does that when the list lands on a machine outside
 * the subtree.
 */
#include "machines/forms/TfrmStroje.h"

#include "machines/forms/MachineRegisterHeader.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/DatasetError.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/requests/MachinePickerRequest.h"
#include "machines/nonstepped/forms/NonSteppedTab.h"
#include "machines/nonstepped/forms/RepairsTab.h"
#include "machines/nonstepped/forms/SupplementsTab.h"
#include "machines/forms/ReportPicker.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "machines/forms/MachineDiagnosticsTab.h"
#include "machines/forms/TfrmPripojNastroje.h"
#include "machines/AttachedTools.h"
#include "machines/forms/MachineListOutputs.h"
#include "machines/forms/MtbfTab.h"
#include "machines/forms/MachineModulesTab.h"
#include "machines/forms/ConsumedPartsTab.h"
#include "machines/forms/MachineCardAttachments.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "core/schema/TableDef.h"
#include "machines/MachineHeader.h"
#include "machines/MachineListColumns.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/MachineTreeModel.h"
#include "ui/forms/VisibilityDesignerMenu.h"
#include "machines/forms/MachineDetailTab.h"
#include "machines/forms/MachineListTools.h"
#include "ui/forms/GridPopupMenu.h"
#include "shell/Shell.h"
#include "ui/forms/ContributedTab.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/grid/FieldTitles.h"
#include "ui/grid/GridColumns.h"
#include "ui/grid/GridLayoutFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QHBoxLayout>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// Loads the rights of the user's role through the connection on each call. The constructor hands
// the answer to m_repairs as a fixed value, while the repairs tab's mayPlan hook asks again each
// time.
bool mayPlanRepairs(core::AppContext &context)
{
    const int role = tdm(context).loggedUserRole();
    return core::login::RoleRights::load(context.connection, role).right(u"OpravaDoPlan"_s);
}

// How long a reading took, as the refresh messages say it.
QString secondsText(const QElapsedTimer &took)
{
    // Milliseconds become seconds with three decimals, so 1234 ms reads "1.234 s".
    return QString::number(double(took.elapsed()) / 1000.0, 'f', 3) + u" s"_s;
}

// The text a failed operation reports; empty when it succeeded or was
// aborted after telling the user itself.
QString failureOf(const std::function<void()> &operation)
{
    // An Abort gives the same empty text as success, so a caller cannot tell the two apart here.
    // An exception that is neither one of the named types nor derived from std::exception passes
    // through to the caller.
    try {
        operation();
    } catch (const core::data::Abort &) {
    } catch (const core::data::DatasetError &error) {
        return error.text();
    } catch (const core::db::DbError &error) {
        return error.userText();
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    }
    return {};
}

// The subtree view's colour of the header and the navigation buttons.
const QColor subtreeColour(0, 255, 255);

// The declaration with the window's filter services: the user's text joined
// to his rights on the list and the tree, the stored filter's name.
ui::kit::RegisterDeclaration declaration(core::AppContext &context, shell::Shell &shell,
                                         std::function<void()> repairsLeft)
{
    // The declaration is completed before the window exists, since the constructor passes it
    // straight to its base class. Both filter closures hold the shell by reference and may run
    // only while the shell lives.
    ui::kit::RegisterDeclaration d =
        machineRegisterDeclaration(ui::forms::dataModules(context), std::move(repairsLeft));
    d.list.filter.recordFilter = [&shell](const QString &text) {
        shell.filters.OnFilterRecStroje(text);
    };
    d.list.filter.storedName = [&shell] { return shell.storedFilterNames.name(u"Stroje"_s); };
    return d;
}

} // namespace

// The closure handed to the base class names m_repairs, which is constructed after the base. It
// may therefore be stored during base construction but not run until the members exist.
TfrmStroje::TfrmStroje(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : RegisterWindow(declaration(context, shell, [this] { m_repairs.run(); }), context, owner)
    , m_shell(shell)
    , m_shellAlive(&shell)
    , m_numbers(context.connection)
    , m_repairs(ui::forms::dataModules(context).get<core::modules::TDM2>().fftStrojeProf,
                tdm(context).loggedUserCode(), mayPlanRepairs(context))
    , m_move(context.connection, context.prompt)
    , m_marks(context.connection)
{
    setWindowTitle(tr("Karta stroje"));
    setMinimumSize(958, 605);
    setKeptWhenClosed(true);
    // Offers this window to the rest of the program as the machine register. The destructor
    // withdraws the offer, but only if the service still points to this window.
    context.services.set<MachineRegisterAccess>(this);
    core::modules::TDM &dm = tdm(context);
    // The tree reads the machines through its own cursor, under the list's filter.
    m_treeTable = &own(std::make_unique<core::data::TableDataset>(
        context.connection, dm.fftStroje.table(), u"tblStrojeHier"_s));
    // The table is prepared here but not opened. showTree opens it when the hierarchy is first
    // shown, and until then the methods that follow the tree test isActive and do nothing.
    m_treeTable->setIndexName(u"byEvidCisloAsc"_s);
    m_treeTable->setFilterCompiler(ui::forms::dataModules(context).context().filterCompiler);
    m_treeTable->setReadOnly(dm.loggedUserReadOnly());
    // The shell's filter lists hold plain pointers to both cursors, so the list and the tree can
    // be filtered together. The destructor must clear them, because m_treeTable belongs to this
    // window.
    m_shell.filters.lists.stroje = &dm.fftStroje;
    m_shell.filters.lists.strojeHier = m_treeTable;
    filter()->addTable(*m_treeTable);
    dm.setMachineNumberSource(&m_numbers);
    m_repairs.start(context.connection);
    if (!dm.fftStroje.isActive())
        dm.fftStroje.open();

    m_header = new MachineRegisterHeader(
        *this, context, m_shell.screens,
        {.refresh = [this] { refresh1Click(); },
         .step = [this](bool forward) { forward ? LMDButton43Click() : LMDButton42Click(); },
         .showAttachedTools = [this] { showAttachedTools(); }});
    // buildList comes first: it sets m_list and, through buildTree, m_treeView, and buildDetail
    // attaches its tools to both.
    buildList();
    buildDetail();
    // The plan, the performed maintenance and the failure reports are the
    // maintenance and failures areas' own tabs on the card.
    ui::forms::buildContributedTab(*this, context, MachineTabs::Plan, *this);
    buildDiagnostics();
    // Must precede the repairs, unstaged, MTBF and consumed parts tabs. It creates m_kindDetail,
    // m_subtree and m_consumedParts, which those tabs take by reference.
    buildSubtreeView();
    buildRepairs();
    buildNonStepped();
    buildSupplements();
    new MtbfTab(context, m_shell, *this, *m_subtree, page(MachineTabs::Mtbf));
    ui::forms::buildContributedTab(*this, context, MachineTabs::Performed, *this);
    new MachineCardAttachments(*this, *this, context, m_shell);
    // The inner tab control is looked up by its object name. If the page has no such control, the
    // two extra tabs are left out and the rest of the card is built as usual.
    if (auto *parts = page(MachineTabs::Parts)->findChild<QTabWidget *>(u"PageControl6"_s)) {
        parts->addTab(new MachineModulesTab(context, shell, parts), tr("Moduly"));
        parts->addTab(
            new ConsumedPartsTab(
                context, shell, *m_consumedParts, [parts] { parts->setCurrentIndex(0); }, parts),
            tr("Spotřebované díly"));
    }
    ui::forms::buildContributedTab(*this, context, MachineTabs::Reports, *this);
    // The list's sub-tab comes back as the user left it.
    m_listTabs->setCurrentIndex(
        context.registry.value(objectName() + u"/PageControl7"_s, 0).toInt());
    applyOverrides(u"frmStroje"_s, u"feStroje"_s);

    connect(&dm.fftStroje, &core::data::Dataset::currentChanged, this, [this] { showHeader(); });
    connect(&dm.fftStroje, &core::data::Dataset::rowChanged, this, [this] { showHeader(); });
    // A reading again (another workstation's save) tells its reset before it
    // stands on its record again, which currentChanged tells.
    connect(&dm.fftStroje, &core::data::Dataset::resetDone, this, [this] { showHeader(false); });
    showHeader();
}

// Undoes what the constructor registered elsewhere: the service, the diagnostics' register view,
// the machine number source and the shell's filter lists. Each holds a pointer to this window or
// to something it owns, or to the shared list.
TfrmStroje::~TfrmStroje()
{
    if (MachineRegisterAccess::of(context()) == this)
        context().services.set<MachineRegisterAccess>(nullptr);
    // The shared cursors are put back before the register goes.
    if (showsSubtree()) {
        // An exception leaving a destructor would terminate the program, so a failure to put the
        // cursors back is swallowed and the remaining clean-up still runs.
        try {
            m_subtree->end(SubtreeView::endAlways);
        } catch (...) {
        }
    }
    ui::forms::dataModules(context()).get<core::modules::TDMdiag>().setMachineRegisterView(nullptr);
    core::modules::TDM &dm = tdm(context());
    dm.setMachineNumberSource(nullptr);
    // The shell may be destroyed before this window. m_shell is a plain reference and cannot show
    // that, so m_shellAlive is asked before the filter lists are touched.
    if (!m_shellAlive)
        return;
    // Compared before it is cleared, so that a cursor registered by someone else in the meantime
    // stays registered.
    if (m_shell.filters.lists.stroje == &dm.fftStroje)
        m_shell.filters.lists.stroje = nullptr;
    if (m_shell.filters.lists.strojeHier == m_treeTable)
        m_shell.filters.lists.strojeHier = nullptr;
}

// Returns true only when the dialog was accepted. An empty register and a machine without tools
// both give false, and the second also tells the user.
bool TfrmStroje::showAttachedTools()
{
    core::modules::TDM &dm = tdm(context());
    if (dm.fftStroje.isEmpty())
        return false;
    const QString machine = dm.fftStroje.field(u"EvidCislo"_s).asString();
    if (attachedToolCount(context().connection, machine) == 0) {
        context().prompt.message(tr("Žádné připojené nástroje."));
        return false;
    }
    // Stays an empty function when the menu item of the machine card is disabled for this user, so
    // the dialog gets no way to open a tool's card.
    std::function<bool(const QString &)> openCard;
    if (m_shell.itemEnabled(u"mniStroje"_s))
        openCard = [this](const QString &tool) { return showToolCard(tool); };
    TfrmPripojNastroje attached(context().connection, machine, context().prompt,
                                std::move(openCard), this);
    return attached.exec() == QDialog::Accepted;
}

// A tool is itself a record of the register, found by its EvidCislo. The list moves first, then
// the tree if it has been opened, and last the diagnostics tab is shown. When the number is not
// found, the tab stays as it was.
bool TfrmStroje::showToolCard(const QString &tool)
{
    core::modules::TDM &dm = tdm(context());
    if (!dm.fftStroje.locate(u"EvidCislo"_s, {tool}))
        return false;
    if (m_treeTable->isActive())
        LocateHier(dm.fftStroje.field(u"ID"_s).value().toLongLong());
    tabs()->setCurrentIndex(behaviour().indexOfTab(MachineTabs::Diagnostics));
    return true;
}

// The diagnostics tab knows the card only through these closures. They read the window's state
// when called, so a filter or machine changed later is taken into account.
void TfrmStroje::buildDiagnostics()
{
    QWidget *diag = page(MachineTabs::Diagnostics);
    MachineDiagnosticsTab::Card card;
    card.showMachine = [this](const QString &number) { return showToolCard(number); };
    card.showTab = [this](const QString &tab) {
        tabs()->setCurrentIndex(behaviour().indexOfTab(tab));
    };
    // An unlit filter gives an empty list instead of all machines. A lit filter that matches
    // nothing gives an empty list too, so the receiver cannot tell the two cases apart.
    card.filteredMachines = [this] { return filter()->lit() ? listedMachines() : QStringList(); };
    card.listedMachines = [this] { return listedMachines(); };
    card.showAttachedTools = [this] { return showAttachedTools(); };
    // Once the shell is gone the gate answers false, so the service procedure is refused rather
    // than asked of a dead object.
    card.serviceGate = [this](const QString &origin) {
        return m_shellAlive && m_shell.gates.ServisniProcedura(origin);
    };
    m_diagnostics = new MachineDiagnosticsTab(context(), m_shell.screens, std::move(card), diag);
    diag->layout()->addWidget(m_diagnostics);
}

// Walks the shared list cursor from first to last, so the machines come in the list's order and
// under its filter. On an empty list the loop does not run and the result is empty.
QStringList TfrmStroje::listedMachines() const
{
    QStringList numbers;
    core::data::TableDataset &machines = tdm(context()).fftStroje;
    // The user's place is kept because the walk moves the same cursor that the card shows. Without
    // the bookmark the card would be left at the end of the list.
    const core::data::Bookmark place = machines.bookmark();
    for (machines.first(); !machines.eof(); machines.next())
        numbers << machines[u"EvidCislo"_s].asString();
    machines.gotoBookmark(place);
    return numbers;
}

void TfrmStroje::buildList()
{
    QWidget *top = page(MachineTabs::List);
    m_listTabs = new QTabWidget(top);
    m_listTabs->setObjectName(u"PageControl7"_s);
    m_listTabs->setTabPosition(QTabWidget::West);
    auto *list = new QWidget(m_listTabs);
    list->setObjectName(MachineTabs::FlatList);
    new QVBoxLayout(list);
    auto *hierarchy = new QWidget(m_listTabs);
    hierarchy->setObjectName(MachineTabs::Hierarchy);
    new QVBoxLayout(hierarchy);
    m_listTabs->addTab(list, tr("Seznam"));
    m_listTabs->addTab(hierarchy, tr("Hierarchie"));
    static_cast<QVBoxLayout *>(top->layout())->insertWidget(0, m_listTabs);
    // Page 1 is the hierarchy. Showing it is what opens the tree's table and brings the tree to
    // the list's machine.
    connect(m_listTabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            showTree();
    });
    core::modules::TDM &dm = tdm(context());
    ui::forms::DatasetGrid *grid = masterGrid();
    list->layout()->addWidget(grid);
    connect(grid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            [this] { showTab(MachineTabs::Detail); });
    m_list = grid;
    // Numbers of machines with a warning orange, with a stop red.
    const int numberColumn = dm.fftStroje.field(u"EvidCislo"_s).index();
    const int warningField = dm.fftStroje.field(u"JeVystraha"_s).index();
    const int stopField = dm.fftStroje.field(u"JeStop"_s).index();
    grid->setCellStyle(
        [&dm, numberColumn, warningField, stopField](int row, int column, int role) -> QVariant {
            // An empty QVariant leaves the cell's usual look, so only the text colour of the
            // number column can change. A machine with neither a warning nor a stop falls out
            // below, when its colour is not valid.
            if (role != Qt::ForegroundRole || column != numberColumn)
                return {};
            const QColor colour =
                MachineHeader::numberColour(dm.fftStroje.valueAt(row, warningField).toBool(),
                                            dm.fftStroje.valueAt(row, stopField).toBool());
            return colour.isValid() ? QVariant(colour) : QVariant();
        });
    // The shortcut works only while the focus is in the grid or its children. The tree has its own
    // Ctrl+F with the same scope, so the two do not compete for the key.
    auto *findKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), grid);
    findKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(findKey, &QShortcut::activated, this, &TfrmStroje::findInList);

    QWidget *bar = listBar();
    // While the tree is shown its own buttons stand in for the list's: they
    // move through the tree and read the tree again; nothing is posted there.
    auto *treeButtons = new QWidget(bar);
    treeButtons->setObjectName(u"DBNavigator13Tree"_s);
    auto *treeRow = new QHBoxLayout(treeButtons);
    treeRow->setContentsMargins(0, 0, 0, 0);
    // QT_TR_NOOP only marks the hints for translation; tr(m.hint) translates them when the buttons
    // are made. The names become object names and are not translated.
    const struct
    {
        const char *name;
        Qt::ArrowType arrow;
        const char *hint;
        TreeMove move;
    } moves[] = {{"First", Qt::UpArrow, QT_TR_NOOP("První"), TreeMove::First},
                 {"Prior", Qt::LeftArrow, QT_TR_NOOP("Předchozí"), TreeMove::Prior},
                 {"Next", Qt::RightArrow, QT_TR_NOOP("Další"), TreeMove::Next},
                 {"Last", Qt::DownArrow, QT_TR_NOOP("Poslední"), TreeMove::Last}};
    for (const auto &m : moves) {
        auto *button = new QToolButton(treeButtons);
        button->setObjectName(QString::fromLatin1(m.name));
        button->setArrowType(m.arrow);
        button->setToolTip(tr(m.hint));
        // The click handler takes a copy of the move, because the table of moves is local and no
        // longer exists when the button is pressed.
        const TreeMove move = m.move;
        connect(button, &QToolButton::clicked, this, [this, move] { moveInTree(move); });
        treeRow->addWidget(button);
    }
    auto *reread = new QToolButton(treeButtons);
    reread->setObjectName(u"Refresh"_s);
    reread->setText(tr("Obnovit"));
    connect(reread, &QToolButton::clicked, this, [this] {
        // The id is taken before the reload, since a model index does not outlive it. The node is
        // found again by that id afterwards; an id of 0 or less means no node was chosen.
        const qint64 id = m_treeModel->idAt(m_treeView->currentIndex());
        QElapsedTimer took;
        took.start();
        core::data::runShowingErrors(&context().prompt, [&] { m_treeTable->refresh(); });
        m_treeModel->reload();
        if (id > 0)
            LocateHier(id);
        // The service login sees how long the tree takes to read.
        if (tdm(context()).loggedUserName().toUpper() == u"MASTER"_s)
            context().prompt.message(secondsText(took));
    });
    treeRow->addWidget(reread);
    treeButtons->setVisible(false);
    QHBoxLayout *row = listBarRow();
    row->insertWidget(row->indexOf(listNavigator()) + 1, treeButtons);
    ui::forms::DatasetNavigator *navigator = listNavigator();
    // Exactly one of the two button sets is visible: the tree's on page 1, the list's on the other
    // page.
    connect(m_listTabs, &QTabWidget::currentChanged, this, [navigator, treeButtons](int index) {
        navigator->setVisible(index != 1);
        treeButtons->setVisible(index == 1);
    });
    m_finder = locateEdit();
    new MachineListOutputs(context(), m_shell, *this, *this, *grid, bar);
    buildTree(hierarchy);
}

// Builds the view, its context menu and its shortcut over m_treeTable, which is still closed at
// this point. The model therefore gets its rows later, from showTree.
void TfrmStroje::buildTree(QWidget *page)
{
    m_treeModel = new MachineTreeModel(*m_treeTable, this);
    m_treeView = new QTreeView(page);
    m_treeView->setObjectName(u"cxDBTreeList1"_s);
    m_treeView->setModel(m_treeModel);
    m_treeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_treeView->setDragDropMode(QAbstractItemView::DragDrop);
    m_treeView->setDefaultDropAction(Qt::MoveAction);
    m_treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    page->layout()->addWidget(m_treeView);
    // Whether nodes can be dragged is settled once, when the window is built. The "Bez zápisu?"
    // commands ask for the same right each time they run.
    m_treeModel->setMovable(mayMoveInTree());
    // A drop changes nothing by itself: the model reports the wanted move, and moveMachines writes
    // it and reads the tree again.
    connect(m_treeModel, &MachineTreeModel::moveRequested, this, &TfrmStroje::moveMachines);
    connect(m_treeView, &QTreeView::doubleClicked, this, [this] { showTab(MachineTabs::Detail); });

    auto *toTop = new QAction(tr("Přenést do 1.levelu hierarchie"), m_treeView);
    toTop->setObjectName(u"Penstdo1leveluhierarchie1"_s);
    connect(toTop, &QAction::triggered, this, &TfrmStroje::moveToTopLevel);
    auto *expand = new QAction(tr("Rozbalit"), m_treeView);
    expand->setObjectName(u"Rozbalit1"_s);
    connect(expand, &QAction::triggered, m_treeView, &QTreeView::expandAll);
    auto *collapse = new QAction(tr("Sbalit"), m_treeView);
    collapse->setObjectName(u"Sbalit1"_s);
    connect(collapse, &QAction::triggered, m_treeView, &QTreeView::collapseAll);
    // This action and the next are created without a text. PopupMenuHierPopup writes it, because
    // it carries the number of the focused node or of the subtree's root.
    m_nodeDetails = new QAction(m_treeView);
    m_nodeDetails->setObjectName(u"Detailyuzlu"_s);
    connect(m_nodeDetails, &QAction::triggered, this, &TfrmStroje::DetailyUzlu);
    m_nodeDetailsOff = new QAction(m_treeView);
    m_nodeDetailsOff->setObjectName(u"Detailyuzludeaktivace"_s);
    connect(m_nodeDetailsOff, &QAction::triggered, this,
            [this] { DetailyUzluZrus(SubtreeView::endAlways); });
    m_withoutRecords = new QAction(tr("Bez zápisu?"), m_treeView);
    m_withoutRecords->setObjectName(u"BezZapisu"_s);
    m_withoutRecords->setCheckable(true);
    auto *marks = new QMenu(m_treeView);
    QAction *current = marks->addAction(tr("aktuální"), this, &TfrmStroje::BezZapisuAktClick);
    current->setObjectName(u"BezZapisuAkt"_s);
    QAction *all =
        marks->addAction(tr("označit všechny uzly"), this, [this] { markAllGroups(true); });
    all->setObjectName(u"BezZapisuAll"_s);
    QAction *none =
        marks->addAction(tr("odznačit všechny uzly"), this, [this] { markAllGroups(false); });
    none->setObjectName(u"odznaitvechnyuzly1"_s);
    m_withoutRecords->setMenu(marks);
    auto *findKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), m_treeView);
    findKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(findKey, &QShortcut::activated, this, &TfrmStroje::findInList);
    m_treeView->addActions(
        {m_nodeDetails, m_nodeDetailsOff, toTop, expand, collapse, m_withoutRecords});
    // These items are hidden while a subtree is shown; the list is kept so PopupMenuHierPopup can
    // switch them together.
    m_structureItems = {toTop, expand, collapse};
    connect(m_treeView, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // The items are brought up to date just before the menu opens, because the focused node,
        // the rights and the subtree view may have changed since the last time.
        PopupMenuHierPopup();
        QMenu::exec(m_treeView->actions(), m_treeView->viewport()->mapToGlobal(at), nullptr,
                    m_treeView);
    });
    PopupMenuHierPopup();

    // Without a stored layout the header keeps its default columns. The file is the one hideEvent
    // writes.
    QFile layout(treeLayoutFile());
    if (layout.open(QIODevice::ReadOnly))
        m_treeView->header()->restoreState(layout.readAll());
}

// Reading and writing the tree's layout both go through this path, so they meet on the same file.
// The folder depends on the base folder, the language and the login, so another login does not
// share it.
QString TfrmStroje::treeLayoutFile() const
{
    const ui::grid::GridContext grid = ui::forms::gridContext(context());
    return ui::grid::GridLayoutFolder(grid.baseFolder, grid.language, grid.login).userFolder()
        + u"StrojeHier.grd"_s;
}

// Runs each time the hierarchy page is shown. The first run opens the table and fills the model;
// later runs just bring the tree to the list's machine.
void TfrmStroje::showTree()
{
    core::modules::TDM &dm = tdm(context());
    if (!m_treeTable->isActive()) {
        // The tree takes the list's filter when it is first shown.
        m_treeTable->setFilterOptions(dm.fftStroje.filterOptions());
        // The user's text is applied again now that the tree takes part, and the switched-on state
        // is copied from the list. Both come before open, so the first reading is already
        // filtered.
        m_shell.filters.OnFilterRecStroje(filter()->userFilter());
        m_treeTable->setFiltered(dm.fftStroje.isFiltered());
        m_treeTable->open();
        m_treeModel->reload();
        m_treeView->collapseAll();
        // Connected only after the first filling, so loading and collapsing the tree cannot move
        // the list. The table is active from then on, which keeps a later showing from connecting
        // a second time.
        connect(m_treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &TfrmStroje::treeMachineChosen);
    }
    // A row being edited is stored first. treeMachineChosen ignores the tree while the list is
    // editing, so without this the two would drift apart.
    if (dm.fftStroje.isEditing())
        dm.fftStroje.post();
    if (dm.fftStroje.isActive() && !dm.fftStroje.isEmpty())
        LocateHier(dm.fftStroje.field(u"ID"_s).value().toLongLong());
    m_treeView->setFocus();
}

// Runs whenever the tree's current node changes, whether by the user or by LocateHier. The
// comparison of numbers breaks the circle: when LocateHier has just gone to the list's own
// machine, the numbers agree and the list is not moved again.
void TfrmStroje::treeMachineChosen()
{
    core::data::Dataset &machines = behaviour().master();
    const QString number = m_treeModel->numberAt(m_treeView->currentIndex());
    if (number.isEmpty() || machines.isEditing()
        || machines.field(u"EvidCislo"_s).asString().compare(number, Qt::CaseInsensitive) == 0)
        return;
    machines.locate(u"EvidCislo"_s, {number}, core::data::LocateOptions{true, false});
}

// Looks for the node in the loaded model first. If it is missing, for instance because the machine
// was just added, the table is read once more and the search repeated. If it is still missing, the
// tree stays where it was.
void TfrmStroje::LocateHier(qint64 id)
{
    QModelIndex node = m_treeModel->indexOfId(id);
    if (!node.isValid() && m_treeTable->isActive()) {
        m_treeTable->refresh();
        m_treeModel->reload();
        node = m_treeModel->indexOfId(id);
    }
    if (!node.isValid())
        return;
    m_treeView->setCurrentIndex(node);
    m_treeView->scrollTo(node, QAbstractItemView::PositionAtTop);
}

void TfrmStroje::jumpedTo()
{
    if (m_treeTable->isActive())
        LocateHier(behaviour().master().field(u"ID"_s).value().toLongLong());
}

// Does nothing until the hierarchy has been opened for the first time; showTree then finds the
// list's machine by itself.
void TfrmStroje::followInTree(qint64 id)
{
    if (m_treeTable->isActive())
        LocateHier(id);
}

// True means that the list stands on the machine. During an edit the answer is false even for the
// current machine, so an unfinished row is not left or posted behind the user's back.
bool TfrmStroje::showMachine(const QString &number)
{
    core::data::Dataset &machines = behaviour().master();
    if (machines.isEditing())
        return false;
    if (machines.field(u"EvidCislo"_s).asString().compare(number, Qt::CaseInsensitive) != 0
        && !machines.locate(u"EvidCislo"_s, {number}, core::data::LocateOptions{true, false}))
        return false;
    // The tree is moved only when it is in view and stands elsewhere. A hidden tree is brought up
    // to date by showTree when its page is chosen.
    if (treeShown()
        && m_treeModel->numberAt(m_treeView->currentIndex()).compare(number, Qt::CaseInsensitive)
            != 0)
        LocateHier(machines.field(u"ID"_s).value().toLongLong());
    return true;
}

// The subtree view is ended first, because its member list was taken from the tree as it stood
// before the move. If the move reports that it was not made, the tree is not read again.
void TfrmStroje::moveMachines(const QList<qint64> &ids, qint64 target)
{
    DetailyUzluZrus(SubtreeView::endAlways);
    if (!m_move.move(ids, target))
        return;
    m_treeTable->refresh();
    m_treeModel->reload();
    // Goes to the first moved machine, or to the target when the list is empty: ids 12 and 15 with
    // target 7 give 12, no ids give 7.
    LocateHier(ids.value(0, target));
}

// A machine without a ParentID stands at the top. The value is cleared through the list's dataset,
// so the list must first stand on the machine chosen in the tree; if it cannot be found there,
// nothing is written.
void TfrmStroje::moveToTopLevel()
{
    core::data::Dataset &machines = behaviour().master();
    const QString number = m_treeModel->numberAt(m_treeView->currentIndex());
    if (number.isEmpty())
        return;
    if (machines.field(u"EvidCislo"_s).asString().compare(number, Qt::CaseInsensitive) != 0
        && !machines.locate(u"EvidCislo"_s, {number}, core::data::LocateOptions{true, false}))
        return;
    const qint64 id = machines.field(u"ID"_s).value().toLongLong();
    // A failure is shown and ends the command before the tree is read again.
    const bool moved = core::data::runShowingErrors(&context().prompt, [&] {
        machines.edit();
        machines.field(u"ParentID"_s).setValue(QVariant());
        machines.post();
    });
    if (!moved)
        return;
    m_treeTable->refresh();
    m_treeModel->reload();
    LocateHier(id);
}

// Creates the two detail cursors owned by this window, then the subtree view over all cursors that
// normally follow one machine.
void TfrmStroje::buildSubtreeView()
{
    core::AppContext &c = context();
    core::data::DataModules &modules = ui::forms::dataModules(c);
    auto &dm = modules.get<core::modules::TDM>();
    auto &dm2 = modules.get<core::modules::TDM2>();
    auto &diag = modules.get<core::modules::TDMdiag>();
    m_consumedParts = std::make_unique<core::data::TableDataset>(
        c.connection, *modules.context().tables(u"UdrzbyMat"_s), u"tblUdrzbyMatAll"_s);
    m_consumedParts->setIndexName(u"byEvidCislo&KodMat"_s);
    // Outside the subtree view this cursor follows the list's current machine, as the other
    // details do.
    m_consumedParts->setMaster(&dm.fftStroje, u"EvidCislo"_s);
    m_consumedParts->setFilterCompiler(modules.context().filterCompiler);
    m_kindDetail = std::make_unique<core::data::TableDataset>(
        c.connection, *modules.context().tables(u"StupneUdrzby"_s), u"tblStupneUdrzbyPodr"_s);
    m_kindDetail->setIndexName(u"byNazevAsc"_s);
    // Follows the current row of the non-stepped maintenance, not the machine, so it shows the
    // maintenance degree belonging to that row.
    m_kindDetail->setMaster(&dm2.fftStrojeProf, u"IDstupneU"_s);
    behaviour().addTabDatasets(MachineTabs::Parts, {m_consumedParts.get()});
    for (const QString &tab : {MachineTabs::Unstaged, MachineTabs::Repairs})
        behaviour().addTabDatasets(tab, {}, {m_kindDetail.get()});

    // Each entry gives a dataset, the field in which it holds the machine number, and an index
    // name, empty where none is named. The field names differ from table to table, so they cannot
    // be unified. The datasets are passed by pointer, so m_consumedParts must already exist.
    m_subtree = std::make_unique<SubtreeView>(
        c.connection.dialect(),
        std::vector<SubtreeView::Detail>{
            {&dm2.fftStrojeProf, u"EvidCislostroje"_s, {}},
            {&diag.fftHlaseni, u"EvidCislo"_s, u"byPorHlas"_s},
            {&dm.fftUdrzby, u"EvidCisloStroje"_s, u"byDatum&EC"_s},
            {&dm.fftPlanDetail, u"EvidCisloStroje"_s, {}},
            {&diag.fftStrDispCas, u"EvidCisStroje"_s, {}},
            {&diag.fftStrSledPro, u"EvidCisStroje"_s, u"byDatum"_s},
            {&dm.fftDokumenty, u"EvidCisloStroje"_s, {}},
            {&dm2.fftStrojePartneri, u"EvidCisloStroje"_s, u"byKod"_s},
            {&dm.fftSoucasti, u"EvidCisloStroje"_s, u"byKodMat"_s},
            {m_consumedParts.get(), u"IDstroje"_s, u"byKodMat&Datum"_s},
        });
    diag.setMachineRegisterView(this);
}

void TfrmStroje::PopupMenuHierPopup()
{
    const QModelIndex focused = m_treeView->currentIndex();
    const QString number = m_treeModel->numberAt(focused);
    // Children are asked for on column 0, because in a tree model they hang on the first column
    // while the focus may be in another one.
    const bool group = focused.isValid() && m_treeModel->hasChildren(focused.siblingAtColumn(0));
    const bool on = showsSubtree();
    m_nodeDetails->setText(tr("DETAILY UZLU", "IDS_67") + u" ["_s + number + u"]"_s);
    // Offered for a group unless that group is the root already shown. With 100 shown, the item is
    // hidden on 100 but offered on its child 110 if that has children of its own.
    m_nodeDetails->setVisible(group && !(on && number == m_subtree->rootNumber()));
    m_nodeDetailsOff->setText(tr("DETAILY UZLU", "IDS_67") + u" ["_s
                              + (on ? m_subtree->rootNumber() : QString()) + u"] - "_s
                              + tr("deaktivace", "IDS_69"));
    m_nodeDetailsOff->setVisible(on);
    for (QAction *item : std::as_const(m_structureItems))
        item->setVisible(!on);
    m_withoutRecords->setChecked(m_treeModel->withoutRecordsAt(focused));
    m_withoutRecords->setEnabled(mayMoveInTree());
}

// The role's rights are loaded on every call, so this belongs in user actions, not in painting or
// loops.
bool TfrmStroje::mayMoveInTree() const
{
    return HierarchyMove::allowed(
        isAdministrator(),
        core::login::RoleRights::load(context().connection, tdm(context()).loggedUserRole())
            .right(u"PresunHier"_s));
}

// An id of 0 or less means that no node is focused. m_marks works on the connection and not on a
// cursor, so both the tree and the list have to be read again to show the new mark.
void TfrmStroje::BezZapisuAktClick()
{
    const qint64 id = m_treeModel->idAt(m_treeView->currentIndex());
    if (id <= 0 || !mayMoveInTree())
        return;
    if (!core::data::runShowingErrors(&context().prompt, [&] { m_marks.toggle(id); }))
        return;
    m_treeTable->refresh();
    m_treeModel->reload();
    LocateHier(id);
    behaviour().master().refresh();
}

// Sets the mark on the groups the model holds at the moment. The focused id is remembered first,
// because the reload drops the model's indexes.
void TfrmStroje::markAllGroups(bool marked)
{
    if (!mayMoveInTree())
        return;
    const qint64 back = m_treeModel->idAt(m_treeView->currentIndex());
    core::services::WaitCursor wait;
    core::data::runShowingErrors(&context().prompt,
                                 [&] { m_marks.setOn(m_treeModel->groupIds(), marked); });
    // Restored also after a failure.
    failureOf([&] { m_treeTable->refresh(); });
    m_treeModel->reload();
    if (back > 0)
        LocateHier(back);
}

// Shows the records of a whole group instead of one machine. A node without children is refused
// here too, although the menu already hides the item for it.
void TfrmStroje::DetailyUzlu()
{
    const QModelIndex focused = m_treeView->currentIndex().siblingAtColumn(0);
    if (!focused.isValid() || !m_treeModel->hasChildren(focused))
        return;
    // The number, name and members are all collected before the start, which moves the shared
    // cursors and with them possibly the tree.
    const QString number = m_treeModel->numberAt(focused);
    const QString name = m_treeModel->data(focused.siblingAtColumn(1)).toString();
    const QStringList members = m_treeModel->subtreeNumbers(focused);
    const int groups = m_treeModel->subtreeGroups(focused);
    core::services::WaitCursor wait;
    m_treeView->expand(focused);
    const QString failure = failureOf([&] { m_subtree->start(number, name, members, groups); });
    // The usual cursor comes back before an error message can open, so the user does not answer it
    // under the waiting one.
    wait.restore();
    // A failed start has put every cursor back; so is the look.
    showSubtreeLook(failure.isEmpty());
    if (!failure.isEmpty()) {
        context().prompt.error(tr("Error!") + u"\n"_s + failure);
        return;
    }
    QApplication::beep();
}

// Ends the subtree view unless the given number belongs to it. With members 100, 110 and 120
// shown, 110 changes nothing and 200 ends the view. Callers that want it ended in every case pass
// SubtreeView::endAlways.
void TfrmStroje::DetailyUzluZrus(const QString &number)
{
    if (!showsSubtree() || m_subtree->contains(number))
        return;
    core::services::WaitCursor wait;
    // Every cursor is put back even when one fails; the failure is shown after.
    const QString failure = failureOf([&] { m_subtree->end(number); });
    // Must follow the end of the view: it finishes in showHeader, which would otherwise judge the
    // view still shown and come back here.
    showSubtreeLook(false);
    showTab(MachineTabs::List);
    if (m_treeTable->isActive()) {
        failureOf([&] { m_treeTable->refresh(); });
        m_treeModel->reload();
    }
    wait.restore();
    if (!failure.isEmpty()) {
        context().prompt.error(tr("Error!") + u"\n"_s + failure);
        return;
    }
    QApplication::beep();
}

// The one place where the window's look changes between one machine and a subtree: the tree's
// marked members, the visible tabs, the header colour, the menu and the caption. It is also called
// with false after a failed start, to clear what may be left.
void TfrmStroje::showSubtreeLook(bool on)
{
    m_treeModel->setMembers(
        on ? QSet<QString>(m_subtree->members().begin(), m_subtree->members().end())
           : QSet<QString>());
    // The tabs of one machine's own data are not shown for a subtree.
    for (const QString &name : {MachineTabs::Extras, MachineTabs::Ext, MachineTabs::Diagnostics})
        tabs()->setTabVisible(behaviour().indexOfTab(name), !on);
    m_header->setSubtreeLook(on ? subtreeColour : QColor());
    PopupMenuHierPopup();
    showHeader();
}

void TfrmStroje::ManazPrehledFiltr(const QString &vFiltrStroj)
{
    filter()->applyText(vFiltrStroj);
}

// The window is kept when closed, so hiding is the moment its state is stored; the destructor may
// come much later. The registry key is the same one the constructor reads.
void TfrmStroje::hideEvent(QHideEvent *event)
{
    context().registry.setValue(objectName() + u"/PageControl7"_s, m_listTabs->currentIndex());
    // The tree's layout is kept per user; a failure to store it is no reason
    // to keep the window.
    const QString file = treeLayoutFile();
    if (QDir().mkpath(QFileInfo(file).absolutePath())) {
        QFile layout(file);
        if (layout.open(QIODevice::WriteOnly))
            layout.write(m_treeView->header()->saveState());
    }
    RegisterWindow::hideEvent(event);
}

// The tabs and tools receive closures rather than values, because the subtree state and the
// focused node change while they live. The last closure lets the tools have the tree read again
// after they change machines; it does nothing before the tree is first opened.
void TfrmStroje::buildDetail()
{
    QWidget *detail = page(MachineTabs::Detail);
    m_detail =
        new MachineDetailTab(*this, context(), m_shell,
                             {[this] { return showsSubtree(); }, [this] { findInList(); }}, detail);
    detail->layout()->addWidget(m_detail);
    m_tools =
        new MachineListTools(*this, context(), m_shell, *m_detail,
                             {[this] { return showsSubtree(); },
                              [this] { return m_treeModel->numberAt(m_treeView->currentIndex()); },
                              [this] {
                                  if (m_treeTable->isActive()) {
                                      m_treeTable->refresh();
                                      m_treeModel->reload();
                                  }
                              }});
    // The list may have no popup menu, and then the tools are added to the tree alone.
    if (m_list->popupMenu())
        m_tools->addToList(*m_list->popupMenu());
    m_tools->addToTree(*m_treeView);
    new ui::forms::VisibilityDesignerMenu(*this, context(), u"frmStroje"_s);
}

CardPlan *TfrmStroje::plan()
{
    // The page is asked for first and its result dropped. A plan that registers itself through
    // setPlan during this call is then already seen on the next line.
    page(MachineTabs::Plan);
    return m_planOwner ? m_plan : nullptr;
}

void TfrmStroje::setPlan(QObject &owner, CardPlan &plan)
{
    // The owner vouches for the plan: plan() hands out m_plan only while m_planOwner is set.
    // Callers have to expect null.
    m_planOwner = &owner;
    m_plan = &plan;
}

// Connects the repairs tab with the rest of the card. Screens that need not be registered are
// tested with contains first, so a missing one makes the command do nothing.
void TfrmStroje::buildRepairs()
{
    nonstepped::RepairRows::Hooks hooks;
    hooks.subtreeShown = [this] { return showsSubtree(); };
    hooks.showPlan = [this] { tabs()->setCurrentIndex(behaviour().indexOfTab(MachineTabs::Plan)); };
    hooks.writeOff = [this](bool personalRepair) {
        if (CardPlan *rows = plan())
            rows->writeOffCurrent(personalRepair);
    };
    hooks.closePlanView = [this] {
        if (m_shell.screens.contains(closePlanViewName))
            m_shell.screens.open(closePlanViewName);
    };
    // The screen takes its argument as one compact JSON text. Report 42 with the memo "x" is
    // passed as {"memo":"x","postpone":true,"report":42}.
    hooks.postponeReport = [this](int report, const QString &memo) {
        if (m_shell.screens.contains(u"TfrmHlaseniVyridit"_s))
            m_shell.screens.open(u"TfrmHlaseniVyridit"_s,
                                 QString::fromUtf8(QJsonDocument(QJsonObject{{u"report"_s, report},
                                                                             {u"postpone"_s, true},
                                                                             {u"memo"_s, memo}})
                                                       .toJson(QJsonDocument::Compact)));
    };
    hooks.mayPlan = [this] { return mayPlanRepairs(context()); };
    // The product's help page on the personal repair, a workstation setting.
    hooks.openPersonalRepairHelp = [this] {
        // Without an address in the settings the help command does nothing.
        const QString address = context().registry.value(u"PersonalRepairHelp"_s).toString();
        if (!address.isEmpty())
            core::services::DesktopServicesOpener().openUrl(QUrl(address));
    };
    const auto pickReport = [this](const QString &machine, const QVariant &current) {
        return machines::pickMachineReport(context(), m_shell, machine, current);
    };
    m_repairsTab =
        new nonstepped::RepairsTab(context(), m_shell.screens, *m_kindDetail, std::move(hooks),
                                   pickReport, page(MachineTabs::Repairs));
    page(MachineTabs::Repairs)->layout()->addWidget(m_repairsTab);
}

void TfrmStroje::buildNonStepped()
{
    nonstepped::NonSteppedTab::Hooks hooks;
    hooks.subtreeShown = [this] { return showsSubtree(); };
    hooks.subtreeRoot = [this] { return m_subtree->rootNumber(); };
    // The hook stays empty when no machine picker is registered, so the tab has to test it before
    // calling.
    if (m_shell.screens.contains(core::requests::machinePickerName))
        hooks.pickMachine = [this]() -> std::optional<QString> {
            core::requests::MachinePickerRequest request;
            request.caption = tr("Výběr stroje");
            if (!m_shell.screens.open(core::requests::machinePickerName, request.toArgument()))
                return std::nullopt;
            // The picker returns no number itself; the choice is the row on which fftStrojeAll
            // stands after it closes. A cancelled picker and an empty table both give no value,
            // which differs from an empty number.
            core::data::TableDataset &all =
                ui::forms::dataModules(context()).get<core::modules::TDMrep>().fftStrojeAll;
            if (all.isEmpty())
                return std::nullopt;
            return all[u"EvidCislo"_s].asString();
        };
    hooks.showMachine = [this](const QString &number) { showMachine(number); };
    m_nonStepped = new nonstepped::NonSteppedTab(context(), m_shell.screens, *m_kindDetail,
                                                 std::move(hooks), page(MachineTabs::Unstaged));
    page(MachineTabs::Unstaged)->layout()->addWidget(m_nonStepped);
}

// The hooks reach into m_detail, so the detail tab is built earlier. A change of the supplement
// names renames the list's columns at once.
void TfrmStroje::buildSupplements()
{
    nonstepped::SupplementsTab::Hooks hooks;
    hooks.pickMachinePerson = [this] { m_detail->JvDBComboEdit6ButtonClick(); };
    hooks.addBulkMenu = [this](ui::forms::FieldEditor *editor) { m_detail->addBulkMenu(editor); };
    hooks.namesChanged = [this] { nameOptionalColumns(); };
    m_supplements = new nonstepped::SupplementsTab(*this, context(), m_shell.screens,
                                                   std::move(hooks), page(MachineTabs::Extras));
    page(MachineTabs::Extras)->layout()->addWidget(m_supplements);
}

// Runs after each move or change of the list. With judgeView false it only redraws the header and
// leaves the subtree view alone.
void TfrmStroje::showHeader(bool judgeView)
{
    core::data::Dataset &machines = behaviour().master();
    const MachineHeader look = MachineHeader::of(machines);
    // A closed list says nothing about the chosen machine and does not end the view. An open but
    // empty list is checked with an empty number.
    if (judgeView && showsSubtree() && machines.isActive()) {
        // Another machine than a member ends the view.
        const QString number =
            machines.isEmpty() ? QString() : machines.field(u"EvidCislo"_s).asString();
        if (!m_subtree->contains(number))
            DetailyUzluZrus(number);
    }
    // The state is asked again here, because the lines above may just have ended the view; the
    // header then shows the machine's own caption.
    m_header->show(showsSubtree() ? m_subtree->caption() : look.caption, look);
}

bool TfrmStroje::treeShown() const
{
    return isCurrentTab(MachineTabs::List) && m_listTabs->currentIndex() == 1;
}

void TfrmStroje::step(bool forward)
{
    if (treeShown()) {
        // On the tree the moves go from node to node; the list follows.
        moveInTree(forward ? TreeMove::Next : TreeMove::Prior);
        return;
    }
    core::data::Dataset &machines = behaviour().master();
    if (!machines.isActive() || machines.isEmpty())
        return;
    if (forward)
        machines.next();
    else
        machines.prior();
}

// Next and Prior follow the rows as displayed, so children of a collapsed node are skipped. At
// either end the view returns an invalid index and the current node stays. The list follows
// through treeMachineChosen.
void TfrmStroje::moveInTree(TreeMove move)
{
    const QModelIndex current = m_treeView->currentIndex();
    QModelIndex to;
    switch (move) {
    case TreeMove::First: to = m_treeModel->index(0, 0); break;
    case TreeMove::Prior: to = m_treeView->indexAbove(current); break;
    case TreeMove::Next: to = m_treeView->indexBelow(current); break;
    case TreeMove::Last:
        // Walks down the displayed rows and keeps the last valid one. With A, B and C displayed it
        // ends on C; in an empty tree the loop does not run and nothing moves.
        for (QModelIndex below = m_treeModel->index(0, 0); below.isValid();
             below = m_treeView->indexBelow(below))
            to = below;
        break;
    }
    if (to.isValid())
        m_treeView->setCurrentIndex(to);
}

void TfrmStroje::LMDButton42Click()
{
    step(false);
}

void TfrmStroje::LMDButton43Click()
{
    step(true);
}

// Closes and reopens the list before refreshing it. An error in one step skips the following ones
// and is shown to the user.
void TfrmStroje::refresh1Click()
{
    core::data::runShowingErrors(&context().prompt, [&] {
        core::data::Dataset &machines = behaviour().master();
        machines.close();
        machines.open();
        machines.refresh();
    });
}

void TfrmStroje::changeEvent(QEvent *event)
{
    // A plan row edited here is stored when the user goes to another window.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        core::data::Dataset &plan = tdm(context()).fftPlanDetail;
        if (plan.isActive() && plan.isEditing())
            core::data::runShowingErrors(&context().prompt, [&] { plan.post(); });
    }
    RegisterWindow::changeEvent(event);
}

QString TfrmStroje::TextFiltruStroju() const
{
    return filter() ? filter()->text() : QString();
}

// Runs at every opening, while the constructor runs once for a window that is kept when closed.
// The datasets may have been closed in between, so they are opened before the base class works
// with them.
void TfrmStroje::opened(const core::ScreenCall &call)
{
    core::modules::TDM &dm = tdm(context());
    if (!dm.fftStroje.isActive())
        dm.fftStroje.open();
    if (!dm.fftStupneUdrzby.isActive())
        dm.fftStupneUdrzby.open();
    RegisterWindow::opened(call);
    showHeader();
    nameOptionalColumns();
}

// Gives the optional columns of the list the names kept with the supplements. It returns early if
// the list or the supplements tab does not exist yet.
void TfrmStroje::nameOptionalColumns()
{
    if (!m_list || !m_supplements)
        return;
    core::data::runShowingErrors(&context().prompt, [this] {
        // The names are looked up by the field name in lower case, hence the toLower below. A
        // field without a stored name gives an empty text.
        const QHash<QString, QString> names = m_supplements->supplements().fieldNames();
        ui::grid::GridColumns &columns = m_list->columns();
        for (const QString &field : nonstepped::MachineSupplements::optionalFields()) {
            const int index = columns.indexOfField(field);
            if (index < 0)
                continue;
            // A name left as the field's own is no name of the plant's.
            const QString own = names.value(field.toLower()).trimmed();
            // For a field Abc, the stored names "abc" and "  " both lead to the standard title,
            // while "Tlak" is shown as it stands.
            columns[index].title = own.isEmpty() || own.compare(field, Qt::CaseInsensitive) == 0
                ? ui::grid::FieldTitles::titleOf(field)
                : own;
        }
        // Applied once after the loop, so the grid takes over all the new titles together.
        m_list->applyLayout();
    });
}

} // namespace machines
