/*
 * Registers the approval screens and menu commands, and connects the approval queue to the timer's
 * hooks. Screens are stored as factories, so a form is created only when its screen is opened.
 * Some menu items run a command that first looks for rows and opens the screen only if there are
 * some. The closures share the application context and the screen registry by reference, so both
 * must outlive them.
 */
#include "purchasing/forms/ApprovalScreens.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "purchasing/approval/ApprovalQueue.h"
#include "purchasing/approval/Deputising.h"
#include "purchasing/forms/TfrmObjBudget.h"
#include "purchasing/forms/TfrmPrehledObj.h"
#include "purchasing/forms/TfrmRadyObj.h"
#include "purchasing/forms/TfrmSchvaleniObj.h"
#include "purchasing/forms/TfrmVzorecCisObj.h"
#include "purchasing/forms/TfrmZastupObj.h"
#include "shell/jobs/JobOwners.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// Asked for at each use instead of being captured at registration, so the closures below work with
// the user who is logged in when they run.
int loggedUser(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode();
}

// The user's code is always bound first, so the first "?" in `sql` must be the user and the values
// in `more` follow in their order. A database error is shown and leaves the answer at false, the
// same as no rows.
bool hasRow(core::AppContext &context, const QString &sql, const QVariantList &more = {})
{
    bool found = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        found = !context.connection.scalar(sql, QVariantList{loggedUser(context)} + more).isNull();
    });
    return found;
}

// A list the main menu opens only when it has rows; an empty one says so.
std::function<void()> openWithRows(core::AppContext &context, const core::ScreenRegistry &screens,
                                   const QString &form, std::function<bool()> rows,
                                   const char *empty, const char *textContext)
{
    // The row test runs at each click, not at registration. `empty` and `textContext` are kept as
    // bare pointers, so callers must pass string literals; the text is translated only when shown,
    // in the language then active.
    return [&context, &screens, form, rows = std::move(rows), empty, textContext] {
        if (rows())
            screens.open(form);
        else
            context.prompt.message(QCoreApplication::translate(textContext, empty),
                                   core::Prompt::Icon::None);
    };
}

// Used by both the menu command and the timer hook, so the two agree on whether there is anything
// to decide. An error is shown and counts as an empty queue.
bool queueHasRows(core::AppContext &context)
{
    bool found = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        found = approval::ApprovalQueue::hasRows(context.connection, loggedUser(context));
    });
    return found;
}

} // namespace

