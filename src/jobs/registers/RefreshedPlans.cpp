/*
 * Remembers which list conditions were refreshed against one state of the compared tables. A
 * caller takes moment() before it reads, asks covers(), and after its writes passes that same
 * earlier moment to remember(); a different moment drops the conditions held so far.
 */
#include "jobs/registers/RefreshedPlans.h"

#include "core/db/CommittedState.h"
#include "core/db/Connection.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

// The condition of a cursor showing every row.
bool showsAll(const core::filter::SqlCondition &shown)
{
    return shown.sql == u"1 = 1"_s && shown.values.isEmpty();
}

} // namespace

std::optional<RefreshedPlans::Moment> RefreshedPlans::moment(const core::db::Connection &connection)
{
    Moment taken;
    const QString tables[] = {u"ZakOp"_s, u"ZakH"_s, u"ZakR"_s};
    bool stamped = true;
    for (size_t i = 0; stamped && i < taken.tables.size(); ++i) {
        const std::optional<core::db::TableStamp> stamp = connection.tableStamp(tables[i]);
        stamped = stamp.has_value();
        if (stamped)
            taken.tables[i] = *stamp;
    }
    if (stamped)
        return taken;
    // One table without a stamp is enough to come here, as the loop stops at the first.
    taken.committed = core::db::committedState(connection);
    if (taken.committed.isEmpty())
        return std::nullopt;
    return taken;
}

bool RefreshedPlans::refreshed(const core::filter::SqlCondition &shown) const
{
    // A pass over all rows covers any condition; otherwise text and values must match exactly,
    // even where one condition would include the other.
    return std::ranges::any_of(m_refreshed, [&shown](const core::filter::SqlCondition &done) {
        return showsAll(done) || (done.sql == shown.sql && done.values == shown.values);
    });
}

bool RefreshedPlans::covers(const std::optional<Moment> &now,
                            const core::filter::SqlCondition &shown) const
{
    // The first test is needed because two empty optionals compare equal, and an unknown state
    // would pass for an unchanged one.
    return now && now == m_moment && refreshed(shown);
}

void RefreshedPlans::remember(std::optional<Moment> read, const core::filter::SqlCondition &shown)
{
    // An empty moment also clears the list, and nothing is then added to it.
    if (read != m_moment) {
        m_refreshed.clear();
        m_moment = std::move(read);
    }
    if (m_moment && !refreshed(shown))
        m_refreshed.push_back(shown);
}

} // namespace jobs
