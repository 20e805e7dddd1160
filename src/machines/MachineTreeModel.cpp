/*
 * Reads the tree table's rows into the flat array m_nodes and serves them to Qt's views from
 * there. reload() fills the array in one of two ways, links the nodes by their positions in it and
 * collects those without a parent in m_top. A model index carries its node's position as internal
 * id, so finding a node or its parent needs no search, but indexes hold good only until the next
 * reload(). A drop changes nothing here: it leaves as moveRequested with the dragged ids.
 */
#include "machines/MachineTreeModel.h"

#include "core/data/Dataset.h"
#include "core/data/TableDataset.h"

#include <QColor>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

const QColor outOfServiceColour(255, 0, 0);
const QColor withoutRecordsColour(255, 209, 164);
const QColor memberColour(0, 255, 255);

} // namespace

MachineTreeModel::Columns MachineTreeModel::codeList(const QString &code, const QString &name,
                                                     const QString &id, const QString &parent)
{
    Columns columns;
    columns.id = id;
    columns.parent = parent;
    columns.number = code;
    columns.name = name;
    // With both flag fields empty neither way of reading asks for them, so the nodes keep their
    // false defaults and no row is drawn red or peach.
    columns.outOfService.clear();
    columns.withoutRecords.clear();
    columns.titles = {tr("Kód"), tr("Název")};
    return columns;
}

MachineTreeModel::MachineTreeModel(core::data::Dataset &tree, QObject *parent)
    : MachineTreeModel(tree, Columns(), parent)
{
}

// The model starts empty and shows rows only after reload(). It keeps a reference to tree, which
// must outlive it.
MachineTreeModel::MachineTreeModel(core::data::Dataset &tree, Columns columns, QObject *parent)
    : QAbstractItemModel(parent)
    , m_tree(tree)
    , m_columns(std::move(columns))
{
}

bool MachineTreeModel::readShownRows(const std::function<void(Node, const QVariant &)> &add)
{
    // A table's rows in the list's order by one statement, the cursor left
    // where it is; a cursor that is not a table's, is edited, is filtered in
    // memory or shows a calculated field is walked.
    auto *table = m_shownFrom ? m_shownFrom : dynamic_cast<core::data::TableDataset *>(&m_tree);
    if (!table || table->state() != core::data::Dataset::State::Browse)
        return false;
    // The flags only where the tree has them: a code list shows none.
    QStringList fields{m_columns.id, m_columns.parent, m_columns.number, m_columns.name};
    // Gives the flag's position in each row read, or -1 when it is not read. The four fixed fields
    // take 0 to 3, so the register's flags get 4 and 5; were outOfService empty, withoutRecords
    // would get 4.
    const auto flagColumn = [&fields](const QString &flag) {
        if (flag.isEmpty())
            return -1;
        fields.append(flag);
        return int(fields.size()) - 1;
    };
    const int outOfService = flagColumn(m_columns.outOfService);
    const int withoutRecords = flagColumn(m_columns.withoutRecords);
    for (const QString &field : std::as_const(fields)) {
        if (table->field(field).isCalculated())
            return false;
    }
    const std::optional<QList<QVariantList>> rows = table->shownRows(fields.join(u';'));
    if (!rows)
        return false;
    // Grown row by row, the nodes and their index would be copied over and
    // over while a large tree is read.
    m_nodes.reserve(rows->size());
    m_byId.reserve(rows->size());
    for (const QVariantList &row : *rows) {
        Node node;
        node.id = row[0].toLongLong();
        node.number = row[2].toString();
        node.name = row[3].toString();
        node.outOfService = outOfService >= 0 && row[outOfService].toBool();
        node.withoutRecords = withoutRecords >= 0 && row[withoutRecords].toBool();
        // The parent goes along as an id, because Node::parent holds an array position that is
        // known only once every row is in.
        add(std::move(node), row[1]);
    }
    return true;
}

