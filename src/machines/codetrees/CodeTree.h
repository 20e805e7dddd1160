#pragma once

#include "machines/codetrees/TreeTable.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QStringList>

namespace core::data {
class TableDataset;
}

namespace machines::codetrees {

// The tree commands of a hierarchical code list, without widgets: the root,
// new siblings and children, a subtree's nodes and codes, deleting a subtree
// and moving nodes under another. Rows are written through the list's shared
// dataset, so its rules (a renamed or deleted code carried into the machines,
// a module's copy group) run whichever command writes; every command that
// writes several rows stands or falls whole.
class CodeTree
{
    Q_DECLARE_TR_FUNCTIONS(machines::codetrees::CodeTree)

public:
    CodeTree(core::data::TableDataset &nodes, TreeTable table);

    const TreeTable &table() const { return m_table; }
    core::data::TableDataset &nodes() const { return m_nodes; }

    // Adds the root "X" when the table is empty; true when it did.
    bool ensureRoot(const QString &name);
    // The root is the node without a parent.
    bool isRoot(qint64 id) const;
    qint64 parentOf(qint64 id) const;
    // The highest key plus one: the number of the default texts of a new node.
    qint64 nextNumber() const;

    // A new node beside (sibling) or below (child) the node, coded "New<N>"
    // and named "New <N>"; modules take the group the node's place gives.
    // The dataset stays on the new row, posted. Returns its key; a sibling of
    // the root is refused (-1).
    qint64 add(qint64 at, bool child);

    // The node and every node below it, the node first, depth first.
    QList<qint64> subtree(qint64 id) const;
    QStringList codes(const QList<qint64> &ids) const;
    // Deletes the nodes and their subtrees, the deepest first, in one
    // transaction; the root is refused. Returns how many rows went.
    int removeSubtrees(const QList<qint64> &ids);

    // Whether the nodes may go below the target: never the root, never onto
    // themselves or into their own subtrees.
    bool canMove(const QList<qint64> &ids, qint64 target) const;
    // Makes the nodes children of the target in one transaction; false,
    // with nothing written, when canMove refuses.
    bool move(const QList<qint64> &ids, qint64 target);

    // Positions the shared dataset on the node.
    bool locate(qint64 id) const;

private:
    struct Shape
    {
        QHash<qint64, qint64> parent;
        QHash<qint64, QList<qint64>> children;
        QHash<qint64, QString> code;
    };
    Shape read() const;
    static QList<qint64> below(const Shape &shape, qint64 id);

    core::data::TableDataset &m_nodes;
    TreeTable m_table;
};

} // namespace machines::codetrees
