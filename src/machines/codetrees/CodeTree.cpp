/*
 * Carries out the tree commands of a code list on a table whose rows point to their parent by key.
 * Questions about the whole tree go through read(), which loads the table into a Shape, and
 * below(), which walks it; checks on a single node ask the database directly. New and deleted rows
 * go through the shared dataset, while move() updates the parents in SQL and then refreshes that
 * dataset. Commands therefore settle a pending edit on the dataset before they write, and may
 * leave its cursor on another row.
 */
#include "machines/codetrees/CodeTree.h"

#include "core/data/AfterRollback.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace machines::codetrees {

namespace {

} // namespace

// The dataset is held by reference, so it must outlive this object; the table description is the
// object's own.
CodeTree::CodeTree(core::data::TableDataset &nodes, TreeTable table)
    : m_nodes(nodes)
    , m_table(std::move(table))
{
}

bool CodeTree::ensureRoot(const QString &name)
{
    if (!m_nodes.isActive())
        m_nodes.open();
    // Counting in SQL looks at the whole table, whatever rows the dataset shows.
    const QVariant rows =
        m_nodes.connection().scalar(u"SELECT COUNT(*) FROM %1"_s.arg(m_table.table));
    if (rows.toLongLong() > 0)
        return false;
    m_nodes.append();
    m_nodes[m_table.code] = u"X"_s;
    m_nodes[m_table.name] = name;
    m_nodes[m_table.parent] = QVariant(0);
    m_nodes[u"Level"_s] = QVariant(0);
    m_nodes.post();
    return true;
}

// Only a stored parent of 0 makes a root. A null parent does not count here, whereas parentOf()
// and read() turn null into 0.
bool CodeTree::isRoot(qint64 id) const
{
    const QVariant parent = m_nodes.connection().scalar(
        u"SELECT %1 FROM %2 WHERE %3 = ?"_s.arg(m_table.parent, m_table.table, m_table.id), {id});
    return parent.isValid() && !parent.isNull() && parent.toLongLong() == 0;
}

qint64 CodeTree::parentOf(qint64 id) const
{
    const QVariant parent = m_nodes.connection().scalar(
        u"SELECT %1 FROM %2 WHERE %3 = ?"_s.arg(m_table.parent, m_table.table, m_table.id), {id});
    return parent.isNull() ? 0 : parent.toLongLong();
}

// Keys 3 and 7 give 8; an empty table has no maximum, which reads as 0 and gives 1. The number
// serves the default texts only: add() returns the key found on the posted row.
qint64 CodeTree::nextNumber() const
{
    return m_nodes.connection()
               .scalar(u"SELECT MAX(%1) FROM %2"_s.arg(m_table.id, m_table.table))
               .toLongLong()
        + 1;
}

// Posts a pending edit first, because appending would otherwise start from a row still being
// edited.
qint64 CodeTree::add(qint64 at, bool child)
{
    if (!m_nodes.isActive())
        m_nodes.open();
    if (m_nodes.isEditing())
        m_nodes.post();
    if (!child && isRoot(at))
        return -1;
    const qint64 parent = child ? at : parentOf(at);
    // A child takes the group of the node it goes under, a sibling that of the node beside it. For
    // a sibling with parent key 5 the group is read; with 0 or 1 it stays empty.
    QVariant group;
    if (!m_table.group.isEmpty()) {
        // Below a group node a new module joins that group; beside a group
        // node (directly under the root) it has none.
        if (child || parent > 1)
            group = m_nodes.connection().scalar(
                u"SELECT %1 FROM %2 WHERE %3 = ?"_s.arg(m_table.group, m_table.table, m_table.id),
                {at});
        if (child && isRoot(at))
            group = QVariant();
    }
    const qint64 n = nextNumber();
    m_nodes.append();
    m_nodes[m_table.parent] = parent;
    m_nodes[m_table.code] = tr("Nový%1").arg(n);
    m_nodes[m_table.name] = tr("Nový %1").arg(n);
    if (!m_table.group.isEmpty() && !group.isNull() && !group.toString().isEmpty())
        m_nodes[m_table.group] = group;
    try {
        m_nodes.post();
    } catch (...) {
        // A row that failed to post would leave the dataset editing, and the next add() or move()
        // would try to post it again. The caller still gets the exception.
        if (m_nodes.isEditing())
            m_nodes.cancel();
        throw;
    }
    return m_nodes[m_table.id].value().toLongLong();
}

