#pragma once

#include "core/modules/tdm/LookupSources.h"

namespace core::modules {
class TDM;
}

namespace core::modules::tdm {

// The calculated and looked-up fields of the maintenance records
// (TDM::fftUdrzbyAll, and the current machine's list TDM::fftUdrzby): costs,
// weekday, date and reading differences, repair-type colours, the cost
// centre's other number, the failure report's times, the kind's flags and
// the names of the module, the responsible worker and the partner.
class MaintenanceRecordFields
{
public:
    explicit MaintenanceRecordFields(TDM &dm);

    // The other number (ABRA_ID) of the record's cost centre; empty for none.
    QString costCentreNumber(const data::Dataset &record);

private:
    void setUpRegister();
    void setUpMachineList();
    void calculateRegister(data::Dataset &record);

    TDM &m_dm;
    LookupSources m_sources;
};

} // namespace core::modules::tdm
