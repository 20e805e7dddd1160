#include "admin/archiving/forms/ArchivingScreens.h"

#include "admin/archiving/forms/TfrmArchivH.h"
#include "admin/archiving/forms/TfrmArchivU.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace admin::archiving {

bool mayArchive(core::AppContext &context)
{
    const auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    if (core::login::RoleRights::load(context.connection, dm.loggedUserRole())
            .right(u"Archivace"_s))
        return true;
    context.prompt.warning(
        QCoreApplication::translate("TfrmMain", "Nemáte přiděleno právo Archivace", "IDS_364")
        + u"\n\r"_s
        + QCoreApplication::translate("TfrmMain", "Požádejte správce programu o přidělení práva.",
                                      "IDS_365"));
    return false;
}

void registerArchivingScreens(shell::Shell &shell, core::AppContext &context)
{
    const auto mayOpen = [&context](const core::ScreenCall &) { return mayArchive(context); };
    shell.screens.add(
        {u"TfrmArchivH"_s,
         core::ScreenKind::Dialog,
         u"ArchivaceHl83en91"_s,
         [&context](const core::ScreenCall &call) { return new TfrmArchivH(context, call.owner); },
         {},
         mayOpen});
    shell.screens.add(
        {u"TfrmArchivU"_s,
         core::ScreenKind::Dialog,
         u"Archivace1"_s,
         [&context](const core::ScreenCall &call) { return new TfrmArchivU(context, call.owner); },
         {},
         mayOpen});
}

} // namespace admin::archiving
