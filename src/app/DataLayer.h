#pragma once

#include "core/data/DataModules.h"
#include "core/data/ReadOnlyMode.h"
#include "failures/notify/NotifyPlatform.h"

#include <memory>

namespace core {
struct AppContext;
}
namespace failures::notify {
class ReportNotifications;
}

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
    ~DataLayer();
    DataLayer(const DataLayer &) = delete;
    DataLayer &operator=(const DataLayer &) = delete;

    // Makes the failure reports' notification channels over these modules and
    // points the context at them; the print services left empty in the
    // platform are the context's current ones.
    void createNotifications(core::AppContext &context, failures::notify::NotifyPlatform platform);

    core::data::DataModules modules;
    core::data::ReadOnlyMode readOnly;
    std::unique_ptr<failures::notify::ReportNotifications> notifications;
};

} // namespace app
