#include "admin/users/forms/UserScreens.h"

#include "admin/users/forms/TfrmManazFiltr.h"
#include "admin/users/forms/TfrmStrojeRights.h"
#include "admin/users/forms/WindowPlacement.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"

using namespace Qt::StringLiterals;

namespace admin::users {

void registerUserScreens(core::ScreenRegistry &screens, core::AppContext &context)
{
    screens.add({u"TfrmStrojeRights"_s,
                 core::ScreenKind::Dialog,
                 u"Prvapstupukestrojm1"_s,
                 [&context](const core::ScreenCall &call) {
                     auto *screen =
                         new TfrmStrojeRights(context, call.argument.toInt(), call.owner);
                     new WindowPlacement(*screen, context.registry);
                     return screen;
                 },
                 {}});
    screens.add({u"TfrmManazFiltr"_s,
                 core::ScreenKind::Dialog,
                 u"Manaeruivatelskchfiltr1"_s,
                 [&context](const core::ScreenCall &call) {
                     auto *screen = new TfrmManazFiltr(context, call.owner);
                     new WindowPlacement(*screen, context.registry);
                     return screen;
                 },
                 {}});
}

} // namespace admin::users
