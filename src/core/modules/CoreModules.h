#pragma once

namespace core::data {
class DataModules;
}

namespace core::modules {

// Creates the shared data modules in their fixed order: a module may use the
// ones before it, and the look-up copies watch every module created before
// them.
void registerCoreModules(data::DataModules &modules);

} // namespace core::modules
