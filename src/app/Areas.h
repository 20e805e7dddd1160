#pragma once

#include "admin/users/forms/TfrmPrihlaseniUIS.h"
#include "core/benchmark/BenchmarkHooks.h"
#include "stock/forms/StockServices.h"

#include <QString>

#include <functional>

namespace core {
struct AppContext;
} // namespace core
namespace core::data {
class DataModules;
}
namespace shell {
class Shell;
}

namespace app {

// What the screens and commands outside the areas' data need from the running
// program. The desktop program fills it from its window services; a test fills
// it with what it watches.
struct ProgramServices
{
    // The installation's private settings file (directory sign-on, service code).
    QString installationFile;
    core::benchmark::BenchmarkHooks benchmark;
    // The clients registered at the messaging server and this database's alias.
    admin::users::RegisteredClientsSource registeredClients;
    // The stock screens' services (the messaging marker of a fix, the
    // read-only mode); its clients and alias come from registeredClients.
    stock::StockServices stock;
    // The program's own commands of the main menu.
    std::function<void()> changePassword;  // "Zmnahesla2"
    std::function<void()> checkForUpdates; // "Zjitnnovchverz1"
    std::function<void()> lockProgram;     // "Zamknout"
    std::function<void()> unlockProgram;   // "Odemknout"
};

// The one list of the program's areas: each area creates its data modules in
// a function of its own, called here in the fixed order of the modules.
void registerDataModules(core::data::DataModules &modules);
// The one place that registers every screen and command of the desktop
// program: each area registers its screens in a function of its own, the
// screens reach the data modules through the context when they open. The
// menu items they name are the main menu's (shell::MainMenu).
void registerScreens(shell::Shell &shell, core::AppContext &context, ProgramServices services);

} // namespace app
