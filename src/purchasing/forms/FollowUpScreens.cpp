/*
 * Registers three screens and three menu commands, and gives the job timer its two callbacks. One
 * table ties each list mode to its argument string and menu item. A menu click first asks the
 * database whether the logged user has rows in that mode, then opens the shared list form with the
 * mode's argument, and the form's factory turns the argument back into the mode. The lambdas keep
 * references to the context and the registry, so both must outlive the registered screens and
 * callbacks.
 */
#include "purchasing/forms/FollowUpScreens.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "purchasing/followup/FollowUpList.h"
#include "purchasing/forms/CloseMailer.h"
#include "purchasing/forms/TfrmEvidObjR.h"
#include "purchasing/forms/TfrmExportObj.h"
#include "purchasing/forms/TfrmObjKodeslani.h"
#include "purchasing/orders/Installation.h"
#include "shell/jobs/JobOwners.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>

#include <memory>

using namespace Qt::StringLiterals;
using purchasing::followup::FollowUpMode;

namespace purchasing {

namespace {

const QString listForm = QStringLiteral("TfrmObjKodeslani");

struct ModeEntry
{
    FollowUpMode mode;
    QString argument;
    QString menuItem;
};

// Each argument must be unique, because modeOf searches by it: Close travels as "close" and comes
// back as Close.
const ModeEntry modes[] = {
    {FollowUpMode::Send, u"send"_s, u"Objednvkykodesln1"_s},
    {FollowUpMode::Close, u"close"_s, u"Objednvkykukonen1"_s},
    {FollowUpMode::Invoice, u"invoice"_s, u"Objednvkykzpisufakturace1"_s},
};

FollowUpMode modeOf(const QString &argument)
{
    for (const ModeEntry &entry : modes)
        if (entry.argument == argument)
            return entry.mode;
    // An empty or unknown argument ends here, so the form opened without an argument lists the
    // orders to send.
    return FollowUpMode::Send;
}

int loggedUser(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode();
}

} // namespace

void registerFollowUpScreens(core::ScreenRegistry &screens, core::AppContext &context,
                             OrderFormLink orderForm)
{
    // The factory holds a share of the mailer while each list gets a plain reference, so the
    // mailer lives as long as the registration and is common to the lists it creates.
    auto mail = std::make_shared<CloseMailer>(context);
    screens.add({listForm,
                 core::ScreenKind::Dialog,
                 {},
                 [&context, &screens, mail, orderForm](const core::ScreenCall &call) {
                     return new TfrmObjKodeslani(context, screens, *mail, orderForm,
                                                 modeOf(call.argument), call.owner);
                 },
                 {}});
    // The menu opens a list only when it has orders; an empty one says so.
    for (const ModeEntry &entry : modes)
        screens.addCommand(entry.menuItem, [&context, &screens, entry] {
            // Stays false when the query throws, so a failed check does not open the list.
            bool rows = false;
            core::data::runShowingErrors(&context.prompt, [&] {
                rows = followup::FollowUpList::hasRows(context.connection, entry.mode,
                                                       loggedUser(context));
            });
            if (rows)
                screens.open(listForm, entry.argument);
            else
                context.prompt.message(
                    QCoreApplication::translate("TfrmMain", followup::modeInfo(entry.mode).empty),
                    core::Prompt::Icon::None);
        });
    screens.add({u"TfrmEvidObjR"_s,
                 core::ScreenKind::EntityRegister,
                 u"Evidencedkobjednvek1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     return new TfrmEvidObjR(context, screens, call.owner);
                 },
                 {}});
    screens.add({u"TfrmExportObj"_s,
                 core::ScreenKind::Dialog,
                 u"Exportschvlenchobjednvek1"_s,
                 [&context](const core::ScreenCall &call) {
                     return new TfrmExportObj(context, call.owner);
                 },
                 {}});
}

void attachOrdersToSend(shell::jobs::JobOwners &owners, const core::ScreenRegistry &screens,
                        core::AppContext &context, QWidget &mainWindow)
{
    owners.showOrdersToSend = [&screens] { screens.open(listForm, u"send"_s); };
    owners.ordersToSendShown = [&mainWindow, &context] {
        core::modules::TDM &main = ui::forms::dataModules(context).get<core::modules::TDM>();
        if (orders::isInstallation(main, orders::Installation::StockRelease)
            || orders::isInstallation(main, orders::Installation::CloseMail))
            return true;
        // The search goes by object name and type through the whole tree below the main window.
        // The list must therefore carry the form's name as its object name and have the main
        // window among its ancestors.
        return mainWindow.findChild<TfrmObjKodeslani *>(listForm) != nullptr;
    };
}

} // namespace purchasing
