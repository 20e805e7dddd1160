#include "admin/users/forms/RightsScreens.h"

#include "admin/users/forms/TfrmPrava.h"
#include "admin/users/forms/TfrmZalozkyRights.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/Texts.h"
#include "core/db/Connection.h"
#include "core/login/StartupLogin.h"
#include "shell/SharedTexts.h"

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

// The role of the user the screen is opened for; the first role when unknown.
int roleOf(core::db::Connection &connection, int kodUis)
{
    const QVariant role =
        connection.scalar(u"SELECT TypUIS FROM Uis WHERE KODUIS = ?"_s, {kodUis});
    return role.isNull() ? 1 : role.toInt();
}

} // namespace

void registerRightsScreens(core::ScreenRegistry &screens, core::AppContext &context)
{
    screens.add({u"TfrmPrava"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     return new TfrmPrava(
                         context.connection, context.prompt,
                         core::login::StartupLogin::serviceLoginName(context.registry),
                         shell::SharedTexts().strSCommitUpdates,
                         roleOf(context.connection, call.argument.toInt()), call.owner);
                 },
                 {}});
    screens.add({u"TfrmZalozkyRights"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     return new TfrmZalozkyRights(context.connection, context.prompt,
                                                  call.argument.toInt(),
                                                  context.texts.language() == core::Texts::Czech,
                                                  call.owner);
                 },
                 {}});
}

} // namespace admin::users
