#pragma once

#include "core/modules/tdm/LookupSources.h"

namespace core::modules {
class TDM;
}

namespace core::modules::tdm {

// The names a machine card shows beside the machine's codes (module group,
// types, cost centre, shutdown point, location, risk, state, the machine it
// is attached to, the responsible persons) and the weekdays of its stepped
// maintenance dates.
class MachineLookUps
{
public:
    explicit MachineLookUps(TDM &dm);

    // Fills the calculated (not looked-up) fields of the machine's row.
    void calculate(data::Dataset &machine);

private:
    LookupSources m_sources;
};

} // namespace core::modules::tdm
