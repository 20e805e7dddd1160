/*
 * Builds the machine page, where a table view and a tree share one place in the layout and only
 * one of them shows at a time. The table reads a model given from outside, while the tree is
 * filled here from a MachineTree, with a hash from machine ID to item for lookups. The page keeps
 * its modes in the hidden flags of its widgets, not in separate fields. Navigator, scan and
 * find-edit input leaves as signals; the other buttons are reached through their accessors. The
 * photo lies outside the layout and is placed by hand.
 */
#include "handheld/maintenance/forms/StrojePage.h"

#include "handheld/maintenance/forms/ButtonHold.h"
#include "handheld/maintenance/forms/ListNavigator.h"

#include "handheld/maintenance/MachineTree.h"
#include "handheld/scanning/forms/PhotoView.h"
#include "handheld/shell/DirectionalFind.h"
#include "handheld/shell/HandheldTexts.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using handheld::shell::HandheldTexts;

namespace handheld::maintenance {

namespace {

QPushButton *button(const QString &text, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

// A node's column texts: registration number, name, ID and ParentID.
QStringList nodeTexts(const MachineTree::Node &node)
{
    // A missing ID or ParentID becomes an empty string, which fillTree takes as the sign that the
    // node has no key.
    return {node.evidCislo, node.nazev, node.id ? QString::number(*node.id) : QString(),
            node.parentId ? QString::number(*node.parentId) : QString()};
}

} // namespace

// The action buttons take m_actions as their parent, so that member has to stay declared before
// them: members are initialised in the order of declaration.
StrojePage::StrojePage(QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(this))
    , m_pick(button(tr("VYBRAT"), u"btnVyberStroj"_s, this))
    , m_actions(new QWidget(this))
    , m_card(button(tr("KARTA"), u"btnKartaStroje"_s, m_actions))
    , m_plan(button(tr("PLÁN"), u"btnPlanStroje"_s, m_actions))
    , m_done(button(tr("PROVEDENÉ ÚDRŽBY"), u"btnDG"_s, m_actions))
    , m_newReport(button(tr("NOVÉ HLÁŠENÍ"), u"btnNewHlas"_s, m_actions))
    , m_reports(button(tr("HLÁŠENÍ"), u"btnHlasStroje"_s, m_actions))
    , m_repair(button(tr("OPRAVA"), u"btnOprava"_s, m_actions))
    , m_photo(button(tr("Foto stroje"), u"btnFotoS"_s, this))
    , m_find(new QLineEdit(this))
    , m_findButton(button(tr("Hledat"), u"btnFindStroj"_s, this))
    , m_directions(new QMenu(this))
    , m_grid(new QTableView(this))
    , m_tree(new QTreeWidget(this))
    , m_scan(button(tr("SKEN"), u"brnScanStroj"_s, this))
    , m_switch(button(tr("SEZNAM / STROM"), u"btnPrepniGrid"_s, this))
    , m_hier(button(tr("+ / −"), u"btnHier"_s, this))
    , m_hierChoice(new QMenu(this))
    , m_fotoStroje(new scanning::PhotoView(this))
{
    setObjectName(u"TabStroje"_s);
    m_caption->setObjectName(u"TabStrojeCaption"_s);
    m_find->setObjectName(u"eFindEvidCislo"_s);
    m_directions->setObjectName(u"ComboBoxFindStroj"_s);
    for (const QString &direction : shell::DirectionalFind::directions())
        m_directions->addAction(direction);
    m_hierChoice->setObjectName(u"ComboBoxHier"_s);
    m_hierChoice->addAction(tr("Rozbalit"));
    m_hierChoice->addAction(tr("Sbalit"));

    m_grid->setObjectName(u"GridStroje"_s);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setAlternatingRowColors(true);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(40);
    m_grid->horizontalHeader()->setSectionsMovable(true);
    QFont gridFont = m_grid->font();
    gridFont.setPixelSize(18);
    m_grid->setFont(gridFont);

    m_tree->setObjectName(u"GridStrojeHierTMS"_s);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setIndentation(20);
    m_tree->setUniformRowHeights(true);
    m_tree->setFont(gridFont);
    m_tree->setStyleSheet(
        u"QTreeWidget::item:selected { background: #F6F8FC; color: black; "
        "border: 2px solid #2D9BEF; } QHeaderView::section { background: #EEF2F9; "
        "min-height: 36px; }"_s);
    // List mode is the starting state. The explicit hide also makes treeShown answer false before
    // the page has ever been on screen.
    m_tree->hide();
    m_hier->hide();

    m_pick->hide();
    m_fotoStroje->setObjectName(u"FotoStroje"_s);
    // The photo covers part of the list, so it fills its own background instead of letting the
    // rows show through.
    m_fotoStroje->setAutoFillBackground(true);
    m_fotoStroje->hide();

    // Panel2 and Panel5: three buttons a row.
    auto *actions = new QGridLayout(m_actions);
    actions->setContentsMargins({});
    const QList<QPushButton *> actionButtons{m_card,      m_plan,    m_done,
                                             m_newReport, m_reports, m_repair};
    // Index 4, m_reports, lands in row 1, column 1; the order of the list above is therefore the
    // order on screen.
    for (int i = 0; i < actionButtons.size(); ++i)
        actions->addWidget(actionButtons[i], i / 3, i % 3);

    auto *findRow = new QHBoxLayout;
    findRow->addWidget(m_photo);
    findRow->addWidget(m_find, 1);
    findRow->addWidget(m_findButton);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_scan);
    // The order must match NavigatorAction, because the index is cast to it on a click: entry 3,
    // ">|", is emitted as Last. The same index is the button's place in m_navigator.
    const std::pair<QString, QString> navigator[]{{u"|<"_s, u"First"_s},
                                                  {u"<"_s, u"Prior"_s},
                                                  {u">"_s, u"Next"_s},
                                                  {u">|"_s, u"Last"_s},
                                                  {u"⟳"_s, u"Refresh"_s}};
    for (int i = 0; i < int(std::size(navigator)); ++i) {
        auto *b = button(navigator[i].first, u"BindNavigator1"_s + navigator[i].second, this);
        m_navigator << b;
        bottom->addWidget(b);
        connect(b, &QPushButton::clicked, this,
                [this, i] { Q_EMIT navigatorClicked(NavigatorAction(i)); });
    }
    bottom->addWidget(m_switch);
    bottom->addWidget(m_hier);
    // Eight buttons share a phone's width: an explicit least width stands
    // for a push button's own, wider one.
    for (int i = 0; i < bottom->count(); ++i)
        if (QWidget *b = bottom->itemAt(i)->widget())
            b->setMinimumWidth(ListNavigator::minimumButtonWidth);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_pick);
    layout->addWidget(m_actions);
    layout->addLayout(findRow);
    // List and tree have the same stretch; the layout skips hidden widgets, so the one shown gets
    // all the spare height.
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_tree, 1);
    layout->addLayout(bottom);

    // The line edit has no signal for a tap, so its mouse events pass through this page's
    // eventFilter.
    m_find->installEventFilter(this);
    // A long tap on the scan button opens the label's link instead.
    auto *scanHold = new ButtonHold(m_scan);
    // Tap and hold come from ButtonHold, and the button's own clicked signal is not connected
    // here, so the two stay apart as false and true.
    connect(scanHold, &ButtonHold::tapped, this, [this] { Q_EMIT scanRequested(false); });
    connect(scanHold, &ButtonHold::held, this, [this] { Q_EMIT scanRequested(true); });
    // A long tap on PROVEDENÉ ÚDRŽBY enters a diagnostic reading.
    auto *doneHold = new ButtonHold(m_done);
    connect(doneHold, &ButtonHold::tapped, this, &StrojePage::maintenanceDoneRequested);
    connect(doneHold, &ButtonHold::held, this, &StrojePage::diagnosticsRequested);
}

