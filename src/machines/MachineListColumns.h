#pragma once

#include "ui/kit/ListColumn.h"

#include <vector>

namespace machines {

// The machine list's columns before the user's own layout: the shown ones in
// their order, then those a user may show; titles in the context
// "machines::TfrmStroje", code lists for the filter bar's value lists.
std::vector<ui::kit::ListColumn> machineListColumns();

} // namespace machines
