#pragma once

#include "ui/kit/RegisterDeclaration.h"

namespace core::modules {
class TDM;
}

namespace maintenance::performed {

// The performed-maintenance register on the register piece: DM.fftUdrzbyAll
// with its pages "Seznam" and "Detail"; both reset, so browsing the list
// moves no detail data.
ui::kit::RegisterDeclaration maintenanceRegisterDeclaration(core::modules::TDM &dm);

} // namespace maintenance::performed