void StrojePage::setModel(QAbstractItemModel *model)
{
    m_grid->setModel(model);
}

void StrojePage::setCaption(const QString &caption)
{
    setWindowTitle(caption);
    m_caption->setText(caption);
}

void StrojePage::setPicking(bool picking)
{
    m_pick->setVisible(picking);
    // m_card is left out on purpose of this list, so the card button stays available in both
    // modes.
    for (QPushButton *b : {m_newReport, m_reports, m_repair, m_plan, m_done})
        b->setVisible(!picking);
}

bool StrojePage::isPicking() const
{
    // isHidden reads the button's own flag. isVisible would also be false whenever the page itself
    // is not on screen, for example behind another page, and picking would seem to have ended.
    return !m_pick->isHidden();
}

void StrojePage::showTree(bool shown)
{
    m_tree->setVisible(shown);
    m_hier->setVisible(shown);
    m_grid->setVisible(!shown);
}

bool StrojePage::treeShown() const
{
    return !m_tree->isHidden();
}

void StrojePage::fillTree(const MachineTree &tree)
{
    // Repainting is held back until the tree is complete, so a large hierarchy is not drawn piece
    // by piece.
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    // clear has just deleted the items, so the pointers kept in the hash must go with them.
    m_nodes.clear();
    m_tree->setColumnCount(4);
    m_tree->setHeaderLabels({HandheldTexts::text(HandheldTexts::EvidCisloSloupec),
                             HandheldTexts::text(HandheldTexts::NazevSloupec), u"ID"_s,
                             u"ParentID"_s});
    m_tree->setColumnWidth(0, 300);
    m_tree->setColumnWidth(1, 400);
    // The two ID columns are hidden but still filled: an item's text(2) gives its machine ID.
    m_tree->hideColumn(2);
    m_tree->hideColumn(3);
    m_nodes.reserve(tree.size());
    const auto make = [&](int index) {
        auto *item = new QTreeWidgetItem(nodeTexts(tree.node(index)));
        // A node without an ID is still shown in the tree but cannot be found through node. If an
        // ID occurs twice, the item made later replaces the earlier one in the hash.
        if (!item->text(2).isEmpty())
            m_nodes.insert(item->text(2), item);
        return item;
    };
    // Children first, each parent's in their order, then the top level at once.
    const auto subtree = [&](auto &self, int index) -> QTreeWidgetItem * {
        QTreeWidgetItem *item = make(index);
        QList<QTreeWidgetItem *> children;
        children.reserve(tree.node(index).children.size());
        for (int child : tree.node(index).children)
            children << self(self, child);
        // The branch is still outside the widget here, so adding the children costs no view
        // update; the view learns of everything in the one addTopLevelItems call, which also hands
        // the items over to the tree.
        item->addChildren(children);
        return item;
    };
    QList<QTreeWidgetItem *> top;
    top.reserve(tree.roots().size());
    for (int root : tree.roots())
        top << subtree(subtree, root);
    m_tree->addTopLevelItems(top);
    m_tree->setUpdatesEnabled(true);
}

