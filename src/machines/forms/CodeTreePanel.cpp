/*
 * Shows a code list as a tree and turns button clicks and drops into CodeTree calls, most of them
 * followed by a reload that chooses the node to stand on. Dataset, model and view meet in
 * nodeSelected: it sets the buttons and the depth, moves the shared dataset to the node and then
 * emits currentNodeChanged. Dragging is off until armMove or armCopy allows it, and a drop, an
 * add, a removal or a reload switches it off again.
 */
#include "machines/forms/CodeTreePanel.h"

#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "machines/MachineTreeModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

CodeTreePanel::CodeTreePanel(core::data::TableDataset &nodes, codetrees::TreeTable table,
                             core::Prompt &prompt, QWidget *parent)
    : QWidget(parent)
    , m_prompt(prompt)
    , m_tree(nodes, table)
{
    // The model reads the same dataset that m_tree changes, so an edit shows in the view only
    // after reload has rebuilt the model.
    m_model = new MachineTreeModel(
        nodes, MachineTreeModel::codeList(table.code, table.name, table.id, table.parent), this);
    m_view = new QTreeView(this);
    m_view->setObjectName(u"cxDBTreeList"_s);
    m_view->setModel(m_model);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setDragDropMode(QAbstractItemView::DragDrop);
    m_view->setDefaultDropAction(Qt::MoveAction);
    m_view->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_level = new QLabel(this);
    m_level->setObjectName(u"lLevel"_s);

    auto button = [this](const QString &name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        return b;
    };
    m_sibling = button(u"btnVlozNad"_s, tr("Přidat      položku"));
    m_child = button(u"btnVlozPod"_s, tr("Přidat podřízenou"));
    m_remove = button(u"btnOdstran"_s, tr("Odstranit vybranou"));
    m_move = button(u"btnPresun"_s, tr("Přesunout"));
    m_move->setToolTip(tr("Umožní přesunout položky  (Drag & Drop)"));
    QPushButton *expand = button(u"btnRozbal"_s, tr("Rozbalit"));
    QPushButton *collapse = button(u"btnSbal"_s, tr("Sbalit"));
    connect(m_sibling, &QPushButton::clicked, this, &CodeTreePanel::addSibling);
    connect(m_child, &QPushButton::clicked, this, &CodeTreePanel::addChild);
    connect(m_remove, &QPushButton::clicked, this, &CodeTreePanel::removeSelected);
    connect(m_move, &QPushButton::clicked, this, &CodeTreePanel::armMove);
    connect(expand, &QPushButton::clicked, m_view, &QTreeView::expandAll);
    connect(collapse, &QPushButton::clicked, m_view, &QTreeView::collapseAll);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {m_sibling, m_child, m_remove, m_move, expand, collapse})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(m_view, 1);
    row->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row, 1);
    layout->addWidget(m_level);

    connect(m_model, &MachineTreeModel::moveRequested, this, &CodeTreePanel::dropped);
    // The connection is asked for after each model reset and again in reload. Qt::UniqueConnection
    // keeps it single, otherwise one selection change would run nodeSelected several times.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &CodeTreePanel::nodeSelected, Qt::UniqueConnection);
    });
    if (!nodes.isActive())
        nodes.open();
    reload();
}

CodeTreePanel::~CodeTreePanel() = default;

qint64 CodeTreePanel::currentId() const
{
    // The current index may lie in any column, while the id is looked up through column 0. Callers
    // take a negative id as "no node".
    return m_model->idAt(m_view->currentIndex().siblingAtColumn(0));
}

QList<qint64> CodeTreePanel::selectedIds() const
{
    QList<qint64> ids;
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows())
        ids.append(m_model->idAt(index));
    // With no row selected, the current node stands in, so a command still has something to work
    // on.
    if (ids.isEmpty() && currentId() >= 0)
        ids.append(currentId());
    return ids;
}

void CodeTreePanel::reload(qint64 id)
{
    // The order matters: the dataset is read again first, then the model is built from it.
    // Dragging ends here too, so each move has to be armed anew.
    m_tree.nodes().refresh();
    m_model->reload();
    m_model->setMovable(false);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CodeTreePanel::nodeSelected, Qt::UniqueConnection);
    if (id < 0 && m_model->rowCount() > 0)
        id = m_model->idAt(m_model->index(0, 0));
    select(id);
}

