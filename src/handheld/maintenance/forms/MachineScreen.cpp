/*
 * Keeps the machine list, its grid and its tree on one current machine and lends that machine to
 * other screens. MachineList holds the current row; grid, tree, finds, navigator and scans all
 * move it through setCurrent, and the grid follows by signal, while the tree is brought along by
 * explicit calls. A pick is a mode on top of this: pick() starts it, pickCurrent() hands the
 * machine back, and left(), reset() or openFromMenu() end it. Remote reads pass through read(),
 * and what builds on their rows runs only after success.
 */
#include "handheld/maintenance/forms/MachineScreen.h"

#include "handheld/maintenance/forms/RemoteCall.h"

#include "handheld/maintenance/MachineFind.h"
#include "handheld/maintenance/MachineTree.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/scanning/PhotoHandler.h"
#include "handheld/scanning/ScanDispatcher.h"
#include "handheld/scanning/ScanMessages.h"
#include "handheld/scanning/ScanTargets.h"
#include "handheld/scanning/forms/PhotoView.h"
#include "handheld/shell/PocketaShell.h"

#include "core/app/Prompt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using handheld::shell::Screen;

namespace handheld::maintenance {

namespace {

// The last node of the tree in its order (the deepest last child).
QTreeWidgetItem *lastNode(QTreeWidget *tree)
{
    // An empty tree asks for item -1, which Qt answers with nullptr, and the loop is skipped. With
    // top nodes A and B, and C and D under B, the result is D.
    QTreeWidgetItem *node = tree->topLevelItem(tree->topLevelItemCount() - 1);
    while (node && node->childCount() > 0)
        node = node->child(node->childCount() - 1);
    return node;
}

// The sibling beside the node, step -1 or +1; nullptr at either end.
QTreeWidgetItem *sibling(QTreeWidget *tree, QTreeWidgetItem *node, int step)
{
    if (!node)
        return nullptr;
    QTreeWidgetItem *parent = node->parent();
    // A top-level node has no parent item, so its place is asked of the tree instead. For the
    // first child and step -1 the index is -1, and Qt returns nullptr for an index out of range,
    // so no bounds check is needed.
    const int index =
        (parent ? parent->indexOfChild(node) : tree->indexOfTopLevelItem(node)) + step;
    if (parent)
        return parent->child(index);
    return tree->topLevelItem(index);
}

} // namespace

// The page gets its model first, because the column widths and the selection model used further
// down exist only with it. The scan and photo targets are members registered by address, and they
// reach back into this screen through its two private interfaces.
MachineScreen::MachineScreen(shell::PocketaShell &shell, core::Prompt &prompt,
                             QStackedWidget &pages, QLabel &wait, scanning::ScanLookup &lookup,
                             scanning::ScanDispatcher &dispatcher, scanning::PhotoHandler &photos,
                             QObject *parent)
    : QObject(parent)
    , m_shell(shell)
    , m_prompt(prompt)
    , m_pages(pages)
    , m_wait(wait)
    , m_list(shell.database())
    , m_model(m_list)
    , m_page(new StrojePage(&pages))
    , m_links(QString(), m_opener, prompt)
    , m_scanTarget(lookup, *this, m_links, prompt)
    , m_photoTarget(scanning::StoredPhotoTarget::Kind::Machine, shell.database(), *this, prompt)
{
    m_pages.addWidget(m_page);
    m_page->setModel(&m_model);
    for (int column = 0; column < m_model.columnCount(); ++column)
        m_page->GridStroje()->setColumnWidth(column, MachineListModel::columnWidth(column));
    dispatcher.registerTarget(scanning::ScanTargets::machines, &m_scanTarget);
    photos.registerTarget(u"TabStroje"_s, &m_photoTarget);

    // The plan, maintenance, diagnostics and report requests are dropped without a current
    // machine, so their receivers may rely on there being one.
    connect(m_page->btnPlanStroje(), &QPushButton::clicked, this, [this] {
        if (m_list.current() >= 0)
            Q_EMIT planRequested(m_list.text(m_list.current(), MachineList::EvidCislo));
    });
    connect(m_page, &StrojePage::maintenanceDoneRequested, this, [this] {
        if (m_list.current() >= 0)
            Q_EMIT maintenanceDoneRequested();
    });
    connect(m_page, &StrojePage::diagnosticsRequested, this, [this] {
        if (m_list.current() >= 0)
            Q_EMIT diagnosticsRequested();
    });
    // ComboBoxHlaseni: the machine's pending or resolved reports.
    auto *reports = new QMenu(m_page);
    reports->setObjectName(u"ComboBoxHlaseni"_s);
    // The order of the entries is part of the signal: reportsRequested carries 0 for the first and
    // 1 for the second.
    reports->addAction(tr("NEVYŘÍZENÁ"));
    reports->addAction(tr("VYŘÍZENÁ"));
    connect(m_page->btnHlasStroje(), &QPushButton::clicked, this, [this, reports] {
        if (m_list.current() < 0)
            return;
        if (const int entry = chooseBelow(reports, m_page->btnHlasStroje()); entry >= 0)
            Q_EMIT reportsRequested(entry);
    });

    // List and grid follow each other. Qt sends currentRowChanged only when the row really
    // differs, which stops the echo after one round.
    connect(&m_list, &MachineList::currentChanged, m_page, &StrojePage::selectRow);
    connect(m_page->GridStroje()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &index) { m_list.setCurrent(index.row()); });
    connect(m_page->GridStroje(), &QTableView::doubleClicked, this, &MachineScreen::doubleTap);
    QTreeWidget *tree = m_page->GridStrojeHierTMS();
    // The node is null when the tree loses its current item, for instance when it is emptied.
    // Column 0 holds the registration number by which the list is searched.
    connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *node) {
        if (node)
            NajdiStrojVSeznamu(node->text(0));
    });
    // The double tap acts on the list's current machine, so the list has to reach the tapped node
    // first. If the number is not in the list, nothing is picked or opened.
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *node) {
        if (NajdiStrojVSeznamu(node->text(0)))
            doubleTap();
    });
    connect(m_page->btnVyberStroj(), &QPushButton::clicked, this, &MachineScreen::pickCurrent);
    connect(m_page->btnNewHlas(), &QPushButton::clicked, this, [this] {
        if (const auto machine = m_list.currentMachine())
            Q_EMIT newReportRequested(*machine);
    });
    connect(m_page->btnKartaStroje(), &QPushButton::clicked, this, [this] {
        if (const auto machine = m_list.currentMachine())
            Q_EMIT cardRequested(*machine);
    });
    connect(m_page->btnFotoS(), &QPushButton::clicked, this, &MachineScreen::btnFotoSClick);
    connect(m_page->eFindEvidCislo(), &QLineEdit::textEdited, this,
            &MachineScreen::findTextChanged);
    connect(m_page->eFindEvidCislo(), &QLineEdit::returnPressed, this, [this] {
        QGuiApplication::inputMethod()->hide();
        m_page->GridStroje()->setFocus();
        findRequested();
    });
    connect(m_page, &StrojePage::keyboardRequested, this, &MachineScreen::keyboardRequested);
    connect(m_page->btnFindStroj(), &QPushButton::clicked, this, &MachineScreen::findRequested);
    connect(m_page->btnPrepniGrid(), &QPushButton::clicked, this,
            &MachineScreen::btnPrepniGridClick);
    connect(m_page->btnHier(), &QPushButton::clicked, this,
            [this] { hierChosen(chooseBelow(m_page->ComboBoxHier(), m_page->btnHier())); });
    connect(m_page, &StrojePage::navigatorClicked, this, &MachineScreen::navigatorClick);
    // The mode is set before the signal, so that the target already knows it when the scan begins.
    connect(m_page, &StrojePage::scanRequested, this, [this](bool openLink) {
        m_scanTarget.setOpenLink(openLink);
        Q_EMIT scanRequested(scanning::ScanTargets::machines);
    });
}

