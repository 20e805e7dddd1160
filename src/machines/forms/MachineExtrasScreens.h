#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace machines {

// Registers the smaller screens around the machine register: the extended
// data code lists, the filter by them, the numbering groups, the free-field
// names, the documents register, the risk and product lists and the machine
// selection of plan prints.
void registerMachineExtrasScreens(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace machines
