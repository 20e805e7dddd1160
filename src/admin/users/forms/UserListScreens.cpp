/*
 * Defines the code list of user groups and registers it with four further user-related screens
 * under their string names. Each registration holds a factory that runs when the screen is called
 * and builds the form from the call's owner, argument and menu flag. The two forms that concern
 * one user share userOf() to turn the argument into a user number.
 */
#include "admin/users/forms/UserListScreens.h"

#include "admin/users/forms/TfrmOperatori.h"
#include "admin/users/forms/TfrmUISgroup.h"
#include "admin/users/forms/TfrmUISoddeleni.h"
#include "admin/users/forms/TfrmUISposition.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "ui/forms/CodeListScreen.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace admin::users {

const ui::forms::CodeListDialog::Definition TfrmCisUisGroup{
    "TfrmCisUisGroup",
    QT_TRANSLATE_NOOP("TfrmCisUisGroup", "Číselník - Skupiny uživatelů"),
    u"Typ"_s,
    {{u"Typ"_s, QT_TRANSLATE_NOOP("TfrmCisUisGroup", "Typ"), 10},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmCisUisGroup", "Název"), 40}},
};

namespace {

int loggedUser(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode();
}

// The user named by the argument; the logged-in user without one.
int userOf(core::AppContext &context, const core::ScreenCall &call)
{
    // The flag, not the value, decides, because toInt() gives 0 for text that is no number.
    // Argument "17" gives user 17 and "0" gives 0, while an empty argument gives the logged-in
    // user.
    bool number = false;
    const int koduis = call.argument.toInt(&number);
    return number ? koduis : loggedUser(context);
}

} // namespace

// The factories keep references to context, and two of them to screens, and run later than this
// function. Both objects must therefore outlive the registered entries.
void registerUserListScreens(core::ScreenRegistry &screens, core::AppContext &context)
{
    // The lambda's "auto &" return type matters: it hands over the module's own dataset, where
    // plain "auto" would try to return it by value.
    screens.add(ui::forms::codeListScreen(
        TfrmCisUisGroup, {}, context, [](core::data::DataModules & modules) -> auto & {
            return modules.get<core::modules::TDM>().nxCisUisGroup;
        }));
    screens.add({u"TfrmUISposition"_s,
                 core::ScreenKind::CodeList,
                 {},
                 [&context, &screens](const core::ScreenCall &call) {
                     auto *list = new TfrmUISposition(context, screens, call.owner);
                     list->setOpenedFromMenu(call.fromMenu);
                     return list;
                 },
                 {}});
    screens.add({u"TfrmUISgroup"_s,
                 core::ScreenKind::CodeList,
                 {},
                 [&context, &screens](const core::ScreenCall &call) {
                     auto *list = new TfrmUISgroup(context, screens, call.owner);
                     list->setOpenedFromMenu(call.fromMenu);
                     return list;
                 },
                 {}});
    screens.add({u"TfrmUISoddeleni"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     return new TfrmUISoddeleni(context, userOf(context, call), call.owner);
                 },
                 {}});
    screens.add({u"TfrmOperatori"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     // One argument settles both the mode and the user: an empty one opens
                     // Passwords for the logged-in user, "17" opens Administration for user 17.
                     // The test has to stay in step with userOf(), which reads the same text.
                     const bool passwords = call.argument.isEmpty();
                     auto *list = new TfrmOperatori(context, userOf(context, call),
                                                    passwords ? TfrmOperatori::Mode::Passwords
                                                              : TfrmOperatori::Mode::Administration,
                                                    call.owner);
                     list->setOpenedFromMenu(call.fromMenu);
                     return list;
                 },
                 {}});
}

} // namespace admin::users
