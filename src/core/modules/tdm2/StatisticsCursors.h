#pragma once

namespace core::modules {
class TDM2;
}

namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdm2 {

// The read cursors of registers, statistics and checks: plan and maintenance
// resources by person, material or profession and date with their names, a
// second maintenance-record cursor in date order with its details, and whole-
// table cursors for consistency work. No rules beyond the calculated fields.
class StatisticsCursors
{
public:
    StatisticsCursors(TDM2 &dm, tdm::LookupSources &lookUps);
};

} // namespace core::modules::tdm2
