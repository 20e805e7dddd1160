#include "jobs/registers/RefreshedPlans.h"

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

std::optional<RefreshedPlans::Stamps> RefreshedPlans::stamps(const core::db::Connection &connection)
{
    Stamps taken;
    const QString tables[] = {u"ZakOp"_s, u"ZakH"_s, u"ZakR"_s};
    for (size_t i = 0; i < taken.size(); ++i) {
        const std::optional<core::db::TableStamp> stamp = connection.tableStamp(tables[i]);
        if (!stamp)
            return std::nullopt;
        taken[i] = *stamp;
    }
    return taken;
}

bool RefreshedPlans::covers(const core::db::Connection &connection,
                            const core::filter::SqlCondition &shown) const
{
    if (!m_stamps || stamps(connection) != m_stamps)
        return false;
    return std::ranges::any_of(m_refreshed, [&shown](const core::filter::SqlCondition &done) {
        return showsAll(done) || (done.sql == shown.sql && done.values == shown.values);
    });
}

void RefreshedPlans::remember(const core::db::Connection &connection,
                              const core::filter::SqlCondition &shown)
{
    const std::optional<Stamps> now = stamps(connection);
    if (now != m_stamps) {
        m_refreshed.clear();
        m_stamps = now;
    }
    if (m_stamps && !covers(connection, shown))
        m_refreshed.push_back(shown);
}

} // namespace jobs
