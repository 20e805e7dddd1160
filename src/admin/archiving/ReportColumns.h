#pragma once

#include "ui/kit/ListColumn.h"

#include <vector>

namespace admin::archiving {

// The columns of a list of failure reports to archive and of the archived
// ones: both show the same, in the same order (titles in reportColumnsContext).
std::vector<ui::kit::ListColumn> reportColumns();
inline constexpr const char *reportColumnsContext = "admin::archiving::ReportColumns";

} // namespace admin::archiving
