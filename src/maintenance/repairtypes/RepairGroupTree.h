#pragma once

#include <QString>

#include <vector>

namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
class DbError;
} // namespace core::db

namespace maintenance::repairtypes {

// One node of the repair-group tree (a row of SkupinyOprav).
struct RepairGroupNode
{
    int id = 0;     // Bod_ID
    int parent = 0; // BodParent_ID, 0 for a top-level node
    QString code;   // SkupinaOprav
    QString description;
};

// The repair-group tree over its table (SkupinyOprav, nodes by Bod_ID and
// BodParent_ID with 0 as the root value): reading it sorted by code, adding a
// node beside or below the current one, removing a node with everything
// below it in one save scope.
class RepairGroupTree
{
public:
    RepairGroupTree(core::data::TableDataset &groups, core::db::Connection &connection);

    // Every node, children after their parent, siblings by code (case aside).
    std::vector<RepairGroupNode> nodes();
    // The Bod_ID of the current row; 0 without one.
    int currentId() const;
    bool select(int id);

    // "Přidat položku": on an empty table the root "TypOpr7" / "Skupina";
    // otherwise a node "New" beside the node `selected` (0: at the top).
    // Answers the new node's Bod_ID, which is current.
    int addItem(int selected);
    // "Přidat podřízenou": a node "New" under `selected`; nothing without a
    // selected node. Answers the current row's Bod_ID.
    int addChild(int selected);
    // Removes the node and every node below it, all or nothing. Answers the
    // number of rows removed.
    int removeSubtree(int id);

    // What a failed post of a node tells: the readable text of the error, a
    // line break and the database's message (the message alone when there is
    // no readable text), then a line break and the node's code and description.
    static QString postErrorText(const core::db::DbError &error, const QString &code,
                                 const QString &description);

private:
    int appendNode(int parent, const QString &code, const QString &description);

    core::data::TableDataset &m_groups;
    core::db::Connection &m_connection;
};

} // namespace maintenance::repairtypes
