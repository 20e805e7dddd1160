#pragma once

#include "ui/kit/QuickPeriods.h"

namespace maintenance::performed {

// The maintenance list's quick kinds and periods are the register frame's.
using QuickPeriods = ui::kit::QuickPeriods;

} // namespace maintenance::performed
