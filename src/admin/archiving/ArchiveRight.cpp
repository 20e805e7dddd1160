/*
 * Gates archiving on the Archivace right of the logged-on user's role, and warns the user before
 * answering false.
 */
#include "admin/archiving/ArchiveRight.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace admin::archiving {

bool mayArchive(core::AppContext &context)
{
    // context.modules is dereferenced unchecked, so it must be set before this is called.
    const auto &dm = context.modules->get<core::modules::TDM>();
    if (core::login::RoleRights::load(context.connection, dm.loggedUserRole())
            .right(u"Archivace"_s))
        return true;
    // The IDS_ texts are part of the translation lookup, so changing one loses its translation.
    context.prompt.warning(
        QCoreApplication::translate("TfrmMain", "Nemáte přiděleno právo Archivace", "IDS_364")
        + u"\n\r"_s
        + QCoreApplication::translate("TfrmMain", "Požádejte správce programu o přidělení práva.",
                                      "IDS_365"));
    return false;
}

} // namespace admin::archiving
