/*
 * Works out the next approval step from a fixed copy of an order's rows, without changing them.
 */
#include "purchasing/approval/ApprovalChain.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace purchasing::approval {

ApprovalChain::ApprovalChain(QList<Row> rows)
    : m_rows(std::move(rows))
{
}

ApprovalChain::Step ApprovalChain::next() const
{
    std::optional<int> lowest;
    for (const Row &row : m_rows) {
        if (!row.inForce || row.approved)
            continue;
        // An active row ends the search whatever its level. With none active, open levels 3 and 2
        // give Activate 2.
        if (row.active)
            return {Kind::Wait, row.level};
        if (!lowest || row.level < *lowest)
            lowest = row.level;
    }
    // An empty list also ends here, so hasApproverInForce is needed to tell "all approved" from
    // "nobody to ask".
    if (!lowest)
        return {Kind::Complete, 0};
    return {Kind::Activate, *lowest};
}

bool ApprovalChain::hasApproverInForce() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const Row &row) { return row.inForce; });
}

int ApprovalChain::highestLevelInForce() const
{
    int highest = 0;
    for (const Row &row : m_rows)
        if (row.inForce)
            highest = std::max(highest, row.level);
    return highest;
}

} // namespace purchasing::approval
