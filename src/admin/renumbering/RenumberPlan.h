#pragma once

#include "admin/renumbering/KeyReferences.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

namespace admin::renumbering {

// One key to be given a new value: the key as stored, the new key with the
// blanks around it removed, and the new key as the user typed it (the note
// shows it so).
struct KeyChange
{
    QString oldKey;
    QString newKey;
    QString typed;
};

// A change that cannot run: its new key is taken by a key that stays, it is
// one link of a cycle (a swap among them), or another change of the list
// takes the same new key first.
struct KeyCollision
{
    enum class Why { Taken, Cycle, SameTarget };
    KeyChange change;
    QString standing; // the key in the way, as stored (Taken, SameTarget)
    Why why = Why::Taken;
};

// The order a list of changes runs in, worked out before anything is written:
// a change runs after the change that frees its new key (7→3 then 12→7), so a
// chain runs whatever the order of the list; a cycle or a new key that stays
// taken collides. Text keys compare without regard to case, as the keys'
// unique indexes do; a key may change only its case.
class RenumberPlan
{
    Q_DECLARE_TR_FUNCTIONS(admin::renumbering::RenumberPlan)

public:
    // What a collision does: refuses the whole list (machines, workers), or
    // leaves out the colliding changes and runs the rest (kinds, material).
    enum class OnCollision { RefuseAll, SkipChange };

    // existingKeys: every key of the main table now.
    static RenumberPlan make(KeyKind kind, const std::vector<KeyChange> &changes,
                             const QStringList &existingKeys, OnCollision onCollision);

    static OnCollision defaultFor(KeyKind kind);

    // The changes to run, in order; empty when the list was refused.
    const std::vector<KeyChange> &order() const { return m_order; }
    const std::vector<KeyCollision> &collisions() const { return m_collisions; }

    // A line naming the keys of a collision, for the user.
    static QString describe(const KeyCollision &collision);

private:
    std::vector<KeyChange> m_order;
    std::vector<KeyCollision> m_collisions;
};

} // namespace admin::renumbering
