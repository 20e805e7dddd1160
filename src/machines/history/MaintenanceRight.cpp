/*
 * Checks the mniUdrzba right of the logged user's role and shows a warning before returning false,
 * so callers need no message of their own.
 */
#include "machines/history/MaintenanceRight.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"

#include <QCoreApplication>

namespace machines::history {

using namespace Qt::StringLiterals;

bool mayOpenMaintenance(core::AppContext &context)
{
    const auto &dm = context.modules->get<core::modules::TDM>();
    if (core::login::RoleRights::load(context.connection, dm.loggedUserRole())
            .right(u"mniUdrzba"_s))
        return true;
    // Both texts are looked up in the PerformedTab context; changing it would lose their
    // translations.
    context.prompt.warning(
        QCoreApplication::translate("machines::PerformedTab", "Nemáte přiděleno právo : Údržba",
                                    "IDS_305")
        + u"\n\r"_s
        + QCoreApplication::translate("machines::PerformedTab",
                                      "Požádejte správce programu o přidělení práva.", "IDS_306"));
    return false;
}

} // namespace machines::history
