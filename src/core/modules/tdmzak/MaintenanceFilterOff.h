#pragma once

namespace core::data {
class DataModules;
}

namespace core::modules::tdmzak {

// The performed maintenance unfiltered for a writer whose new record must be
// found in the list: the list's filter and its options off, and the register,
// when it runs, forgets its filter text and switches its filter button off.
// A list that is not filtered is left as it is.
void switchOffMaintenanceFilter(core::data::DataModules &modules);

} // namespace core::modules::tdmzak
