#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QSet>
#include <QVector>

#include <functional>

namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data

namespace machines {

// The machine hierarchy as a Qt model over the tree table's rows (ID and
// ParentID): a machine whose ParentID is empty, -1 or names no machine of the
// filtered table stands at the top. Columns: number and name. Out-of-service
// machines are drawn red, grouping nodes marked "Bez zápisu?" peach and the
// members of a subtree view aqua. Dragged machines are dropped onto another
// one as a request the register carries out. The hierarchical code lists
// (modules, shutdown points, locations: Bod_ID and BodParent_ID, code and
// name) are shown by the same model over their own columns.
class MachineTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    static inline const QString mimeType = QStringLiteral("application/x-velmaris-machine-ids");

    // The fields a tree is read from; an empty flag field is not read.
    struct Columns
    {
        QString id = QStringLiteral("ID");
        QString parent = QStringLiteral("ParentID");
        QString number = QStringLiteral("EvidCislo");
        QString name = QStringLiteral("Nazev");
        QString outOfService = QStringLiteral("JeMimoProvoz");
        QString withoutRecords = QStringLiteral("JeBezZapisu");
        QStringList titles; // empty: the machine register's
    };
    // The columns of a hierarchical code list with its code, name and tree fields.
    static Columns codeList(const QString &code, const QString &name,
                            const QString &id = QStringLiteral("Bod_ID"),
                            const QString &parent = QStringLiteral("BodParent_ID"));

    explicit MachineTreeModel(core::data::Dataset &tree, QObject *parent = nullptr);
    MachineTreeModel(core::data::Dataset &tree, Columns columns, QObject *parent = nullptr);

    // Reads every row of the tree table again.
    void reload();
    // The rows are read by one statement from this cursor of the same table
    // under the same filter, so the tree's own need not be open unless that
    // cannot answer (a filter in memory, an edited row); null: the tree's own.
    void readShownRowsFrom(core::data::TableDataset *table) { m_shownFrom = table; }
    QModelIndex indexOfId(qint64 id) const;
    qint64 idAt(const QModelIndex &index) const;
    QString numberAt(const QModelIndex &index) const;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    // The number of the machine and of each machine below it, in tree order.
    QStringList subtreeNumbers(const QModelIndex &root) const;
    // How many machines of that subtree (itself included) have machines below them.
    int subtreeGroups(const QModelIndex &root) const;
    // Machines with machines below them, in tree order.
    QList<qint64> groupIds() const;
    // Whether the machine is marked "Bez zápisu?".
    bool withoutRecordsAt(const QModelIndex &index) const;
    // Numbers drawn as members of the subtree view; empty: none.
    void setMembers(QSet<QString> numbers);
    // Whether drops are offered (the user's move right).
    void setMovable(bool movable) { m_movable = movable; }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

Q_SIGNALS:
    // Machines dropped onto the machine target.
    void moveRequested(const QList<qint64> &ids, qint64 target);

private:
    struct Node
    {
        qint64 id = 0;
        int parent = -1; // index in m_nodes, -1 at the top
        QString number;
        QString name;
        bool outOfService = false;
        bool withoutRecords = false;
        QVector<int> children;
        int row = 0;
    };
    const Node *nodeOf(const QModelIndex &index) const;
    // The shown rows read at once, each handed to add with its parent's id;
    // false where the cursor must be walked.
    bool readShownRows(const std::function<void(Node, const QVariant &)> &add);
    const QVector<int> &childrenOf(const QModelIndex &parent) const;

    core::data::Dataset &m_tree;
    core::data::TableDataset *m_shownFrom = nullptr;
    Columns m_columns;
    QVector<Node> m_nodes;
    QVector<int> m_top;
    QHash<qint64, int> m_byId;
    QSet<QString> m_members;
    bool m_movable = false;
};

} // namespace machines
