#pragma once

#include "admin/imports/CsvMasterImport.h"

namespace admin::imports {

// The fixed column orders of the files users fill to import machines
// ("ImportS.csv"), the material catalogue ("ImportM.csv") and partners
// ("ImportP.csv"). The material's location column is read by the stock entry.
const CsvLayout &machineLayout();
const CsvLayout &materialLayout();
const CsvLayout &partnerLayout();

// The column of materialLayout() holding the location.
inline constexpr int materialLocationColumn = 8;

} // namespace admin::imports