bool StrojePage::treeEmpty() const
{
    return m_tree->topLevelItemCount() == 0;
}

QTreeWidgetItem *StrojePage::node(const QString &id) const
{
    // The pointer is good only until the next fillTree, which deletes the items.
    return m_nodes.value(id);
}

void StrojePage::selectNode(QTreeWidgetItem *node)
{
    // Null is accepted, so the result of node can be passed on without a check.
    if (!node)
        return;
    m_tree->setCurrentItem(node);
    // Scrolling also expands collapsed ancestors, so a node deep in the tree comes into view.
    m_tree->scrollToItem(node);
}

void StrojePage::selectRow(int row)
{
    // There is no model before setModel, and a negative row stands for no row.
    if (!m_grid->model() || row < 0)
        return;
    const QModelIndex index = m_grid->model()->index(row, 0);
    // A row that is already current keeps its current column: with row 3, column 2 current,
    // selectRow(3) only scrolls, where setting the index would jump to column 0.
    if (m_grid->currentIndex().row() != row)
        m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
}

QPushButton *StrojePage::navigatorButton(NavigatorAction action) const
{
    return m_navigator.at(int(action));
}

bool StrojePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_find && event->type() == QEvent::MouseButtonRelease)
        Q_EMIT keyboardRequested();
    // The event is only observed, not consumed, so the edit still places its cursor.
    return QWidget::eventFilter(watched, event);
}

void StrojePage::showPhoto(const QImage &photo)
{
    placePhoto();
    m_fotoStroje->setPhoto(photo);
    // Raising puts the photo above its siblings, which otherwise could cover it.
    m_fotoStroje->raise();
}

void StrojePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout manages the photo, so each new page size has to place it again.
    placePhoto();
}

void StrojePage::placePhoto()
{
    const QRect page = rect();
    // Only the top edge moves: on a page 801 high it goes to 400, leaving 401 for the photo.
    m_fotoStroje->setGeometry(page.adjusted(0, page.height() / 2, 0, 0));
}

} // namespace handheld::maintenance