// Meant to run before the menu is used, and `mail` must not be null, since the queue's factory
// dereferences it unchecked.
void registerApprovalScreens(core::ScreenRegistry &screens, core::AppContext &context,
                             std::shared_ptr<approval::ApprovalMail> mail)
{
    // The third value is the menu item that opens the screen directly. Where it is empty, the
    // screen is opened by name, from other code or from a command registered here.
    screens.add({u"TfrmRadyObj"_s,
                 core::ScreenKind::EntityRegister,
                 u"adyobjednvek1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     return new TfrmRadyObj(context, screens, call.owner);
                 },
                 {}});
    screens.add({u"TfrmVzorecCisObj"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     return new TfrmVzorecCisObj(context, call.owner);
                 },
                 {}});
    screens.add({u"TfrmObjBudget"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     return new TfrmObjBudget(context, call.owner);
                 },
                 {}});
    // The queue from its menu item and from the minute timer; the order
    // form drives its own.
    screens.add({u"TfrmSchvaleniObj"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context, &screens, mail](const core::ScreenCall &call) {
                     // The form receives a plain reference to the mailer. The shared pointer
                     // captured by this factory keeps the mailer alive as long as the registration
                     // exists.
                     auto *queue = new TfrmSchvaleniObj(context, screens, *mail, call.owner);
                     // Called on the finished form before it is handed back, so whoever opens the
                     // queue through the registry need not do it.
                     queue->Budget();
                     return queue;
                 },
                 {}});
    // The menu item belongs to this command and not to the screen above; otherwise the click would
    // open an empty queue instead of showing the message.
    screens.addCommand(
        u"Objednvkykeschvlen1"_s,
        openWithRows(
            context, screens, u"TfrmSchvaleniObj"_s, [&context] { return queueHasRows(context); },
            QT_TRANSLATE_NOOP("TfrmMain", "Žádné objednávky ke schválení."), "TfrmMain"));
    // No row test here: the form opens even when there is nothing to list. The take-over button is
    // switched on by this factory, so a form created elsewhere does not get that from here.
    screens.add({u"TfrmZastupObj"_s,
                 core::ScreenKind::Dialog,
                 u"Pevztzastoupen1"_s,
                 [&context](const core::ScreenCall &call) {
                     auto *form = new TfrmZastupObj(context, call.owner);
                     form->takeOverButton()->setVisible(true);
                     return form;
                 },
                 {}});
    // A command without a screen: the Deputising object is made for this one call, with the user
    // logged in at that moment. Errors are displayed instead of leaving the menu handler.
    screens.addCommand(u"Odebratzastoupen1"_s, [&context] {
        core::data::runShowingErrors(&context.prompt, [&context] {
            approval::Deputising(context.connection, context.clock, context.prompt,
                                 loggedUser(context), context.baseFolder)
                .remove();
        });
    });
    screens.add({u"TfrmPrehledObj"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context, &screens](const core::ScreenCall &call) {
                     return new TfrmPrehledObj(context, screens, call.owner);
                 },
                 {}});
    screens.addCommand(
        u"Pehledosobnvystavenchobjednvek1"_s,
        openWithRows(
            context, screens, u"TfrmPrehledObj"_s,
            [&context] {
                // The single "?" takes the user's code, which hasRow puts in front. LIMIT 1 is
                // enough, as only the existence of an order entered by this user matters.
                return hasRow(context, u"SELECT 1 FROM ObjH WHERE ZapsalKodUis = ? LIMIT 1"_s);
            },
            QT_TRANSLATE_NOOP("purchasing::TfrmPrehledObj", "Žádné vystavené objednávky!"),
            "purchasing::TfrmPrehledObj"));
    screens.add({u"TfrmPrehledOsSchvObj"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context, &screens](const core::ScreenCall &call) {
                     return new TfrmPrehledOsSchvObj(context, screens, call.owner);
                 },
                 {}});
    screens.addCommand(u"Pehledosobnschvalovanchobjednvek1"_s,
                       openWithRows(
                           context, screens, u"TfrmPrehledOsSchvObj"_s,
                           [&context] {
                               // The user's code goes to SchUis and the `true` to JePlatny.
                               // Swapping the two conditions in the text would bind them the wrong
                               // way round, so approvals that are not valid would no longer be
                               // left out correctly.
                               return hasRow(
                                   context,
                                   u"SELECT 1 FROM SchvalObj WHERE SchUis = ? AND JePlatny = ? "
                                   u"LIMIT 1"_s,
                                   {true});
                           },
                           QT_TRANSLATE_NOOP("purchasing::TfrmPrehledOsSchvObj",
                                             "Žádné osobně schvalované objednávky!"),
                           "purchasing::TfrmPrehledOsSchvObj"));
}

// Both hooks keep references, so the registry, the context and the main window must stay alive as
// long as `owners` can call them.
void attachApprovalQueue(shell::jobs::JobOwners &owners, const core::ScreenRegistry &screens,
                         core::AppContext &context, QWidget &mainWindow)
{
    // Unlike the menu command, an empty queue gives no message here, only false; a timer that
    // reported it each time would keep interrupting the user.
    owners.showApprovalQueue = [&screens, &context] {
        if (!queueHasRows(context))
            return false;
        screens.open(u"TfrmSchvaleniObj"_s);
        return true;
    };
    // Searches all descendants of the main window by type and object name. A queue form counts
    // only if it is parented somewhere below that window and its object name is exactly
    // TfrmSchvaleniObj; renaming it would make this answer false while the form is open.
    owners.approvalQueueShown = [&mainWindow] {
        return mainWindow.findChild<TfrmSchvaleniObj *>(u"TfrmSchvaleniObj"_s) != nullptr;
    };
}

} // namespace purchasing
