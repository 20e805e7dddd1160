/*
 * Copies the ERP system's divisions into NaklStrediska and turns them into a tree. New rows are
 * inserted with their ERP identifiers, which are then translated into local parent links, and from
 * these the levels are worked out. The steps build on one another and share one transaction, so a
 * failure on the way leaves nothing committed.
 */
#include "stock/erp/AbraDivisions.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "stock/erp/AbraClient.h"
#include "stock/erp/AbraSession.h"

#include <QHash>
#include <QSqlQuery>

#include <optional>

using namespace Qt::StringLiterals;

namespace stock::erp {

AbraDivisions::AbraDivisions(core::db::Connection &connection, AbraSession &session)
    : m_connection(connection)
    , m_session(session)
{
}

bool AbraDivisions::importAll()
{
    if (!m_session.logOn())
        return false;
    core::Prompt &prompt = m_session.prompt();
    try {
        // Fetched before the transaction opens, so waiting for the ERP system, or its failure,
        // does not hold the database.
        const std::vector<AbraDivision> divisions = m_session.client().divisions();
        core::db::SaveScope scope(m_connection);
        // Kod decides whether a division is known. An existing row keeps its name, note and
        // identifiers even if the ERP system now answers others.
        for (const AbraDivision &division : divisions)
            if (!m_connection
                     .scalar(u"SELECT 1 FROM NaklStrediska WHERE Kod = ?"_s, {division.code})
                     .isValid())
                m_connection.exec(
                    u"INSERT INTO NaklStrediska (Kod, Nazev, ABRA_ID, ABRAparent_ID, "
                    u"Popis) VALUES (?, ?, ?, ?, ?)"_s,
                    {division.code, division.name, division.id, division.parentId, division.note});
        const QVariant top = m_connection.scalar(
            u"SELECT MIN(Blok_ID) FROM NaklStrediska WHERE ABRAparent_ID = ?"_s, {topParent});
        // With no such division MIN gives NULL and nothing is attached. Otherwise the one with the
        // lowest Blok_ID is hung under block 1.
        if (!top.isNull())
            m_connection.exec(u"UPDATE NaklStrediska SET BlokParent_ID = 1 WHERE Blok_ID = ?"_s,
                              {top});
        linkParents();
        fillLevels();
        scope.commit();
    } catch (const std::exception &) {
        prompt.warning(tr("Import neproběhl v pořádku. Zkuste znovu."));
        return false;
    }
    prompt.message(tr("Import proběhl v pořádku."));
    return true;
}

void AbraDivisions::linkParents()
{
    // The first node of an ERP identifier is its parent, as the tree's order
    // (level, then code) meets it.
    m_connection.exec(
        u"UPDATE NaklStrediska SET BlokParent_ID = (SELECT p.Blok_ID FROM NaklStrediska p "
        u"WHERE p.ABRA_ID = NaklStrediska.ABRAparent_ID ORDER BY p.Level, p.Kod, p.Blok_ID "
        u"LIMIT 1) WHERE ABRAparent_ID IS NOT NULL AND ABRAparent_ID <> '' AND EXISTS (SELECT 1 "
        u"FROM NaklStrediska p WHERE p.ABRA_ID = NaklStrediska.ABRAparent_ID)"_s);
}

// Fills in missing levels only; a level already stored is kept. Nodes whose chain of parents never
// reaches a level stay without one, and a circle of parents ends the loop too, because a pass over
// it sets nothing.
void AbraDivisions::fillLevels()
{
    struct Node
    {
        qint64 id;
        std::optional<qint64> parent;
        std::optional<int> level;
    };
    std::vector<Node> nodes;
    // Holds positions in the vector, which no longer grows once the passes begin.
    QHash<qint64, std::size_t> byId;
    QSqlQuery all =
        m_connection.exec(u"SELECT Blok_ID, BlokParent_ID, Level FROM NaklStrediska ORDER BY "
                          u"Blok_ID"_s);
    while (all.next()) {
        byId.insert(all.value(0).toLongLong(), nodes.size());
        nodes.push_back({all.value(0).toLongLong(),
                         all.isNull(1) ? std::nullopt : std::optional(all.value(1).toLongLong()),
                         all.isNull(2) ? std::nullopt : std::optional(all.value(2).toInt())});
    }
    all.finish();
    // Passes until no node lacks a level or a pass sets none; a level set in
    // a pass counts for the nodes after it.
    bool set = true;
    // If block 1 has level 0, 9 lies under 1 and 5 under 9, the first pass skips 5 and gives 9
    // level 1, the second gives 5 level 2, and the third sets nothing and ends the loop.
    while (set) {
        set = false;
        for (Node &node : nodes) {
            if (node.level || !node.parent)
                continue;
            const auto parent = byId.constFind(*node.parent);
            if (parent == byId.cend() || !nodes[*parent].level)
                continue;
            node.level = *nodes[*parent].level + 1;
            m_connection.exec(u"UPDATE NaklStrediska SET Level = ? WHERE Blok_ID = ?"_s,
                              {*node.level, node.id});
            set = true;
        }
    }
}

} // namespace stock::erp
