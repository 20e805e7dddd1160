#include "admin/archiving/forms/ArchivingScreens.h"

#include "admin/archiving/ArchiveRight.h"

#include "admin/archiving/forms/TfrmArchivH.h"
#include "admin/archiving/forms/TfrmArchivU.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "shell/Shell.h"

using namespace Qt::StringLiterals;

namespace admin::archiving {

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
