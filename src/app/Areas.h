#pragma once

namespace core::data {
class DataModules;
}

namespace app {

// The one list of the program's areas: each area creates its data modules in
// a function of its own, called here in the fixed order of the modules.
void registerDataModules(core::data::DataModules &modules);

} // namespace app
