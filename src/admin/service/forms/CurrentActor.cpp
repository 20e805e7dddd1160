/*
 * Reads the logged user's code and name from the main data module and the time from the context's
 * clock, anew at each call.
 */
#include "admin/service/forms/CurrentActor.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "ui/forms/ScreenServices.h"

namespace admin::service {

ServiceActor currentActor(core::AppContext &context)
{
    const auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    return {dm.loggedUserCode(), dm.loggedUserName(), context.clock.now()};
}

} // namespace admin::service
