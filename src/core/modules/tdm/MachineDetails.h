#pragma once

#include "core/modules/tdm/LookupSources.h"

namespace core::modules {
class TDM;
}

namespace core::modules::tdm {

// The details of the current machine (spare parts, documents, safety sheets,
// assigned repair kinds, further stepped series, the consistency-check
// cursors) with their orders, master links and the names they show.
class MachineDetails
{
public:
    explicit MachineDetails(TDM &dm);

private:
    void setUpSpareParts(TDM &dm);
    void setUpSafetySheets(TDM &dm);
    void setUpRepairKinds(TDM &dm);
    void setUpSeries(TDM &dm);
    void setUpChecks(TDM &dm);

    LookupSources m_sources;
};

} // namespace core::modules::tdm
