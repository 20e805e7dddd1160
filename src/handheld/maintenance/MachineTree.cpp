/*
 * Turns the flat rows of a MachineList into a forest of nodes linked by index. The steps of
 * build() depend on their order: nodes are sorted by ID and repeated IDs dropped, then parents are
 * resolved to indices, loops are cut, and only then children and roots are collected and sorted.
 * From the moment parents are resolved, m_nodes must not be reordered, because parent, children
 * and m_roots all hold positions in it.
 */
#include "handheld/maintenance/MachineTree.h"

#include "handheld/maintenance/MachineList.h"

#include <QHash>

#include <algorithm>

namespace handheld::maintenance {

MachineTree MachineTree::build(const MachineList &list)
{
    MachineTree tree;
    tree.m_nodes.reserve(list.count());
    for (int row = 0; row < list.count(); ++row) {
        Node node;
        node.row = row;
        node.evidCislo = list.text(row, MachineList::EvidCislo);
        node.nazev = list.text(row, MachineList::Nazev);
        // A null ID stays unset instead of becoming 0, so such a machine can be told from one with
        // a real ID.
        if (const QVariant id = list.value(row, MachineList::ID); !id.isNull())
            node.id = id.toUInt();
        if (const QVariant parent = list.value(row, MachineList::ParentID); !parent.isNull())
            node.parentId = parent.toInt();
        tree.m_nodes << node;
    }
    // Rows in ID order; a second row of an ID is left out as when the tree
    // was read in that order.
    std::stable_sort(tree.m_nodes.begin(), tree.m_nodes.end(), [](const Node &a, const Node &b) {
        // Machines without an ID sort as 0, ahead of the positive ones. The sort is stable, so of
        // two rows with the same ID the one earlier in the list comes first and is the one kept
        // below.
        return a.id.value_or(0) < b.id.value_or(0);
    });
    QHash<quint32, int> byId;
    byId.reserve(tree.m_nodes.size());
    QList<Node> kept;
    kept.reserve(tree.m_nodes.size());
    for (Node &node : tree.m_nodes) {
        // Machines without an ID are all kept; they are not entered in byId, so no other machine
        // can hang under them.
        if (node.id && byId.contains(*node.id))
            continue;
        // The index is the position in kept, which becomes m_nodes, and not the one before the
        // duplicates were dropped.
        if (node.id)
            byId.insert(*node.id, int(kept.size()));
        kept << std::move(node);
    }
    tree.m_nodes = std::move(kept);

    for (Node &node : tree.m_nodes) {
        // A ParentID that is null, zero or negative leaves the node at the top, as does one that
        // is not among the IDs.
        if (node.parentId && *node.parentId > 0)
            node.parent = byId.value(quint32(*node.parentId), -1);
    }
    // A ParentID chain that loops would hang the loop nowhere: the machine
    // of the loop with the lowest ID goes to the top instead.
    enum State : char { Unseen, OnPath, Done };
    QList<State> state(tree.m_nodes.size(), Unseen);
    for (int start = 0; start < tree.size(); ++start) {
        QList<int> path;
        int at = start;
        // Follows the parents upwards until the top or a node already seen. Each node is entered
        // once over all starts, so the walk stays linear.
        while (at >= 0 && state[at] == Unseen) {
            state[at] = OnPath;
            path << at;
            at = tree.m_nodes[at].parent;
        }
        // Meeting a node of the current path means a loop; meeting a Done one means joining a
        // chain already checked. With ID 5 under 7 and 7 under 5, the path is nodes 0 and 1 and
        // leads back to 0, so node 0 (ID 5) becomes a root and ID 7 stays under it.
        if (at >= 0 && state[at] == OnPath) {
            // Cuts off the nodes that only lead into the loop; they keep their parents.
            const auto loop = path.mid(path.indexOf(at));
            const int top = *std::min_element(loop.begin(), loop.end()); // nodes are in ID order
            tree.m_nodes[top].parent = -1;
        }
        for (int index : std::as_const(path))
            state[index] = Done;
    }

    for (int index = 0; index < tree.size(); ++index) {
        const int parent = tree.m_nodes[index].parent;
        if (parent < 0)
            tree.m_roots << index;
        else
            tree.m_nodes[parent].children << index;
    }
    tree.sortSiblings(tree.m_roots);
    for (Node &node : tree.m_nodes)
        tree.sortSiblings(node.children);
    return tree;
}

void MachineTree::sortSiblings(QList<int> &siblings) const
{
    std::stable_sort(siblings.begin(), siblings.end(), [this](int a, int b) {
        // Compares the nodes behind the indices; machines with equal numbers keep their ID order.
        return m_nodes[a].evidCislo.compare(m_nodes[b].evidCislo, Qt::CaseInsensitive) < 0;
    });
}

int MachineTree::nodeOf(quint32 id) const
{
    // Nodes are in ID order.
    const auto found = std::lower_bound(m_nodes.begin(), m_nodes.end(), id, [](const Node &node, quint32 value) {
        return node.id.value_or(0) < value;
    });
    // The search stops at the first node not below the ID, which may be a higher one, so equality
    // is checked. A node without an ID equals no number.
    return found != m_nodes.end() && found->id == id ? int(found - m_nodes.begin()) : -1;
}

} // namespace handheld::maintenance
