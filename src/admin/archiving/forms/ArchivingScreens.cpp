/*
 * Registers the archiving dialogs with the shell's screen registry under a screen name and an item
 * name. Every entry carries a factory that builds the form when it is called and passes it the
 * main window's progress strip through withProgress. The entries for reports, maintenance and
 * orders share one check of the right to archive; the entry for jobs has none. The lambdas refer
 * to shell and context, so both must live as long as the registry uses the entries.
 */
#include "admin/archiving/forms/ArchivingScreens.h"

#include "admin/archiving/ArchiveRight.h"

#include "admin/archiving/forms/TfrmArchivH.h"
#include "admin/archiving/forms/TfrmArchivObj.h"
#include "admin/archiving/forms/TfrmArchivU.h"
#include "admin/archiving/forms/TfrmArchivZak.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "shell/Shell.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace admin::archiving {

namespace {

// Called inside the factories, so a form has its strip before anyone can start a run from it. The
// form keeps a plain pointer and does not own the panel.
ArchiveSelectionDialog *withProgress(ArchiveSelectionDialog *form, shell::Shell &shell)
{
    form->setProgressPanel(&shell.progress);
    return form;
}

} // namespace

void registerArchivingScreens(shell::Shell &shell, core::AppContext &context)
{
    // The right is asked for when the check is called, not at registration.
    const auto mayOpen = [&context](const core::ScreenCall &) { return mayArchive(context); };
    shell.screens.add({u"TfrmArchivH"_s,
                       core::ScreenKind::Dialog,
                       u"ArchivaceHl83en91"_s,
                       [&context, &shell](const core::ScreenCall &call) {
                           return withProgress(new TfrmArchivH(context, call.owner), shell);
                       },
                       {},
                       mayOpen});
    shell.screens.add({u"TfrmArchivU"_s,
                       core::ScreenKind::Dialog,
                       u"Archivace1"_s,
                       [&context, &shell](const core::ScreenCall &call) {
                           return withProgress(new TfrmArchivU(context, call.owner), shell);
                       },
                       {},
                       mayOpen});
    using Direction = TfrmArchivObj::Direction;
    // Gives two entries for one form class: Archivace2 is named "TfrmArchivObj", ARCHIV3 is named
    // "TfrmArchivObjARCHIV3".
    for (const auto &[item, direction] : {std::pair{u"Archivace2"_s, Direction::Archive},
                                          std::pair{u"ARCHIV3"_s, Direction::Restore}})
        // The window names itself "TfrmArchivObj": the archiving direction
        // carries that name, the return its own.
        shell.screens.add(
            {direction == Direction::Archive ? u"TfrmArchivObj"_s : u"TfrmArchivObj"_s + item,
             core::ScreenKind::Dialog,
             item,
             [&context, &shell, direction](const core::ScreenCall &call) {
                 // The direction is captured by value, because the loop variable is gone when the
                 // factory runs.
                 return withProgress(new TfrmArchivObj(context, direction, call.owner), shell);
             },
             {},
             mayOpen});
    // The jobs' archive asks for no right: the tool shop's menu alone offers it.
    shell.screens.add({u"TfrmArchivZak"_s,
                       core::ScreenKind::Dialog,
                       u"Archivace3"_s,
                       [&context, &shell](const core::ScreenCall &call) {
                           return withProgress(new TfrmArchivZak(context, call.owner), shell);
                       },
                       {}});
}

} // namespace admin::archiving