// Ordering by key puts each list of children in key order. A null parent is stored as 0.
CodeTree::Shape CodeTree::read() const
{
    Shape shape;
    const auto rows = m_nodes.connection().select(u"SELECT %1, %2, %3 FROM %4 ORDER BY %1"_s.arg(
        m_table.id, m_table.parent, m_table.code, m_table.table));
    while (rows->next()) {
        const qint64 id = rows->value(0).toLongLong();
        const qint64 parent = rows->value(1).isNull() ? 0 : rows->value(1).toLongLong();
        shape.parent.insert(id, parent);
        // A node that names itself as parent is not listed as its own child.
        if (parent != id)
            shape.children[parent].append(id);
        shape.code.insert(id, rows->value(2).toString());
    }
    return shape;
}

// Children go to the front of the queue, which makes the walk depth first. If 1 has children 2 and
// 5, and 2 has child 3, the queue runs [1], [2, 5], [3, 5], [5] and the result is 1, 2, 3, 5. An
// unknown id gives an empty list.
QList<qint64> CodeTree::below(const Shape &shape, qint64 id)
{
    QList<qint64> nodes;
    if (!shape.parent.contains(id))
        return nodes;
    QSet<qint64> seen;
    QList<qint64> walk{id};
    while (!walk.isEmpty()) {
        const qint64 n = walk.takeFirst();
        if (seen.contains(n))
            continue; // a cycle left in the data
        seen.insert(n);
        nodes.append(n);
        walk = shape.children.value(n) + walk;
    }
    return nodes;
}

QList<qint64> CodeTree::subtree(qint64 id) const
{
    return below(read(), id);
}

// Keeps the order of ids and leaves out unknown ones, so the result can be shorter than the input.
QStringList CodeTree::codes(const QList<qint64> &ids) const
{
    const Shape shape = read();
    QStringList codes;
    for (qint64 id : ids)
        if (shape.code.contains(id))
            codes.append(shape.code.value(id));
    return codes;
}

// Moves the cursor that the dataset's other users share, although the method is const.
bool CodeTree::locate(qint64 id) const
{
    if (!m_nodes.isActive())
        m_nodes.open();
    return m_nodes.locate(m_table.id, {id});
}

int CodeTree::removeSubtrees(const QList<qint64> &ids)
{
    const Shape shape = read();
    QList<qint64> doomed;
    for (qint64 id : ids) {
        // One root among the ids refuses the whole call before anything is written.
        if (shape.parent.value(id, -1) == 0)
            return 0;
        // Selected nodes may overlap. A node listed twice would no longer be found the second
        // time, and the command would throw.
        for (qint64 n : below(shape, id))
            if (!doomed.contains(n))
                doomed.append(n);
    }
    if (!m_nodes.isActive())
        m_nodes.open();
    // Here the pending edit is dropped, where add() and move() post it.
    if (m_nodes.isEditing())
        m_nodes.cancel();
    core::db::SaveScope scope(m_nodes.connection(), core::data::rereadCursors({&m_nodes}));
    // The deepest first: no row is ever left pointing at a deleted parent.
    for (auto it = doomed.crbegin(); it != doomed.crend(); ++it) {
        if (!m_nodes.locate(m_table.id, {*it}))
            throw std::runtime_error("node not found");
        m_nodes.remove();
    }
    scope.commit();
    return int(doomed.size());
}

// With 3 below 2, moving 2 under 3 is refused because the subtree of 2 contains 3. Moving 2 onto
// itself fails the same test, since a subtree starts with its own node.
bool CodeTree::canMove(const QList<qint64> &ids, qint64 target) const
{
    const Shape shape = read();
    if (!shape.parent.contains(target) || ids.isEmpty())
        return false;
    for (qint64 id : ids) {
        if (shape.parent.value(id, -1) == 0)
            return false;
        if (below(shape, id).contains(target))
            return false;
    }
    return true;
}

bool CodeTree::move(const QList<qint64> &ids, qint64 target)
{
    if (!canMove(ids, target))
        return false;
    if (!m_nodes.isActive())
        m_nodes.open();
    if (m_nodes.isEditing())
        m_nodes.post();
    core::db::SaveScope scope(m_nodes.connection());
    for (qint64 id : ids)
        m_nodes.connection().exec(
            u"UPDATE %1 SET %2 = ? WHERE %3 = ?"_s.arg(m_table.table, m_table.parent, m_table.id),
            {target, id});
    scope.commit();
    // The SQL updates bypass the dataset, which would go on showing the old parents without this.
    m_nodes.refresh();
    return true;
}

} // namespace machines::codetrees