void MachineTreeModel::reload()
{
    // The reset must begin before the arrays are cleared, since the views' indexes point into
    // m_nodes by position.
    beginResetModel();
    m_nodes.clear();
    m_top.clear();
    m_byId.clear();
    // Runs parallel to m_nodes: parents[i] is the parent id read with node i.
    QVector<qint64> parents;
    const auto add = [this, &parents](Node node, const QVariant &parentId) {
        parents.append(parentId.isNull() ? -1 : parentId.toLongLong());
        // Of two rows with the same id the later one takes the entry, so children and indexOfId()
        // go to it, though both remain as nodes.
        m_byId.insert(node.id, int(m_nodes.size()));
        m_nodes.append(std::move(node));
    };
    // readShownRows() gives up only before its first add, so the walk below always starts with
    // empty arrays.
    if (!readShownRows(add) && m_tree.isActive()) {
        // The walk moves the cursor to the end, so the bookmark puts it back on the row it stood
        // on.
        const core::data::Bookmark current = m_tree.bookmark();
        m_tree.first();
        while (!m_tree.eof()) {
            Node node;
            node.id = m_tree.field(m_columns.id).value().toLongLong();
            node.number = m_tree.field(m_columns.number).asString();
            node.name = m_tree.field(m_columns.name).asString();
            if (!m_columns.outOfService.isEmpty())
                node.outOfService = m_tree.field(m_columns.outOfService).asBool();
            if (!m_columns.withoutRecords.isEmpty())
                node.withoutRecords = m_tree.field(m_columns.withoutRecords).asBool();
            add(std::move(node), m_tree.field(m_columns.parent).value());
            m_tree.next();
        }
        m_tree.gotoBookmark(current);
    }
    // Linking waits for a second pass because a child may be read before its parent. Rows 10 (no
    // parent), 11 (parent 10) and 12 (parent 99, not read) give m_top = {0, 2}, with node 1 as row
    // 0 under node 0 and node 2 as top row 1.
    for (int i = 0; i < m_nodes.size(); ++i) {
        const int parent = m_byId.value(parents[i], -1);
        // A machine naming itself as parent goes to the top too; otherwise it would be its own
        // child.
        if (parent < 0 || parent == i) {
            m_nodes[i].row = int(m_top.size());
            m_top.append(i);
        } else {
            m_nodes[i].parent = parent;
            m_nodes[i].row = int(m_nodes[parent].children.size());
            m_nodes[parent].children.append(i);
        }
    }
    // A cycle left in the data would hide its machines: they join the top.
    QVector<bool> reached(m_nodes.size());
    QVector<int> walk = m_top;
    while (!walk.isEmpty()) {
        const int n = walk.takeLast();
        reached[n] = true;
        walk += m_nodes[n].children;
    }
    // Nodes 0 and 1 naming each other as parent are both unreached. Node 0 comes first, leaves
    // node 1's children and joins the top; node 1 stays below it and is marked reached, so it is
    // not moved as well.
    for (int i = 0; i < m_nodes.size(); ++i) {
        if (reached[i])
            continue;
        Node &lost = m_nodes[i];
        // An unreached node has a parent, since those without one are in m_top, so the position is
        // never -1 here.
        QVector<int> &siblings = m_nodes[lost.parent].children;
        siblings.removeOne(i);
        // Node::row must equal the place among the siblings, because parent() and indexOfId()
        // build their indexes from it.
        for (int r = 0; r < siblings.size(); ++r)
            m_nodes[siblings[r]].row = r;
        lost.parent = -1;
        lost.row = int(m_top.size());
        m_top.append(i);
        // The node has already left its parent's children, so this walk down cannot come round to
        // it again and ends.
        QVector<int> below{i};
        while (!below.isEmpty()) {
            const int n = below.takeLast();
            reached[n] = true;
            below += m_nodes[n].children;
        }
    }
    endResetModel();
}

const MachineTreeModel::Node *MachineTreeModel::nodeOf(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    // The position is not checked, so only indexes this model has made since the last reload() may
    // come in.
    return &m_nodes[int(index.internalId())];
}

// An invalid parent stands for the root, as in Qt's models, and gives the top nodes. The reference
// points into the model and is not to be kept across reload().
const QVector<int> &MachineTreeModel::childrenOf(const QModelIndex &parent) const
{
    const Node *node = nodeOf(parent);
    return node ? node->children : m_top;
}

QModelIndex MachineTreeModel::indexOfId(qint64 id) const
{
    const int n = m_byId.value(id, -1);
    return n < 0 ? QModelIndex() : createIndex(m_nodes[n].row, 0, quintptr(n));
}

qint64 MachineTreeModel::idAt(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    return node ? node->id : -1;
}

QString MachineTreeModel::numberAt(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    return node ? node->number : QString();
}

bool MachineTreeModel::hasChildren(const QModelIndex &parent) const
{
    return !childrenOf(parent).isEmpty();
}

QStringList MachineTreeModel::subtreeNumbers(const QModelIndex &root) const
{
    QStringList numbers;
    if (!root.isValid())
        return numbers;
    QVector<int> walk{int(root.internalId())};
    while (!walk.isEmpty()) {
        const int n = walk.takeFirst();
        numbers.append(m_nodes[n].number);
        // Putting the children in front of the rest gives each machine before those below it: A
        // with children B and C, and D under B, comes out as A, B, D, C.
        walk = m_nodes[n].children + walk;
    }
    return numbers;
}

