/*
 * Joins the program's areas together: one function fills the data modules, the other files the
 * screens and menu commands. registerScreens takes the services by value, completes its copies of
 * the stock and client services, hands them to the areas and files the program's own commands at
 * the end. What it registers runs later, so the shell and the context it captures by reference
 * have to outlive the registrations.
 */
#include "app/Areas.h"

#include "core/app/TabRegistry.h"

#include "admin/directory/forms/DirectoryScreens.h"
#include "admin/users/forms/ParameterScreens.h"
#include "admin/users/forms/RightsScreens.h"
#include "admin/users/forms/UserScreens.h"
#include "admin/archiving/forms/ArchivingScreens.h"
#include "admin/imports/forms/ImportScreens.h"
#include "admin/benchmark/forms/BenchmarkScreen.h"
#include "admin/renumbering/forms/RenumberingScreens.h"
#include "admin/service/forms/ServiceScreens.h"
#include "core/modules/CoreModules.h"
#include "costs/forms/CostScreens.h"
#include "maintenance/entry/forms/EntryScreens.h"
#include "machines/forms/MachinePickerScreen.h"
#include "machines/forms/CodeTreeScreens.h"
#include "machines/forms/SchemeScreens.h"
#include "machines/forms/MachineRegisterScreen.h"
#include "failures/forms/FailureScreens.h"
#include "jobs/capacity/forms/CapacityScreens.h"
#include "jobs/forms/JobScreens.h"
#include "machines/forms/MachineScreens.h"
#include "people/forms/PeopleScreens.h"
#include "maintenance/forms/MaintenanceScreens.h"
#include "maintenance/forms/RegisterRecordTabs.h"
#include "purchasing/forms/PurchasingScreens.h"
#include "purchasing/orders/OrderTotals.h"
#include "shell/Shell.h"
#include "shell/forms/MailScreens.h"
#include "reporting/forms/ReportMenuCommands.h"
#include "statistics/forms/StatisticsScreens.h"
#include "statistics/workerprints/WorkerPrints.h"
#include "stock/forms/StockScreens.h"
#include "ui/forms/GridScreens.h"
#include "ui/forms/TfrmAbout.h"

using namespace Qt::StringLiterals;

namespace app {

// DataLayer calls this on its new modules and then builds the list for its read-only mode from
// modules.all(), so what is registered here also decides what that mode covers.
void registerDataModules(core::data::DataModules &modules)
{
    core::modules::registerCoreModules(modules);
}

void registerScreens(shell::Shell &shell, core::AppContext &context, ProgramServices services)
{
    core::ScreenRegistry &screens = shell.screens;
    // The tabs the areas contribute to each other's registers, filed before
    // any area registers.
    core::makeContributedTabs(context, shell);
    // The clients and alias overwrite whatever services.stock carried, so the stock screens and
    // the logged users' dialog work with the same source.
    stock::StockServices stock = services.stock;
    stock.clients = services.registeredClients.clients;
    stock.alias = services.registeredClients.alias;
    // The modules are looked up through the context at each call, not captured now:
    // CurrentDataLayer replaces them when another user logs in, and a kept pointer would lead to
    // the dropped ones. The call therefore needs a layer to be in place, as context.modules is
    // null between drop() and build().
    stock.recomputeOrder = [&context](qint64 order) {
        purchasing::orders::OrderTotals::afterReceipt(*context.modules, context.prompt, order);
    };
    admin::users::registerRightsScreens(shell, context);
    // A copy again, so that showCount can be added; through it the dialog's count reaches the
    // shell without the dialog knowing the shell.
    admin::users::RegisteredClientsSource clients = services.registeredClients;
    clients.showCount = [&shell](int count) { shell.setLoggedUserCount(count); };
    admin::users::registerUserScreens(shell, context, clients);
    machines::registerCodeTreeScreens(shell, context);
    machines::registerSchemeScreen(shell, context);
    jobs::registerJobScreens(shell, context);
    jobs::capacity::registerCapacityScreens(shell, context);
    machines::registerMachineScreens(shell, context);
    machines::registerMachineRegister(shell, context);
    machines::registerMachinePicker(shell, context);
    maintenance::registerMaintenanceScreens(shell, context);
    maintenance::entry::registerEntryScreens(shell, context);
    maintenance::registerRecordTabs(shell, context);
    failures::registerFailureScreens(shell, context);
    people::registerPeopleScreens(shell, context);
    purchasing::registerPurchasingScreens(shell, context);
    costs::registerCostScreens(shell, context);
    // Moved because this is the last use of the local copy; nothing below may read stock any more.
    stock::registerStockScreens(shell, context, std::move(stock));
    statistics::registerStatisticsScreens(shell, context);
    statistics::workerprints::registerWorkerPrints(context);
    reporting::registerReportCommands(shell, context);
    ui::forms::registerGridScreens(screens, context);
    admin::users::registerParameterScreens(shell, context);
    ui::forms::TfrmAbout::registerScreen(screens, context);
    shell::registerMailScreens(shell);
    admin::directory::registerDirectoryScreens(shell, context, services.installationFile);
    admin::renumbering::registerRenumberingScreens(shell, context, services.installationFile);
    // Only the benchmark member is moved out here. The installation file used by the lines above
    // was passed on without being moved.
    admin::benchmark::registerBenchmarkScreen(shell, context, std::move(services.benchmark));
    admin::archiving::registerArchivingScreens(shell, context);
    admin::service::registerServiceScreens(shell, context);
    admin::imports::registerImportScreens(shell, context);

    // These commands belong to the running program, not to an area, so they come ready-made in the
    // services and are filed under their menu item names.
    screens.addCommand(u"Zmnahesla2"_s, std::move(services.changePassword));
    screens.addCommand(u"Zjitnnovchverz1"_s, std::move(services.checkForUpdates));
    screens.addCommand(u"Zamknout"_s, std::move(services.lockProgram));
    screens.addCommand(u"Odemknout"_s, std::move(services.unlockProgram));
}

} // namespace app
