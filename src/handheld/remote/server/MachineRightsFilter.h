#pragma once

#include "core/filter/SqlCondition.h"

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace handheld::remote {

// The machines a user may see: his UiStRightFiltry.Filtr read by the filter
// language over the columns of Stroje, with its own rules for "*" patterns and
// case; an empty filter or no row restricts nothing.
class MachineRightsFilter
{
public:
    // Throws core::filter::FilterError for a filter that cannot be read, so a
    // broken filter never widens the list.
    static core::filter::SqlCondition condition(core::db::Connection &connection, int kodUis,
                                                const core::Clock &clock);
};

} // namespace handheld::remote
