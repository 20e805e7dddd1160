#pragma once

#include "core/data/DataModules.h"
#include "core/data/ReadOnlyMode.h"

namespace core::services {
class BusyIndicator;
}

namespace app {

// The data modules of every area in their fixed order, and the read-only mode
// over them. Built once after the login and again, writable, when another user
// logs in; the application context points at the current one.
class DataLayer
{
public:
    DataLayer(core::data::DataContext context, core::services::BusyIndicator *busy);
    DataLayer(const DataLayer &) = delete;
    DataLayer &operator=(const DataLayer &) = delete;

    core::data::DataModules modules;
    core::data::ReadOnlyMode readOnly;
};

} // namespace app
