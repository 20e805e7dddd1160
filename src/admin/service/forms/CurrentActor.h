#pragma once

#include "admin/service/ServiceAudit.h"

namespace core {
struct AppContext;
}

namespace admin::service {

// The logged user and the time now, as the service record names them.
ServiceActor currentActor(core::AppContext &context);

} // namespace admin::service