MachineScreen::~MachineScreen() = default;

QWidget *MachineScreen::pageFor(const shell::NavigationState &navigation) const
{
    return navigation.active == Screen::Stroje ? m_page : nullptr;
}

// The pick must end first, since TabStrojeClick returns at once while one is under way. That
// method returns nothing, so isOpen() tells whether there is a list to show.
void MachineScreen::openFromMenu()
{
    if (!m_shell.isConnected())
        return;
    // Whatever asked for a pick before is hidden now.
    endPick();
    TabStrojeClick();
    if (!m_list.isOpen())
        return;
    m_shell.show(Screen::Stroje);
    Q_EMIT screenChanged();
}

void MachineScreen::TabStrojeClick()
{
    if (m_page->isPicking())
        return;
    // Noted before open(), after which the list no longer shows that it had been closed.
    const bool reads = !m_list.isOpen();
    if (!read([this] { m_list.open(); }))
        return;
    // The kept setting brings the tree back on the first visit, while it is still empty. Otherwise
    // a tree on display is rebuilt only if the list was closed before this call.
    if (m_shell.settings().machineTree && m_page->treeEmpty()) {
        m_page->showTree(true);
        NaplnStromStroju({});
    } else if (reads && m_page->treeShown()) {
        // Rows of another kind: the tree follows them.
        NaplnStromStroju({});
    }
    showCaption();
    m_page->setPicking(false);
}

