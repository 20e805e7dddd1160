#pragma once

#include <QString>
#include <QVariant>

namespace core::db {
class Connection;
}

namespace machines {

// A plan item's resources copied from its maintenance kind: a PlanProfs row
// per profession of the kind with, under it, a PlanPrac row per worker of that
// profession, then a PlanMat row per material, each dated on the item's
// planned day and keyed by the item (machine, kind, PC). Joins the caller's
// transaction; a kind without resources adds nothing.
void copyKindResourcesToPlan(core::db::Connection &connection, const QString &machine,
                             const QString &kind, int pc, const QVariant &planned);

} // namespace machines
