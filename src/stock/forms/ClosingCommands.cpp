#include "stock/forms/ClosingCommands.h"

#include "stock/closing/PreliminaryClosing.h"
#include "stock/closing/RunningStockRecalculation.h"
#include "stock/taking/StockTakingRevaluation.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/services/SystemCritical.h"
#include "failures/entry/LoginJournal.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace stock {

namespace {

const QString preliminaryItem = u"PredUz"_s;
const QString recalculationItem = u"PepoetprbnchSkladStavaMatCisnapotekaktulnho1"_s;

} // namespace

bool runPreliminaryClosing(core::AppContext &context, bool forStockTaking)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    closing::PreliminaryClosing::Services services;
    services.listing = modules.context().listing;
    services.progress = closing::busyProgress(modules.context().busy);
    services.revalueStockTakings = [&context](const QString &period) {
        taking::StockTakingRevaluation revaluation(context.connection);
        revaluation.PrepocetInventury(period);
        return revaluation.notes();
    };
    closing::PreliminaryClosing closing(modules, context.prompt, context.clock,
                                        std::move(services));
    closing.setForStockTaking(forStockTaking);
    const core::services::CriticalScope critical(forStockTaking ? nullptr : context.systemCritical);
    return closing.PredUzaverka(false);
}

bool runRunningStockRecalculation(core::AppContext &context, bool unattended)
{
    const int kodUis = ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode();
    closing::RunningStockRecalculation::Hooks hooks;
    hooks.preliminaryClosing = [&context] { runPreliminaryClosing(context, false); };
    hooks.journal = [&context, kodUis](const QString &text, const QString &period) {
        failures::entry::LoginJournal(context.connection, context.clock, kodUis)
            .append(text, period);
    };
    closing::RunningStockRecalculation recalculation(context.connection, context.prompt,
                                                     std::move(hooks));
    recalculation.setUnattended(unattended);
    return recalculation.run();
}

void registerClosingCommands(shell::Shell &shell, core::AppContext &context)
{
    shell.screens.addCommand(preliminaryItem,
                             [&context] { runPreliminaryClosing(context, false); });
    shell.screens.addCommand(recalculationItem,
                             [&context] { runRunningStockRecalculation(context, false); });
    shell.menuRules.push_back([&context](shell::MainMenu &menu, int, int) {
        menu.setEnabled(recalculationItem,
                        menu.isEnabled(recalculationItem)
                            && context.connection.scalar(u"SELECT JeUcoSkl FROM Param"_s).toBool());
    });
}

} // namespace stock
