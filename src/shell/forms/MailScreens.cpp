/*
 * Registers the mail window with the shell's screens as a factory, which builds a new TfrmZpravy
 * when it is called.
 */
#include "shell/forms/MailScreens.h"

#include "core/app/AppContext.h"
#include "shell/Shell.h"
#include "shell/forms/TfrmZpravy.h"

using namespace Qt::StringLiterals;

namespace shell {

void registerMailScreens(Shell &shell)
{
    shell.screens.add({u"TfrmZpravy"_s,
                       core::ScreenKind::EntityRegister,
                       u"Zpravy1"_s,
                       [&shell](const core::ScreenCall &call) -> QWidget * {
                           // The user code and the attachment limit are read here and not at
                           // registration, so a window opened after a change of user gets the new
                           // user's code.
                           core::AppContext &context = shell.context();
                           return new TfrmZpravy(
                               context.connection, context.clock, shell.userCode(),
                               mail::InternalMail::maxAttachmentBytesIn(context.registry),
                               context.prompt, call.owner);
                       },
                       {}});
}

} // namespace shell
