/*
 * Works out in memory which key changes can run and in what order, without touching the database.
 * make() folds the existing keys for comparison and hands the changes to plan(), which answers one
 * round: an order for the changes that can run and the collisions of the rest. Refusing ends after
 * that round; skipping drops the colliding changes and plans again until a round has no
 * collisions. describe() turns a collision into text for the user.
 */
#include "admin/renumbering/RenumberPlan.h"

#include <QHash>
#include <QSet>

#include <functional>

#include <optional>

using namespace Qt::StringLiterals;

namespace admin::renumbering {

namespace {

// One round over the changes still in play: the order of those that can run
// and the collisions of the rest.
struct Round
{
    std::vector<KeyChange> order;
    std::vector<KeyCollision> collisions;
};

// Keys are compared through fold, while the collisions carry them as stored; existing must be
// keyed by the folded key too.
Round plan(const std::vector<KeyChange> &changes, const QHash<QString, QString> &existing,
           const std::function<QString(const QString &)> &fold)
{
    Round round;
    QHash<QString, int> byOld;
    for (int i = 0; i < int(changes.size()); ++i)
        byOld.insert(fold(changes[size_t(i)].oldKey), i);

    // What each change waits for: the change that frees its new key.
    std::vector<std::optional<int>> after(changes.size());
    std::vector<bool> collided(changes.size(), false);
    QHash<QString, int> targets;
    for (int i = 0; i < int(changes.size()); ++i) {
        const KeyChange &change = changes[size_t(i)];
        const QString target = fold(change.newKey);
        // The first change in the list to name a target keeps the claim, even if it collides
        // itself; a later one is reported against it.
        if (const auto first = targets.constFind(target); first != targets.cend()) {
            round.collisions.push_back(
                {change, changes[size_t(*first)].oldKey, KeyCollision::Why::SameTarget});
            collided[size_t(i)] = true;
            continue;
        }
        targets.insert(target, i);
        // A change of case only, such as ab to AB, would otherwise find itself in byOld, wait for
        // itself and end as a cycle.
        if (target == fold(change.oldKey))
            continue;
        // byOld is asked before existing because a key about to be freed still stands among the
        // existing keys: with 7→3 in the list, 12→7 must wait for it and not count as taken.
        if (const auto freeing = byOld.constFind(target); freeing != byOld.cend())
            after[size_t(i)] = *freeing;
        else if (existing.contains(target)) {
            round.collisions.push_back({change, existing.value(target), KeyCollision::Why::Taken});
            collided[size_t(i)] = true;
        }
    }

    // A change whose freeing change collided finds its new key still taken.
    std::vector<bool> scheduled(changes.size(), false);
    bool progressed = true;
    // For the list 12→7, 7→3 the first pass schedules 7→3 and the second 12→7; the loop ends after
    // a pass that settles nothing.
    while (progressed) {
        progressed = false;
        for (size_t i = 0; i < changes.size(); ++i) {
            if (scheduled[i] || collided[i])
                continue;
            const std::optional<int> wait = after[i];
            if (wait && collided[size_t(*wait)]) {
                round.collisions.push_back(
                    {changes[i], changes[size_t(*wait)].oldKey, KeyCollision::Why::Taken});
                collided[i] = true;
                progressed = true;
                continue;
            }
            if (wait && !scheduled[size_t(*wait)])
                continue;
            scheduled[i] = true;
            round.order.push_back(changes[i]);
            progressed = true;
        }
    }
    // What is left waits in a ring, as 1→2 and 2→1 do: no member can go first, and there is no
    // standing key to name.
    for (size_t i = 0; i < changes.size(); ++i) {
        if (!scheduled[i] && !collided[i])
            round.collisions.push_back({changes[i], {}, KeyCollision::Why::Cycle});
    }
    return round;
}

} // namespace

RenumberPlan::OnCollision RenumberPlan::defaultFor(KeyKind kind)
{
    return kind == KeyKind::MaintenanceKind || kind == KeyKind::Material ? OnCollision::SkipChange
                                                                         : OnCollision::RefuseAll;
}

RenumberPlan RenumberPlan::make(KeyKind kind, const std::vector<KeyChange> &changes,
                                const QStringList &existingKeys, OnCollision onCollision)
{
    const bool numeric = KeyReferences::isNumeric(kind);
    const auto fold = [numeric](const QString &key) { return numeric ? key : key.toCaseFolded(); };
    QHash<QString, QString> existing;
    for (const QString &key : existingKeys)
        existing.insert(fold(key), key);

    RenumberPlan result;
    std::vector<KeyChange> left = changes;
    for (;;) {
        Round round = plan(left, existing, fold);
        if (round.collisions.empty()) {
            result.m_order = std::move(round.order);
            return result;
        }
        if (onCollision == OnCollision::RefuseAll) {
            result.m_collisions = std::move(round.collisions);
            return result;
        }
        // Leaving a change out keeps its old key taken: plan the rest again.
        QSet<QString> out;
        for (KeyCollision &collision : round.collisions) {
            out.insert(collision.change.oldKey);
            result.m_collisions.push_back(std::move(collision));
        }
        // Each further round starts with at least one change fewer, so the loop ends, at the
        // latest with an empty list and an empty order.
        std::erase_if(left,
                      [&out](const KeyChange &change) { return out.contains(change.oldKey); });
    }
}

QString RenumberPlan::describe(const KeyCollision &collision)
{
    const KeyChange &change = collision.change;
    switch (collision.why) {
    case KeyCollision::Why::Taken:
        return change.oldKey + u" -> "_s + collision.standing + u"\n"_s
            + tr("\"%1\" již existuje!").arg(collision.standing);
    case KeyCollision::Why::SameTarget:
        return change.oldKey + u" -> "_s + change.newKey + u"\n"_s
            + tr("\"%1\" dostává už \"%2\"!").arg(change.newKey, collision.standing);
    case KeyCollision::Why::Cycle: break;
    }
    return change.oldKey + u" -> "_s + change.newKey + u"\n"_s
        + tr("Kruhové přečíslování: \"%1\" se teprve uvolní.").arg(change.newKey);
}

} // namespace admin::renumbering
