#pragma once

#include "ui/grid/GridContext.h"

namespace core {
struct AppContext;
}
namespace core::data {
class DataModules;
}

namespace ui::forms {

// The data modules of the logged user, for a screen's factory; throws
// DatasetError before the first login.
core::data::DataModules &dataModules(core::AppContext &context);

// What a screen's grids reach: the prompt, the clock, the dialect, the
// workstation's settings, the look-up copies, and the logged user's layout
// folder.
grid::GridContext gridContext(core::AppContext &context);

} // namespace ui::forms
