#pragma once

#include <QCoreApplication>
#include <QList>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace machines {

// Moves machines in the hierarchy: each dragged machine takes the target as
// its parent (ParentID), nothing else changes. Allowed to an administrator and
// to a role with PresunHier; refused, with nothing written, onto a moved
// machine itself or anything below it. All machines move in one transaction.
class HierarchyMove
{
    Q_DECLARE_TR_FUNCTIONS(TfrmStroje)

public:
    HierarchyMove(core::db::Connection &connection, core::Prompt &prompt);

    static bool allowed(bool administrator, bool presunHier) { return administrator || presunHier; }
    // False, after telling the user, when refused.
    bool move(const QList<qint64> &ids, qint64 target);

private:
    // Whether ancestor is machine or stands above it.
    bool isAtOrAbove(qint64 ancestor, qint64 machine) const;

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace machines
