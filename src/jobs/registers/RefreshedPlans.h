#pragma once

#include "core/db/TableStamp.h"
#include "core/filter/SqlCondition.h"

#include <array>
#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace jobs {

// The listed operations whose plan comparison was last brought up to date,
// with the stamps of the tables the comparison reads, taken after its
// writes: while no table changes, those operations need no second pass. It
// belongs to one opening of the connection (the program's run); on a backend
// without stamps it remembers nothing.
class RefreshedPlans
{
public:
    // Whether the rows of `shown` were refreshed and nothing changed since.
    bool covers(const core::db::Connection &connection,
                const core::filter::SqlCondition &shown) const;
    // The rows of `shown` are up to date now.
    void remember(const core::db::Connection &connection, const core::filter::SqlCondition &shown);

private:
    using Stamps = std::array<core::db::TableStamp, 3>;
    static std::optional<Stamps> stamps(const core::db::Connection &connection);

    std::optional<Stamps> m_stamps;
    std::vector<core::filter::SqlCondition> m_refreshed;
};

} // namespace jobs
