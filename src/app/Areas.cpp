#include "app/Areas.h"

#include "admin/users/forms/ParameterScreens.h"
#include "admin/users/forms/RightsScreens.h"
#include "core/modules/CoreModules.h"
#include "failures/forms/FailureScreens.h"
#include "machines/forms/MachineScreens.h"
#include "maintenance/forms/MaintenanceScreens.h"
#include "purchasing/forms/PurchasingScreens.h"
#include "stock/forms/StockScreens.h"
#include "ui/forms/GridScreens.h"
#include "ui/forms/TfrmAbout.h"

namespace app {

void registerDataModules(core::data::DataModules &modules)
{
    core::modules::registerCoreModules(modules);
}

void registerScreens(core::ScreenRegistry &screens, core::AppContext &context,
                     std::function<reporting::ReportingServices *()> prints)
{
    admin::users::registerRightsScreens(screens, context, prints);
    machines::registerMachineScreens(screens, context, std::move(prints));
    maintenance::registerMaintenanceScreens(screens, context);
    failures::registerFailureScreens(screens, context);
    purchasing::registerPurchasingScreens(screens, context);
    stock::registerStockScreens(screens, context);
    ui::forms::registerGridScreens(screens, context);
    admin::users::registerParameterScreens(screens, context);
    ui::forms::TfrmAbout::registerScreen(screens, context);
}

} // namespace app
