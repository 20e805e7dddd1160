#pragma once

#include "core/data/TableDataset.h"

namespace core::modules {
class TDM;
}

namespace core::modules::tdm {

// The calculated fields of the shift calendar (TDM::nxKalendarSmen): the
// weekday and ISO week of the shift's day and the colours of its shift from
// the shift definitions.
class ShiftCalendar
{
public:
    explicit ShiftCalendar(TDM &dm);

private:
    void calculate(data::Dataset &shift);

    data::TableDataset m_definitions;
};

} // namespace core::modules::tdm