// The narrowing comes before the load, which is to hold only the wanted kinds. Picking is switched
// on after TabStrojeClick, because that method ends by switching it off. Without an open list the
// asking screen stays as it is.
void MachineScreen::pick(Screen from, MachineList::Kinds kinds)
{
    m_list.narrow(kinds);
    TabStrojeClick();
    if (!m_list.isOpen())
        return;
    m_pickFrom = from;
    m_page->setPicking(true);
    auto &navigation = m_shell.navigation();
    // Added to the set without removing the asking screen, which stays visible for the way back.
    navigation.visible.insert(Screen::Stroje);
    navigation.active = Screen::Stroje;
    Q_EMIT screenChanged();
}

void MachineScreen::left()
{
    const Screen active = m_shell.navigation().active;
    // The scanner belongs to the machine screen's own work, so neither photo nor pick is touched
    // when it takes over.
    if (active == Screen::Stroje || active == Screen::Scanner)
        return;
    m_page->FotoStroje()->hide();
    // The card may be opened in the middle of a pick, so leaving for it puts the photo away but
    // keeps the pick.
    if (active != Screen::KartaStroje)
        endPick();
}

// Screen, button mode and narrowing are undone together; one left behind would let the next normal
// visit look or load like a pick.
void MachineScreen::endPick()
{
    m_pickFrom = Screen::None;
    m_page->setPicking(false);
    m_list.narrow(MachineList::Kinds::All);
}

void MachineScreen::reset()
{
    // Closed first, so that the tree below is not built from the former user's rows.
    m_list.close();
    m_page->fillTree(MachineTree::build(m_list));
    m_page->showTree(false);
    m_page->FotoStroje()->hide();
    m_page->eFindEvidCislo()->clear();
    endPick();
}

void MachineScreen::pickCurrent()
{
    const auto machine = m_list.currentMachine();
    if (!machine || !m_page->isPicking())
        return;
    // Read before endPick(), which sets m_pickFrom to None. A pick without a known origin leads to
    // the menu.
    const Screen to = m_pickFrom == Screen::None ? Screen::Menu : m_pickFrom;
    endPick();
    auto &navigation = m_shell.navigation();
    navigation.visible.remove(Screen::Stroje);
    navigation.visible.insert(to);
    navigation.active = to;
    // Sent before screenChanged, so the receiver has the machine when the page changes. After a
    // pick for Oprava, Stroje is no longer visible and Oprava is active.
    Q_EMIT picked(*machine, to);
    Q_EMIT screenChanged();
}

