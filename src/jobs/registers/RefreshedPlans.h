#pragma once

#include "core/db/TableStamp.h"
#include "core/filter/SqlCondition.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace jobs {

// The listed operations whose plan comparison was last brought up to date,
// with what the comparison's tables were when it began to read them: while
// nothing changes, those operations need no second pass. It belongs to one
// opening of the connection (the program's run). SQLite stamps the tables;
// a server without stamps answers for all its tables at once, by its
// committed state, so that any write anywhere makes the next pass read again.
class RefreshedPlans
{
public:
    struct Moment
    {
        std::array<core::db::TableStamp, 3> tables;
        QString committed; // the server's committed state, where it has no stamps
        bool operator==(const Moment &) const = default;
    };
    // What the comparison's tables are now; none where that cannot be told.
    static std::optional<Moment> moment(const core::db::Connection &connection);

    // Whether the rows of `shown` were refreshed and nothing changed since.
    bool covers(const std::optional<Moment> &now, const core::filter::SqlCondition &shown) const;
    // The rows of `shown` were brought up to date from what the tables were
    // at `read`.
    void remember(std::optional<Moment> read, const core::filter::SqlCondition &shown);

private:
    bool refreshed(const core::filter::SqlCondition &shown) const;

    std::optional<Moment> m_moment;
    std::vector<core::filter::SqlCondition> m_refreshed;
};

} // namespace jobs
