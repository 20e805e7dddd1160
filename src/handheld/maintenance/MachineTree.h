#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace handheld::maintenance {

class MachineList;

// The machine hierarchy of the list's rows by ID and ParentID: a machine
// whose parent is in the list hangs under it at any depth, whatever the
// order of the rows; one whose parent is missing, out of service or outside
// the user's rights stays at the top. Siblings are ordered by registration
// number ignoring letter case.
class MachineTree
{
public:
    struct Node
    {
        int row = -1; // in the list
        QString evidCislo;
        QString nazev;
        std::optional<quint32> id;
        std::optional<qint32> parentId;
        int parent = -1; // node index, -1 at the top
        QList<int> children;
    };

    static MachineTree build(const MachineList &list);

    const QList<int> &roots() const { return m_roots; }
    const Node &node(int index) const { return m_nodes.at(index); }
    int size() const { return int(m_nodes.size()); }
    // The node of the machine ID, -1 when none.
    int nodeOf(quint32 id) const;

private:
    void sortSiblings(QList<int> &siblings) const;

    QList<Node> m_nodes; // in the order of ID
    QList<int> m_roots;
};

} // namespace handheld::maintenance