QList<qint64> MachineTreeModel::groupIds() const
{
    QList<qint64> ids;
    QVector<int> walk = m_top;
    while (!walk.isEmpty()) {
        const int n = walk.takeFirst();
        if (!m_nodes[n].children.isEmpty())
            ids.append(m_nodes[n].id);
        walk = m_nodes[n].children + walk;
    }
    return ids;
}

bool MachineTreeModel::withoutRecordsAt(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    return node && node->withoutRecords;
}

int MachineTreeModel::subtreeGroups(const QModelIndex &root) const
{
    int groups = 0;
    if (!root.isValid())
        return groups;
    // Only the count matters, so the order of the walk is free. A with children B and C, and D
    // under B, gives 2: A and B.
    QVector<int> walk{int(root.internalId())};
    while (!walk.isEmpty()) {
        const int n = walk.takeLast();
        if (!m_nodes[n].children.isEmpty())
            ++groups;
        walk += m_nodes[n].children;
    }
    return groups;
}

void MachineTreeModel::setMembers(QSet<QString> numbers)
{
    m_members = std::move(numbers);
    // Where there are nodes there is also a top row, since reload() moves a node of each cycle
    // there, so both corner indexes exist.
    if (!m_nodes.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QModelIndex MachineTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    const QVector<int> &children = childrenOf(parent);
    if (row < 0 || row >= children.size() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column, quintptr(children[row]));
}

QModelIndex MachineTreeModel::parent(const QModelIndex &child) const
{
    const Node *node = nodeOf(child);
    if (!node || node->parent < 0)
        return {};
    // The parent's index is built in column 0, the only column under which rowCount() reports
    // rows.
    return createIndex(m_nodes[node->parent].row, 0, quintptr(node->parent));
}

int MachineTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    return int(childrenOf(parent).size());
}

int MachineTreeModel::columnCount(const QModelIndex &) const
{
    return 2;
}

QVariant MachineTreeModel::data(const QModelIndex &index, int role) const
{
    const Node *node = nodeOf(index);
    if (!node)
        return {};
    switch (role) {
    case Qt::DisplayRole: return index.column() == 0 ? node->number : node->name;
    // The order decides between colours: member first, then without records, then out of service.
    case Qt::BackgroundRole:
        if (m_members.contains(node->number))
            return memberColour;
        if (node->withoutRecords)
            return withoutRecordsColour;
        if (node->outOfService)
            return outOfServiceColour;
        return {};
    // White text belongs to the red background only, so this condition must follow the order
    // above. An out-of-service member is aqua with the default text colour.
    case Qt::ForegroundRole:
        return node->outOfService && !node->withoutRecords && !m_members.contains(node->number)
            ? QVariant(QColor(Qt::white))
            : QVariant();
    default: return {};
    }
}

QVariant MachineTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section < m_columns.titles.size())
        return m_columns.titles[section];
    return section == 0 ? tr("Evidenční_č.") : tr("Název");
}

Qt::ItemFlags MachineTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_movable)
        flags |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return flags;
}

QStringList MachineTreeModel::mimeTypes() const
{
    return {mimeType};
}

QMimeData *MachineTreeModel::mimeData(const QModelIndexList &indexes) const
{
    QList<qint64> ids;
    // A selected row may bring one index for each column, so ids are taken from column 0 and once
    // each: rows 7 and 9, four indexes, give 7 and 9.
    for (const QModelIndex &index : indexes)
        if (index.column() == 0 && !ids.contains(idAt(index)))
            ids.append(idAt(index));
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << ids;
    // The caller takes ownership of the returned object, as Qt prescribes.
    auto *data = new QMimeData;
    data->setData(mimeType, bytes);
    return data;
}

Qt::DropActions MachineTreeModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

bool MachineTreeModel::canDropMimeData(const QMimeData *data, Qt::DropAction, int, int,
                                       const QModelIndex &parent) const
{
    // A drop on empty space has no valid parent and is refused. The row is ignored, so a drop
    // between two children counts as one onto their parent.
    return m_movable && parent.isValid() && data && data->hasFormat(mimeType);
}

bool MachineTreeModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row,
                                    int column, const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    QList<qint64> ids;
    const QByteArray bytes = data->data(mimeType);
    // Must read the same type that mimeData() streams, a list of qint64.
    QDataStream stream(bytes);
    stream >> ids;
    Q_EMIT moveRequested(ids, idAt(parent));
    // The register moves the machines and reads the tree again; the view
    // removes nothing itself.
    return false;
}

} // namespace machines
