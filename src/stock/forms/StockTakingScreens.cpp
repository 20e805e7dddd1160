/*
 * Puts the stock-taking screen into the shell's registry and gives the shell's job owners the
 * automatic stock-taking. Opening goes through two functions kept with the registry entry: one
 * asks mayOpen, the other builds TfrmInventura with a fresh set of callbacks from services().
 * Through these callbacks the form reaches closings, pickers and the client list without knowing
 * the shell. The lambdas hold shell and context by reference, so both must outlive the registry
 * entries and the job.
 */
#include "stock/forms/StockTakingScreens.h"

#include "stock/forms/ClosingCommands.h"
#include "stock/forms/TfrmCisMat.h"
#include "stock/forms/TfrmInventura.h"
#include "stock/taking/AutomaticSnapshot.h"
#include "stock/taking/ConnectedClients.h"
#include "stock/taking/TakingSettings.h"

#include "core/app/AppContext.h"
#include "core/app/MaterialPick.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "shell/Shell.h"
#include "shell/jobs/JobOwners.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// The texts are the form's.
QString formText(const char *text)
{
    // The context has to equal the one in the QT_TRANSLATE_NOOP marks below, otherwise the lookup
    // finds nothing and the Czech source text is shown.
    return QCoreApplication::translate("stock::TfrmInventura", text);
}

// Startinventury1Click: the right, then nobody starting or ending one.
bool mayOpen(core::AppContext &context)
{
    auto &main = ui::forms::dataModules(context).get<core::modules::TDM>();
    const core::login::RoleRights rights =
        core::login::RoleRights::load(context.connection, main.loggedUserRole());
    if (!rights.right(u"Inventura"_s)) {
        context.prompt.warning(
            formText(
                QT_TRANSLATE_NOOP("stock::TfrmInventura", "Nemáte přiděleno právo : Inventura"))
            + u"\n\r"_s
            + formText(QT_TRANSLATE_NOOP("stock::TfrmInventura",
                                         "Požádejte správce programu o přidělení práva.")));
        return false;
    }
    // Read from the database at each attempt, and only once the right is granted, so a user
    // without the right sees just the first warning.
    if (taking::TakingSettings::read(context.connection).jeInventuraSK) {
        context.prompt.warning(formText(
            QT_TRANSLATE_NOOP("stock::TfrmInventura",
                              "Nelze vstoupit! Někdo právě startuje či ukončuje inventuru.")));
        return false;
    }
    return true;
}

StockTakingServices services(shell::Shell &shell, core::AppContext &context)
{
    StockTakingServices s;
    s.preliminaryClosing = [&context] { return runPreliminaryClosing(context, true); };
    s.recalculateStock = [&context] { runRunningStockRecalculation(context, true); };
    s.chooseStore = [&shell, &context](const QString &current) -> QString {
        core::data::TableDataset &stores =
            ui::forms::dataModules(context).get<core::modules::TDMsklad>().fftCisSklad;
        stores.isActive() ? stores.refresh() : stores.open();
        // The picker works on the shared store dataset, so its cursor carries the choice both
        // ways: it is set to the current store before opening and read back afterwards. An empty
        // or unknown number starts on the first row.
        if (current.isEmpty() || !stores.locate(u"Cislo"_s, {current}))
            stores.first();
        if (!shell.screens.open(u"TfrmVyberSklad"_s) || stores.isEmpty())
            return {};
        return stores[u"Cislo"_s].asString();
    };
    s.chooseMaterial = [&shell, &context](const QString &current) -> QString {
        // Only the first chosen code counts; value(0) turns an empty choice into an empty string
        // instead of failing.
        return core::pickMaterials(shell.screens, context.shellValues, current,
                                   {.tab = TfrmCisMat::listTab})
            .chosen.value(0);
    };
    s.connectedClients = [&context] { return taking::connectedClients(context.connection); };
    return s;
}

} // namespace

void registerStockTakingScreens(shell::Shell &shell, core::AppContext &context)
{
    registerClosingCommands(shell, context);
    shell.screens.add({u"TfrmInventura"_s,
                       core::ScreenKind::EntityRegister,
                       u"Startinventury1"_s,
                       [&shell, &context](const core::ScreenCall &call) {
                           return new TfrmInventura(context, services(shell, context), call.owner);
                       },
                       {},
                       [&context](const core::ScreenCall &) { return mayOpen(context); }});
}

void attachStockTaking(shell::jobs::JobOwners &owners, core::AppContext &context)
{
    // The user name is looked up when the job runs, not when it is attached, so the snapshot gets
    // whoever is logged in then.
    owners.PustInv = [&context] {
        auto &main = ui::forms::dataModules(context).get<core::modules::TDM>();
        taking::AutomaticSnapshot(context.connection, context.prompt, context.clock)
            .btnAutoClick(main.loggedUserName());
    };
}

} // namespace stock
