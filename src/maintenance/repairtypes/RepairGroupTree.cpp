/*
 * Turns the flat table of nodes into an ordered tree and edits it through the same dataset cursor.
 * Adding and removing first place the cursor with select(), and appendNode() leaves it on the new
 * row, which is how the new id is answered. Removal takes its picture of the tree from nodes() and
 * then deletes row by row inside one save scope.
 */
#include "maintenance/repairtypes/RepairGroupTree.h"

#include "core/data/TableDataset.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"
#include "core/db/TextChybyDB.h"

#include <QCollator>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace maintenance::repairtypes {

namespace {

const QString lineBreak = u"\n\r"_s;

} // namespace

RepairGroupTree::RepairGroupTree(core::data::TableDataset &groups, core::db::Connection &connection)
    : m_groups(groups)
    , m_connection(connection)
{
}

std::vector<RepairGroupNode> RepairGroupTree::nodes()
{
    if (!m_groups.isActive())
        m_groups.open();
    // The loop below moves the shared cursor, so the current id is kept here and selected again
    // afterwards.
    const int current = currentId();
    std::map<int, std::vector<RepairGroupNode>> byParent;
    std::vector<int> ids;
    for (m_groups.first(); !m_groups.eof(); m_groups.next()) {
        RepairGroupNode node{m_groups[u"Bod_ID"_s].asInt(), m_groups[u"BodParent_ID"_s].asInt(),
                             m_groups[u"SkupinaOprav"_s].asString(),
                             m_groups[u"Popis"_s].asString()};
        ids.push_back(node.id);
        byParent[node.parent].push_back(std::move(node));
    }
    select(current);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The stable sort leaves siblings whose codes differ only in case in the order the table gave
    // them.
    for (auto &[parent, list] : byParent)
        std::stable_sort(list.begin(), list.end(), [&](const auto &a, const auto &b) {
            return collator.compare(a.code, b.code) < 0;
        });
    // Nodes whose parent is missing show at the top, as the tree view shows them.
    std::vector<int> roots;
    // With a node 7 under parent 5 and no row 5, the id 5 is collected here and its children are
    // listed after the regular tree.
    for (const auto &[parent, list] : byParent)
        if (parent != 0 && std::find(ids.begin(), ids.end(), parent) == ids.end())
            roots.push_back(parent);
    std::vector<RepairGroupNode> ordered;
    std::vector<int> seen;
    // The lambda receives itself as an argument, because one declared with auto cannot name itself
    // in its own body.
    const auto walk = [&](auto &self, int parent) -> void {
        if (std::find(seen.begin(), seen.end(), parent) != seen.end())
            return; // a cycle in stored parents is shown once
        seen.push_back(parent);
        const auto found = byParent.find(parent);
        if (found == byParent.end())
            return;
        for (const RepairGroupNode &node : found->second) {
            ordered.push_back(node);
            self(self, node.id);
        }
    };
    walk(walk, 0);
    for (int orphanParent : roots)
        walk(walk, orphanParent);
    return ordered;
}

int RepairGroupTree::currentId() const
{
    // While the first row of an empty table is being appended there is already a row to read,
    // hence the check for editing.
    if (!m_groups.isActive() || (m_groups.isEmpty() && !m_groups.isEditing()))
        return 0;
    return m_groups[u"Bod_ID"_s].asInt();
}

bool RepairGroupTree::select(int id)
{
    return id != 0 && m_groups.locate(u"Bod_ID"_s, {id});
}

int RepairGroupTree::appendNode(int parent, const QString &code, const QString &description)
{
    m_groups.append();
    m_groups[u"SkupinaOprav"_s] = code;
    if (!description.isEmpty())
        m_groups[u"Popis"_s] = description;
    m_groups[u"BodParent_ID"_s] = QVariant(parent);
    m_groups.post();
    // The id is not set above, so it is read back from the posted row.
    return currentId();
}

int RepairGroupTree::addItem(int selected)
{
    if (!m_groups.isActive())
        m_groups.open();
    m_groups.checkBrowseMode();
    if (m_groups.isEmpty())
        return appendNode(0, u"TypOpr7"_s, u"Skupina"_s);
    int parent = 0;
    // When the selected node is 0 or not found, parent stays 0 and the new node goes to the top
    // level.
    if (select(selected))
        parent = m_groups[u"BodParent_ID"_s].asInt();
    return appendNode(parent, u"New"_s, {});
}

int RepairGroupTree::addChild(int selected)
{
    if (!m_groups.isActive())
        m_groups.open();
    m_groups.checkBrowseMode();
    // Nothing is added here; the answer is the id of whatever row is current, which a caller
    // cannot tell from a new node by the number alone.
    if (selected == 0 || !select(selected))
        return currentId();
    return appendNode(selected, u"New"_s, {});
}

int RepairGroupTree::removeSubtree(int id)
{
    if (id == 0)
        return 0;
    std::vector<RepairGroupNode> all = nodes();
    std::vector<int> doomed{id};
    // The list grows while it is walked, so it goes by index and asks the size each time. If 3 has
    // the child 4 and 4 has the child 6, the list goes from 3 to 3, 4 and then 3, 4, 6. The search
    // before adding keeps stored cycles from running forever.
    for (size_t i = 0; i < doomed.size(); ++i)
        for (const RepairGroupNode &node : all)
            if (node.parent == doomed[i]
                && std::find(doomed.begin(), doomed.end(), node.id) == doomed.end())
                doomed.push_back(node.id);
    int removed = 0;
    try {
        // Declared inside the try block, so the scope has already ended when the handler refreshes
        // the rows.
        core::db::SaveScope scope(m_connection);
        // A node that can no longer be found is skipped and not counted.
        for (int each : doomed)
            if (select(each)) {
                m_groups.remove();
                ++removed;
            }
        scope.commit();
    } catch (...) {
        // The rows removed before the failure are back in the table.
        m_groups.refresh();
        throw;
    }
    return removed;
}

QString RepairGroupTree::postErrorText(const core::db::DbError &error, const QString &code,
                                       const QString &description)
{
    const QString readable = core::db::TextChybyDB(error.code());
    const QString text =
        readable.isEmpty() ? error.serverText() : readable + lineBreak + error.serverText();
    return text + lineBreak + code + u' ' + description;
}

} // namespace maintenance::repairtypes
