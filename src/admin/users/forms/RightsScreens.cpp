/*
 * Fills the shell's screen registry with the seven dialogs that edit user rights. Registration
 * builds no window: each entry holds a factory that runs when the screen is called, creates the
 * form under the caller's owner and passes it through placed() before handing it back. TfrmPrava,
 * TfrmMainMenu and TfrmZalozkyRights read a user code from the call's argument, and the first two
 * look that user up through userOf(). The other four ignore the argument and work from the
 * context.
 */
#include "admin/users/forms/RightsScreens.h"

#include "admin/users/forms/TfrmEvidMenuRights.h"
#include "admin/users/forms/TfrmFiltrHlas.h"
#include "admin/users/forms/TfrmMainMenu.h"
#include "admin/users/forms/TfrmObjectRights.h"
#include "admin/users/forms/TfrmPrava.h"
#include "admin/users/forms/TfrmZalozkyRights.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/Texts.h"
#include "core/db/Connection.h"
#include "core/login/StartupLogin.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/SharedTexts.h"
#include "shell/Shell.h"
#include "ui/forms/WindowPlacement.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

struct User
{
    // Stays 0, with an empty name, when the code finds no row in Uis.
    int typUis = 0;
    QString fullName;
};

// The user the screen is opened for.
User userOf(core::db::Connection &connection, int kodUis)
{
    // The code is bound to the placeholder rather than pasted into the text. The two columns are
    // read by position below, so their order in the SELECT matters.
    QSqlQuery query =
        connection.exec(u"SELECT TypUIS, CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {kodUis});
    // An unknown code is not an error here: the form still opens, with type 0 and no name.
    if (!query.next())
        return {};
    return {query.value(0).toInt(), query.value(1).toString()};
}

// The screen keeps its size and place on the workstation.
QWidget *placed(QWidget *screen, core::AppContext &context)
{
    new ui::forms::WindowPlacement(*screen, context.registry);
    return screen;
}

} // namespace

// The factories keep a reference to context and run long after this function has returned, so
// context must outlive the registry's entries.
void registerRightsScreens(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    screens.add({u"TfrmPrava"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     // The argument is turned into a number with toInt(), so an empty or
                     // non-numeric one becomes code 0. The lookup runs at each opening, so a
                     // changed user type is picked up the next time the screen is called.
                     return placed(
                         new TfrmPrava(
                             context.connection, context.prompt,
                             core::login::StartupLogin::serviceLoginName(context.registry),
                             shell::SharedTexts().strSCommitUpdates,
                             userOf(context.connection, call.argument.toInt()).typUis, call.owner),
                         context);
                 },
                 {}});
    screens.add({u"TfrmMainMenu"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     // Kept in a local because the code is needed twice: for the lookup and for
                     // the form itself.
                     const int kodUis = call.argument.toInt();
                     const User user = userOf(context.connection, kodUis);
                     return placed(new TfrmMainMenu(context.connection, context.prompt, kodUis,
                                                    user.typUis, user.fullName, call.owner),
                                   context);
                 },
                 {}});
    screens.add({u"TfrmSkladyRights"_s,
                 core::ScreenKind::Dialog,
                 u"Prvakmstnmskladm1"_s,
                 [&context](const core::ScreenCall &call) {
                     // Stores and workers share one form class; the Kind passed here is what tells
                     // this entry from the next.
                     return placed(
                         new TfrmObjectRights(context, ObjectRights::Kind::Stores, call.owner),
                         context);
                 },
                 {}});
    screens.add({u"TfrmPracRights"_s,
                 core::ScreenKind::Dialog,
                 u"Prvapstupukpracovnkm1"_s,
                 [&context](const core::ScreenCall &call) {
                     return placed(
                         new TfrmObjectRights(context, ObjectRights::Kind::Workers, call.owner),
                         context);
                 },
                 {}});
    screens.add({u"TfrmEvidMenuRights"_s,
                 core::ScreenKind::Dialog,
                 u"EvidenceMenuRights1"_s,
                 [&context](const core::ScreenCall &call) {
                     // The print services may be null: the form then opens with its print button
                     // disabled.
                     return placed(
                         new TfrmEvidMenuRights(context, reporting::printsOf(context), call.owner),
                         context);
                 },
                 {}});
    screens.add({u"TfrmFiltrHlas"_s,
                 core::ScreenKind::Dialog,
                 u"UivatelskfiltryprvproprcisHlenmi1"_s,
                 [&context](const core::ScreenCall &call) {
                     return placed(new TfrmFiltrHlas(context, call.owner), context);
                 },
                 {}});
    screens.add({u"TfrmZalozkyRights"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     // The language is compared when the screen opens, not at registration.
                     return placed(new TfrmZalozkyRights(
                                       context.connection, context.prompt, call.argument.toInt(),
                                       context.texts.language() == core::Texts::Czech, call.owner),
                                   context);
                 },
                 {}});
}

} // namespace admin::users
