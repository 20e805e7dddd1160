/*
 * Duplicates whole module subtrees beneath a target node through the shared module dataset. The
 * stored rows are first read into hashes by module key; then, inside one save scope, each original
 * is appended and posted as a new row, and a map from original to new key rebuilds the hierarchy.
 * The dataset's filter is lifted while rows are written and put back afterwards.
 */
#include "machines/codetrees/ModuleCopy.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "machines/codetrees/CodeTree.h"

#include <QHash>
#include <QVariantList>

using namespace Qt::StringLiterals;

namespace machines::codetrees {

namespace {

// The position in this list ties the SELECT to the write-back below, so a field added here is both
// read and copied.
const QStringList copiedFields{u"KodModul"_s, u"NazevModul"_s, u"SkMod"_s,  u"SklDil"_s,
                               u"SklUmist"_s, u"RizikoMod"_s,  u"TypMod1"_s};

} // namespace

ModuleCopy::ModuleCopy(core::modules::TDM &dm)
    : m_dm(dm)
{
}

int ModuleCopy::copy(const QList<qint64> &ids, qint64 target, const QString &group)
{
    core::data::TableDataset &modules = m_dm.nxModuly;
    CodeTree tree(modules, TreeTable::modules());
    if (!tree.canMove(ids, target))
        return 0;
    core::db::Connection &db = modules.connection();
    if (modules.isEditing())
        modules.post();
    // Read before writing: the copy never copies its own new rows.
    QHash<qint64, QVariantList> values;
    QHash<qint64, qint64> parentOf;
    QList<QList<qint64>> subtrees;
    {
        // The two keys come first, so copied field i sits in result column i + 2.
        const auto rows = db.select(
            u"SELECT Bod_ID, BodParent_ID, %1 FROM Moduly"_s.arg(copiedFields.join(u", "_s)));
        while (rows->next()) {
            QVariantList row;
            for (int i = 0; i < copiedFields.size(); ++i)
                row.append(rows->value(i + 2));
            const qint64 id = rows->value(0).toLongLong();
            values.insert(id, row);
            parentOf.insert(id, rows->value(1).toLongLong());
        }
    }
    for (qint64 id : ids)
        subtrees.append(tree.subtree(id));
    const bool wasFiltered = modules.isFiltered();
    core::db::SaveScope scope(db, [&modules, wasFiltered] {
        if (modules.isEditing())
            modules.cancel();
        modules.setFiltered(wasFiltered);
        modules.refresh();
    });
    int created = 0;
    if (!group.isEmpty()
        && db.scalar(u"SELECT COUNT(*) FROM SkMod WHERE SkMod = ?"_s, {group}).toInt() == 0)
        db.exec(u"INSERT INTO SkMod (SkMod) VALUES (?)"_s, {group});
    // A filter could hide a row just posted, and its new key is read back from the current row.
    modules.setFiltered(false);
    // Has to live until the last post, since it supplies the group while rows are posted.
    const auto guard = m_dm.copyModulesInto(group);
    for (const QList<qint64> &nodes : std::as_const(subtrees)) {
        QHash<qint64, qint64> copyOf; // original key -> new key
        for (qint64 id : nodes) {
            // With target 2 and node 5 having child 8: the parent of 5 has no copy, so its copy
            // (say 40) goes under 2; 8 finds 5 in the map and goes under 40. This needs each
            // parent listed before its children.
            const qint64 parent = copyOf.value(parentOf.value(id), target);
            modules.append();
            const QVariantList &row = values.value(id);
            for (int i = 0; i < copiedFields.size(); ++i)
                if (!row[i].isNull())
                    modules[copiedFields[i]] = row[i];
            modules[u"BodParent_ID"_s] = parent;
            modules.post();
            copyOf.insert(id, modules[u"Bod_ID"_s].value().toLongLong());
            ++created;
        }
    }
    scope.commit();
    modules.setFiltered(wasFiltered);
    modules.refresh();
    return created;
}

} // namespace machines::codetrees