// In normal mode the card opens through the button's own click, so a disabled button also blocks
// the double tap.
void MachineScreen::doubleTap()
{
    if (m_page->isPicking())
        pickCurrent();
    else if (m_page->btnKartaStroje()->isEnabled())
        m_page->btnKartaStroje()->click();
}

void MachineScreen::showCaption()
{
    m_page->setCaption(m_list.caption());
}

void MachineScreen::NaplnStromStroju(const QString &id)
{
    QTreeWidget *tree = m_page->GridStrojeHierTMS();
    m_page->fillTree(MachineTree::build(m_list));
    tree->setFocus();
    QTreeWidgetItem *node = tree->topLevelItem(0);
    // An ID is looked up in the whole tree, which is opened for it; without one the first top node
    // is taken and the branches stay as they were filled.
    if (!id.isEmpty()) {
        tree->expandAll();
        node = m_page->node(id);
    }
    m_page->selectNode(node);
    // The tree's signal moves the list too, but Qt sends none when the node is already current.
    // The direct call covers that case, and an empty tree is passed over.
    if (tree->currentItem())
        NajdiStrojVSeznamu(tree->currentItem()->text(0));
}

// Does nothing while the grid is shown, so callers need not ask which view is on. The node is
// found by ID, not by the registration number that the way back uses.
void MachineScreen::NajdiStrojVeStromu()
{
    if (!m_page->treeShown() || m_list.current() < 0)
        return;
    QTreeWidget *tree = m_page->GridStrojeHierTMS();
    tree->expandAll();
    tree->setFocus();
    m_page->selectNode(m_page->node(currentId()));
}

bool MachineScreen::NajdiStrojVSeznamu(const QString &evidCislo)
{
    // The node texts are the registration numbers as stored: an "&" in one
    // needs no unescaping.
    const int row = m_list.find(evidCislo);
    // A number that is not found leaves the current machine as it was.
    if (row < 0) {
        m_prompt.message(scanning::ScanMessages::machineNotFound(evidCislo));
        return false;
    }
    m_list.setCurrent(row);
    return true;
}

void MachineScreen::btnPrepniGridClick()
{
    waitShow();
    if (m_page->treeShown()) {
        m_page->showTree(false);
    } else {
        m_page->showTree(true);
        // An empty tree is filled around the current machine, so the switch does not jump to the
        // first one. A tree filled earlier only has to catch up with moves made in the grid.
        if (m_page->treeEmpty())
            NaplnStromStroju(currentId());
        NajdiStrojVeStromu();
    }
    // The switch is what PARAM_HIER keeps.
    m_shell.settings().machineTree = m_page->treeShown();
    waitHide();
}

void MachineScreen::hierChosen(int index)
{
    if (index == 0)
        m_page->GridStrojeHierTMS()->expandAll();
    else
        m_page->GridStrojeHierTMS()->collapseAll();
}

// Runs while the user types. Without a match the current machine stays and no message interrupts
// the typing.
void MachineScreen::findTextChanged(const QString &text)
{
    if (const auto row = MachineFind::incremental(m_list, text))
        m_list.setCurrent(*row);
}

void MachineScreen::findRequested()
{
    if (m_page->eFindEvidCislo()->text().isEmpty())
        return;
    findChosen(chooseBelow(m_page->ComboBoxFindStroj(), m_page->btnFindStroj()));
}

