#pragma once

#include "ui/kit/ListColumn.h"

#include <initializer_list>
#include <vector>

namespace jobs {

// The grid of a register over job records: each field titled by its own
// name, the notes wider than the rest.
std::vector<ui::kit::ListColumn> recordColumns(std::initializer_list<QString> fields);

} // namespace jobs
