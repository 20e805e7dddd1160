/*
 * Registers the synchronisation window and the commands that open it, all working over one shared
 * run and at most one tracked window. The menu items, the start-up command and the timer command
 * go through open(), which has the screen registry make or show the window and gives a new one its
 * captions. The timer arrives through attachSynchronisation(), which opens the timer command by
 * name, so registerSynchronisation() has to have added it before the timer first fires. Which
 * installation this is gets decided by comparing Param.AdrKod with code lists in the workstation's
 * settings.
 */
#include "failures/forms/TfrmBrentaScreens.h"

#include "admin/directory/InstallationSettings.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/tdmdiag/DiagnosticsInstallations.h"
#include "core/session/WorkstationAddress.h"
#include "failures/forms/TfrmBrenta.h"
#include "failures/sync/SyncRun.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"
#include "shell/jobs/JobOwners.h"
#include "ui/forms/ScreenServices.h"

#include <QPointer>
#include <QSettings>

#include <memory>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

const QString formName = QStringLiteral("TfrmBrenta");
// Commands rather than windows: this one and the next have no menu item and are opened by name.
const QString timerRun = QStringLiteral("TfrmBrentaAuto");
const QString startupOpen = QStringLiteral("TfrmBrentaStart");
const QString exchangeInstallations = QStringLiteral("Synchronisation/ExchangeTableInstallations");
const QString shopFloorInstallations = QStringLiteral("Synchronisation/ShopFloorInstallations");
const QString dravikInstallations = QStringLiteral("Synchronisation/DravikInstallations");
const QString sandrowInstallations = QStringLiteral("Synchronisation/SandrowInstallations");

// Whether this is one of the installations (Param.AdrKod) a setting of the
// workstation lists, comma-separated.
bool atInstallation(core::AppContext &context, const QString &key)
{
    using core::modules::tdmdiag::DiagnosticsInstallations;
    // With an empty or absent list the answer is no and the database is not asked. The code from
    // Param is trimmed, so blanks padding the column do not spoil the comparison.
    const QStringList codes = DiagnosticsInstallations::codesAt(context.registry, key);
    return !codes.isEmpty()
        && DiagnosticsInstallations::names(
            codes, context.connection.scalar(u"SELECT AdrKod FROM Param"_s).toString().trimmed());
}

// The one run (its flag guards the button and the timer alike) and the one
// window over it.
struct Synchronisation
{
    // The callbacks given to the run hold the context by reference, so the context must outlive
    // it. The data modules are passed as a function and looked up when the run needs them, not
    // while the screens are being registered.
    explicit Synchronisation(core::AppContext &context)
        : run(std::make_shared<sync::SyncRun>(
            context.connection,
            [&context]() -> core::data::DataModules & { return ui::forms::dataModules(context); },
            context.clock,
            sync::SyncSettingsStore(context.connection,
                                    admin::directory::InstallationSettings(
                                        admin::directory::InstallationSettings::besideStore(
                                            context.registry.fileName()))),
            sync::SyncHistory(context.connection, context.baseFolder)))
    {
        // Worked out on each call, so the run gets whoever is logged in at that moment, together
        // with that user's ImplOsOpr from UisParam.
        run->user = [&context] {
            const auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
            const int code = dm.loggedUserCode();
            return sync::SyncRun::User{
                code, dm.loggedUserName(),
                context.connection
                    .scalar(u"SELECT ImplOsOpr FROM UisParam WHERE KodUIS = ?"_s, {code})
                    .toString()};
        };
        run->workstationAddress = &core::session::WorkstationAddress::IP_adresa;
        // The installations of the exchange table and of the shop-floor
        // view, by their codes
        // (Param.AdrKod) in the workstation's settings.
        run->mode = [&context] {
            // The order decides when a code stands in both lists: the exchange table wins over the
            // shop-floor view. A code in neither list means the MES table.
            if (atInstallation(context, exchangeInstallations))
                return sync::SyncRun::Mode::ExchangeTable;
            if (atInstallation(context, shopFloorInstallations))
                return sync::SyncRun::Mode::ShopFloor;
            return sync::SyncRun::Mode::Mes;
        };
        // Read from the settings on each call, so a name changed in the window holds without
        // rebuilding the run.
        run->exchangeTable = [&context] {
            return context.registry.value(TfrmBrenta::tableNameKey).toString();
        };
    }

