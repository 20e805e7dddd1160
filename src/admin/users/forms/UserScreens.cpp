/*
 * Files the user administration's dialogs in the shell's screen registry, each as a name, a kind,
 * a menu item where it has one and a function that creates it. Those functions run later, when a
 * screen is opened, and hold the context by reference, so the context has to live as long as
 * screens can be opened. The menu item names are identifiers and have to stay exactly as the main
 * menu has them.
 */
#include "admin/users/forms/UserScreens.h"

#include "admin/users/forms/TfrmManazFiltr.h"
#include "admin/users/forms/TfrmPrihlaseniUIS.h"
#include "admin/users/forms/TfrmStrojeRights.h"
#include "admin/users/forms/TfrmUIS.h"
#include "admin/users/forms/TfrmVyberUIS.h"
#include "admin/users/forms/UserListScreens.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/TableDataset.h"
#include "shell/Shell.h"
#include "ui/forms/WindowPlacement.h"

using namespace Qt::StringLiterals;

namespace admin::users {

void registerUserScreens(shell::Shell &shell, core::AppContext &context,
                         const RegisteredClientsSource &registeredClients)
{
    core::ScreenRegistry &screens = shell.screens;
    screens.add({u"TfrmPrihlaseniUIS"_s,
                 core::ScreenKind::Dialog,
                 u"Pihlenuivatel1"_s,
                 [&context, registeredClients](const core::ScreenCall &call) {
                     // The source is captured by value, as registerScreens passes a local that is
                     // gone by the time the dialog opens.
                     return new TfrmPrihlaseniUIS(context, registeredClients, call.owner);
                 },
                 {}});
    screens.add({u"TfrmUIS"_s,
                 core::ScreenKind::Dialog,
                 u"Uivatel1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     auto *screen = new TfrmUIS(context, screens, call.owner);
                     // Shown modally: the input filter is applied before it shows.
                     screen->opened(call);
                     return screen;
                 },
                 {}});
    screens.add({u"TfrmVyberUIS"_s,
                 core::ScreenKind::Picker,
                 {},
                 [&context](const core::ScreenCall &call) {
                     auto *screen = new TfrmVyberUIS(context, call.owner);
                     screen->setOpenedFromMenu(call.fromMenu);
                     // A caller names the user to stand on and reads the
                     // chosen one from the shell's values after OK.
                     context.shellValues.VybranyKodUIS = 0;
                     bool number = false;
                     // An argument of "12" tries user 12; one that is no number, or a user that
                     // locateUser() does not find, puts the picker on the first row.
                     const int user = call.argument.toInt(&number);
                     if (!number || !screen->locateUser(user))
                         screen->users().first();
                     // Acceptance alone replaces the 0 set above, so a caller reads 0 after a
                     // cancel.
                     QObject::connect(screen, &QDialog::accepted, screen, [&context, screen] {
                         context.shellValues.VybranyKodUIS = screen->chosenUser();
                     });
                     return screen;
                 },
                 {}});
    screens.add({u"TfrmStrojeRights"_s,
                 core::ScreenKind::Dialog,
                 u"Prvapstupukestrojm1"_s,
                 [&context](const core::ScreenCall &call) {
                     // An argument that does not convert to a number arrives here as user 0.
                     auto *screen =
                         new TfrmStrojeRights(context, call.argument.toInt(), call.owner);
                     // The name is qualified because admin::users declares a WindowPlacement of
                     // its own.
                     new ui::forms::WindowPlacement(*screen, context.registry);
                     return screen;
                 },
                 {}});
    screens.add({u"TfrmManazFiltr"_s,
                 core::ScreenKind::Dialog,
                 u"Manaeruivatelskchfiltr1"_s,
                 [&context](const core::ScreenCall &call) {
                     auto *screen = new TfrmManazFiltr(context, call.owner);
                     new ui::forms::WindowPlacement(*screen, context.registry);
                     return screen;
                 },
                 {}});
    registerUserListScreens(screens, context);
}

} // namespace admin::users