void MachineScreen::findChosen(int index)
{
    const QString text = m_page->eFindEvidCislo()->text();
    // The index is cast to a direction below, so only 0 to 3 may pass; -1 comes from a menu closed
    // without a choice.
    if (index < 0 || index > 3 || text.isEmpty())
        return;
    waitShow();
    const auto found =
        MachineFind::directional(m_list, text, shell::DirectionalFind::Direction(index));
    m_list.setCurrent(found.row);
    if (!found.found)
        m_prompt.message(shell::DirectionalFind::notFound(text));
    // The find works on the list alone, so a tree on display has to be moved after it.
    NajdiStrojVeStromu();
    waitHide();
}

void MachineScreen::navigatorClick(StrojePage::NavigatorAction action)
{
    using Action = StrojePage::NavigatorAction;
    if (action == Action::Refresh) {
        refresh();
        return;
    }
    if (!m_page->treeShown()) {
        const int current = m_list.current();
        // Indexed by the action, so the places must keep the enum's order. On row 4 of 10 the
        // entries are 0, 3, 5 and 9.
        const int rows[]{0, current - 1, current + 1, m_list.count() - 1};
        m_list.setCurrent(rows[int(action)]);
        return;
    }
    // In the tree Prior and Next stay among the nodes of one parent, while First and Last reach
    // across the whole tree. The list is then set to whatever node is current.
    QTreeWidget *tree = m_page->GridStrojeHierTMS();
    tree->setFocus();
    QTreeWidgetItem *node = nullptr;
    switch (action) {
    case Action::First: node = tree->topLevelItem(0); break;
    case Action::Last: node = lastNode(tree); break;
    case Action::Prior: node = sibling(tree, tree->currentItem(), -1); break;
    case Action::Next: node = sibling(tree, tree->currentItem(), +1); break;
    case Action::Refresh: break;
    }
    m_page->selectNode(node);
    if (tree->currentItem())
        NajdiStrojVSeznamu(tree->currentItem()->text(0));
}

void MachineScreen::refresh()
{
    waitShow();
    // After a failed read caption and tree stay as they are. After a good one a tree on display is
    // rebuilt and starts again at its first node, which also becomes the current machine.
    if (read([this] { m_list.refresh(); })) {
        showCaption();
        if (m_page->treeShown())
            NaplnStromStroju({});
    }
    waitHide();
}

// Putting the photo away needs no machine, so that is tried first; only showing one depends on the
// current row.
void MachineScreen::btnFotoSClick()
{
    if (m_page->FotoStroje()->isVisible())
        m_page->FotoStroje()->hide();
    else if (m_list.current() >= 0)
        m_photoTarget.showStored();
}

void MachineScreen::btnVyfotStrojClick()
{
    if (m_list.current() < 0)
        return;
    m_photoTarget.showStored();
    Q_EMIT photoRequested();
}

void MachineScreen::selectMachine(const QString &evidCislo)
{
    // A scan may come before the list was ever read, so it is opened here. An unknown number
    // leaves the current row without a message, unlike NajdiStrojVSeznamu.
    if (!read([this] { m_list.open(); }))
        return;
    if (const int row = m_list.find(evidCislo); row >= 0)
        m_list.setCurrent(row);
    NajdiStrojVeStromu();
}

QString MachineScreen::currentId() const
{
    const QVariant id = m_list.value(m_list.current(), MachineList::ID);
    // Passing through an unsigned integer gives plain digits, so a value held as 12.0 becomes
    // "12". A null ID becomes the empty string, which NaplnStromStroju takes as the first node.
    return id.isNull() ? QString() : QString::number(id.toUInt());
}

QString MachineScreen::currentKey() const
{
    // The empty string stands for no current machine.
    return m_list.current() < 0 ? QString() : m_list.text(m_list.current(), MachineList::EvidCislo);
}

void MachineScreen::showPhoto(const QImage &photo)
{
    m_page->showPhoto(photo);
}

bool MachineScreen::read(const std::function<void()> &call)
{
    return runRemote(m_prompt, call);
}

void MachineScreen::waitShow()
{
    showWait(m_wait);
}

void MachineScreen::waitHide()
{
    m_wait.hide();
}

} // namespace handheld::maintenance