    // Each window gets its own share of this pointer, so the run cannot vanish under an open
    // window.
    std::shared_ptr<sync::SyncRun> run;
    // Becomes null by itself when the window is destroyed; open() tells from this whether a window
    // has to be made.
    QPointer<TfrmBrenta> window;
};

// Opens the window; a window made by this opening gets the variant's captions.
TfrmBrenta *open(core::ScreenRegistry &screens, Synchronisation &sync, const QString &variant)
{
    // Has to be read before screens.open(), whose factory sets the window. A window that is
    // already there keeps its captions: opened as TAMSEN and then called through the Solvane item,
    // it still says TAMSEN.
    const bool made = !sync.window;
    if (!screens.open(formName) || !sync.window)
        return nullptr;
    if (made && !variant.isEmpty())
        sync.window->setVariant(variant);
    return sync.window.data();
}

// The captions of the installation's mode, for a window no menu item opened.
QString installationVariant(Synchronisation &sync)
{
    // The MES mode gives an empty name, for which open() leaves the captions the window was built
    // with.
    switch (sync.run->mode()) {
    case sync::SyncRun::Mode::ShopFloor: return u"TAMSEN"_s;
    case sync::SyncRun::Mode::ExchangeTable: return u"Solvane"_s;
    case sync::SyncRun::Mode::Mes: break;
    }
    return {};
}

} // namespace

void registerSynchronisation(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    // The customer export of the special imports shows on its customer's
    // installation only.
    shell.menuRules.push_back([&context](shell::MainMenu &menu, int, int) {
        // Stays false unless the look-up completes, so a failed query shows its error and leaves
        // the item hidden.
        bool shown = false;
        core::data::runShowingErrors(
            &context.prompt, [&] { shown = atInstallation(context, sandrowInstallations); });
        menu.setVisible(u"ExportSandrow1"_s, shown);
    });
    // The registered functions below each hold a share, which keeps the run and the window pointer
    // alive after this function returns.
    auto sync = std::make_shared<Synchronisation>(context);
    screens.add({formName,
                 core::ScreenKind::EntityRegister,
                 u"BRENTA1"_s,
                 [&shell, &context, sync](const core::ScreenCall &call) -> QWidget * {
                     auto *window = new TfrmBrenta(context, sync->run, call.owner);
                     window->showProgressOn(&shell.progress);
                     window->dravikInstallation = [&context] {
                         return atInstallation(context, dravikInstallations);
                     };
                     // open() reads this right after the registry's call; without it each opening
                     // would count as failed.
                     sync->window = window;
                     return window;
                 },
                 {}});
    // The names are joined to the form's, giving for example the command TfrmBrentaTAMSEN behind
    // the menu item TAMSEN1.
    for (const auto &[item, variant] :
         {std::pair{u"TAMSEN1"_s, u"TAMSEN"_s}, std::pair{u"Solvane1"_s, u"Solvane"_s}})
        screens.add({formName + variant,
                     core::ScreenKind::Command,
                     item,
                     {},
                     [&screens, sync, variant](const QString &) {
                         return open(screens, *sync, variant) != nullptr;
                     }});
    // At start-up on the workstation of the automatic runs: the window with
    // the captions of its installation's mode.
    screens.add({startupOpen,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&screens, &context, sync](const QString &) {
                     const int user =
                         ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode();
                     // The user is checked first, so on other workstations the command answers
                     // false and no window appears.
                     return sync->run->settings().load().runsTimerFor(user)
                         && open(screens, *sync, installationVariant(*sync)) != nullptr;
                 }});
    screens.add({timerRun, core::ScreenKind::Command, {}, {}, [&screens, sync](const QString &) {
                     // Must be asked before open(): constructing a new window clears the pause,
                     // and the timer would then undo what the user chose by closing it.
                     if (sync->run->automaticStopped())
                         return false;
                     // If no window exists yet, the timer's run makes one, as the run is started
                     // through the window and shows its history there.
                     TfrmBrenta *window = open(screens, *sync, installationVariant(*sync));
                     if (window)
                         window->runFromTimer();
                     return window != nullptr;
                 }});
}

// Ties the timer's job to the command by name only; the registry is held by reference and has to
// outlive the job owners' use of it.
void attachSynchronisation(shell::jobs::JobOwners &owners, core::ScreenRegistry &screens)
{
    owners.Synchronizace = [&screens] { screens.open(timerRun); };
}

} // namespace failures
