#include "maintenance/forms/MaintenanceScreens.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMdiag.h"
#include "maintenance/forms/MaintenanceCodeLists.h"
#include "maintenance/forms/TfrmCisZavPrVyk.h"
#include "maintenance/forms/TfrmVyberRok.h"
#include "ui/forms/CodeListScreen.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// The logged user's full name, the period picker's issuer.
QString loggedUserName(core::AppContext &context)
{
    core::data::Dataset &user = ui::forms::dataModules(context).get<core::modules::TDM>().fftUISall;
    return user.isActive() && user.recNo() >= 0 ? user.field(u"CELEJMENO"_s).asString() : QString();
}

} // namespace

void registerMaintenanceScreens(core::ScreenRegistry &screens, core::AppContext &context)
{
    using core::data::DataModules;
    using core::modules::TDM2;
    using core::modules::TDMdiag;

    screens.add(ui::forms::codeListScreen(
        TfrmCisTypyPrace, u"selnkTypprce1"_s, context,
        [](DataModules & m) -> auto & { return m.get<TDMdiag>().fftTypyPrace; }));
    screens.add(ui::forms::codeListScreen(
        TfrmCisPrior, u"Priority1"_s, context,
        [](DataModules & m) -> auto & { return m.get<TDM2>().nxCisPrior; }));
    screens.add({u"TfrmCisZavPrVyk"_s,
                 core::ScreenKind::CodeList,
                 u"selnkzvad1"_s,
                 [&context](const core::ScreenCall &call) {
                     DataModules &m = ui::forms::dataModules(context);
                     auto *list = new TfrmCisZavPrVyk(m.get<TDM2>().fftCisZavPrVyk,
                                                      m.get<core::modules::TDMLookUp>(),
                                                      context.prompt, call.owner);
                     list->setOpenedFromMenu(call.fromMenu);
                     return list;
                 },
                 {}});
    screens.add({u"TfrmVyberRok"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     return new TfrmVyberRok(context.clock.now().date(), loggedUserName(context),
                                             call.owner);
                 },
                 {}});
}

} // namespace maintenance