void CodeTreePanel::select(qint64 id)
{
    const QModelIndex index = m_model->indexOfId(id);
    if (index.isValid()) {
        m_view->setCurrentIndex(index);
        m_view->scrollTo(index);
    }
    // Called outright because currentChanged stays silent when the node was already current or was
    // not found. After a real change nodeSelected therefore runs twice, and listeners of
    // currentNodeChanged must bear that.
    nodeSelected();
}

void CodeTreePanel::nodeSelected()
{
    const qint64 id = currentId();
    const bool root = id >= 0 && m_tree.isRoot(id);
    m_sibling->setEnabled(id >= 0 && !root);
    m_remove->setEnabled(id >= 0 && !root);
    m_move->setEnabled(id >= 0 && !root);
    m_child->setEnabled(id >= 0 || m_model->rowCount() == 0);
    int depth = 0;
    // Counts the steps up to the top: a root shows 0, its child 1, a grandchild 2.
    for (QModelIndex i = m_view->currentIndex(); i.parent().isValid(); i = i.parent())
        ++depth;
    m_level->setText(tr("Level : ") + QString::number(depth));
    if (id >= 0) {
        core::data::TableDataset &nodes = m_tree.nodes();
        // A pending edit belongs to the record being left, so it is posted before locate moves the
        // dataset.
        if (nodes.isEditing())
            nodes.post();
        m_tree.locate(id);
    }
    Q_EMIT currentNodeChanged(id);
}

void CodeTreePanel::add(bool child)
{
    disarm();
    const qint64 at = currentId();
    if (at < 0)
        return;
    // A negative id from the tree means nothing was added, and the view stays as it is. A failure
    // reloads on the node the user started from.
    try {
        const qint64 id = m_tree.add(at, child);
        if (id >= 0)
            reload(id);
    } catch (const std::exception &) {
        reload(at); // the dataset has told the user why
    }
}

void CodeTreePanel::addSibling()
{
    add(false);
}

void CodeTreePanel::addChild()
{
    add(true);
}

void CodeTreePanel::removeSelected()
{
    disarm();
    const QList<qint64> ids = selectedIds();
    if (ids.isEmpty())
        return;
    // The button looks at the current node only, but an extended selection can hold the root as
    // well. One root among the ids stops the whole removal, before any question.
    for (qint64 id : ids)
        if (m_tree.isRoot(id))
            return;
    if (!m_prompt.confirm(tr("Chcete opravdu odstranit vybranou položku?") + u'\n'
                          + tr("(POZOR odstraní se tím i podřízené položky!)"))
        || !m_prompt.confirm(tr("Opravdu odstranit?")))
        return;
    // Runs only after both questions were answered with yes; an unset function lets the removal go
    // on.
    if (confirmRemoval && !confirmRemoval(ids))
        return;
    // Read before the deletion, while the first node still has a parent to ask for. The reload
    // then stands on that parent, also when the deletion failed.
    const qint64 parent = m_tree.parentOf(ids.first());
    try {
        m_tree.removeSubtrees(ids);
    } catch (const std::exception &error) {
        m_prompt.warning(QString::fromUtf8(error.what()));
    }
    reload(parent);
}

void CodeTreePanel::armMove()
{
    m_copy = false;
    m_model->setMovable(true);
}

void CodeTreePanel::armCopy()
{
    m_copy = true;
    m_model->setMovable(true);
}

void CodeTreePanel::disarm()
{
    m_copy = false;
    m_model->setMovable(false);
}

void CodeTreePanel::dropped(const QList<qint64> &ids, qint64 target)
{
    // Read before disarm, which clears m_copy; the other way round, each armed copy would be
    // carried out as a move.
    const bool copy = m_copy;
    disarm();
    if (!m_tree.canMove(ids, target)) {
        m_prompt.warning(tr("Položku nelze přesunout ani zkopírovat pod sebe ani pod její "
                            "podřízenou položku."));
        return;
    }
    if (copy) {
        // Only the request goes out: copying, and reading the tree again afterwards, is up to the
        // receiver of the signal.
        Q_EMIT copyRequested(ids, target);
        return;
    }
    try {
        m_tree.move(ids, target);
    } catch (const std::exception &error) {
        m_prompt.warning(QString::fromUtf8(error.what()));
    }
    // Also runs after a failed move, so that the view shows what the dataset holds, standing on
    // the first dragged node.
    reload(ids.first());
}

} // namespace machines
