#include "app/DesktopProgram.h"

#include "admin/directory/InstallationSettings.h"
#include "admin/directory/LdapDirectory.h"
#include "admin/directory/LdapSettingsStore.h"
#include "admin/directory/LoggedAccountTakeOver.h"
#include "admin/directory/ServiceCode.h"
#include "admin/directory/forms/DirectoryScreens.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/HelpRequest.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "core/app/forms/MessageBoxPrompt.h"
#include "core/connection/ConnectionSettings.h"
#include "core/connection/DatabaseServerCatalogue.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/lifecycle/ApplicationErrorHandler.h"
#include "core/lifecycle/forms/GuardedApplication.h"
#include "core/login/FirstAdministrator.h"
#include "core/login/LoginServerName.h"
#include "core/login/LoginSession.h"
#include "core/login/OsAccount.h"
#include "core/login/PasswordHash.h"
#include "core/login/StartupLogin.h"
#include "core/login/forms/DialogLoginUi.h"
#include "core/login/forms/DialogProgramUnlockUi.h"
#include "core/login/forms/DialogUnlockUi.h"
#include "core/login/forms/TChnxPswdForm.h"
#include "core/login/PasswordChange.h"
#include "core/login/ProgramLockMenu.h"
#include "core/login/StartupProgramLock.h"
#include "core/login/UserAccounts.h"
#include "core/login/UserRow.h"
#include "app/Areas.h"
#include "app/DataLayer.h"
#include "shell/jobs/BackgroundJobs.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetFilter.h"
#include "core/data/ReadOnlyMode.h"
#include "core/log/VypisLog.h"
#include "core/log/forms/TfrmVypis.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMobj.h"
#include "core/schema/SchemaCheck.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/services/CurlFtpLister.h"
#include "core/services/InhibitKeepAwake.h"
#include "core/services/SystemCritical.h"
#include "core/services/UpdateCheck.h"
#include "core/services/UpdateCheckSettings.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "core/services/forms/WaitCursor.h"
#include "core/messaging/MessagingClient.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/session/MessagingSession.h"
#include "core/benchmark/forms/BenchmarkScreen.h"
#include "core/session/LoggedUsers.h"
#include "core/session/SessionGuard.h"
#include "core/session/WorkstationAddress.h"
#include "core/startup/BaseFolder.h"
#include "core/startup/ServerClockCheck.h"
#include "core/startup/StartupSequence.h"
#include "core/startup/LoginTables.h"
#include "core/startup/MainWindowStart.h"
#include "core/startup/StartupSchema.h"
#include "core/startup/forms/DialogServerChooser.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/FilterCaptions.h"
#include "reporting/reports/PrintState.h"
#include "shell/DateServices.h"
#include "shell/forms/MailScreens.h"
#include "shell/forms/MainWindowLifecycle.h"
#include "shell/forms/ProgramIcon.h"
#include "shell/forms/TfrmJazMutUpgrade.h"
#include "shell/forms/TfrmMain.h"
#include "shell/forms/TfrmSplash.h"
#include "stock/forms/StorePickerDialog.h"
#include "ui/filters/FilterServices.h"
#include "ui/forms/GridContextSource.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>
#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace app {

namespace {

// Holding F10 at start opens the server dialog before anything else; here the
// option --select-database does it.
void DetekceServeruF10(QSettings &registry, core::Prompt &prompt)
{
    core::startup::DialogServerChooser chooser(registry, prompt);
    chooser.detect({});
    if (const auto choice = chooser.choose())
        core::connection::UlozNastaveniSpojeni(*choice, registry);
}

// Installation scripts create the first administrator of a new database
// without a window: the password and its confirmation come on standard input.
// Today's service code on standard output, for the service staff.
int printServiceCode(const QSettings &registry, const core::Clock &clock)
{
    const admin::directory::ServiceCode code =
        admin::directory::ServiceCode::fromSettings(admin::directory::InstallationSettings(
            admin::directory::InstallationSettings::besideStore(registry.fileName())));
    if (!code.available()) {
        std::fputs("No service secret is set in the installation settings.\n", stderr);
        return 1;
    }
    std::fputs(qPrintable(code.forDate(clock.today()) + u'\n'), stdout);
    return 0;
}

int createAdministrator(core::AppContext &context, const QString &argument,
                        const QString &loginName, const QString &fullName)
{
    core::ScriptedPrompt silent;
    struct NoChoice final : core::startup::ServerChooser
    {
        void detect(const core::connection::ConnectionSettings &) override { }
        std::optional<core::connection::ConnectionSettings> choose() override
        {
            return std::nullopt;
        }
    } noChoice;
    QTextStream errors(stderr);
    context.baseFolder = core::startup::programWorkingFolder(QCoreApplication::applicationDirPath(),
                                                             context.registry);
    core::startup::DatabaseConnector connector(context.connection, context.registry, silent,
                                               noChoice);
    if (!connector.PripojDatabazi(argument)) {
        errors << silent.texts().join(u'\n') << Qt::endl;
        return 1;
    }
    try {
        if (!core::startup::StartupSchema(context).createWhenNew()) {
            errors << "The database schema could not be created." << Qt::endl;
            return 1;
        }
        QTextStream input(stdin);
        const core::login::PasswordHash hasher;
        return core::login::FirstAdministrator(context.connection, context.clock, hasher)
            .createFromInput(loginName, fullName, input, errors);
    } catch (const std::exception &error) {
        errors << core::lifecycle::ApplicationErrorHandler::errorText(error) << Qt::endl;
        return 1;
    }
}

core::login::ConnectionIdentity identity(const core::connection::ConnectionSettings &settings)
{
    return {settings.AliasName, settings.ServerName, settings.Protocol};
}

void applyOutcome(shell::TfrmMain &frmMain, const core::startup::StartupOutcome &outcome)
{
    using End = core::startup::StartupOutcome::End;
    frmMain.setStatus(outcome.status);
    frmMain.setLook(outcome.look);
    frmMain.setHelpDeskVersion(outcome.helpDeskVersion);
    frmMain.shell().state.shortDateFormat = outcome.dateFormat;
    if (outcome.loggedUsers >= 0)
        frmMain.shell().setLoggedUserCount(outcome.loggedUsers);
    if (!outcome.caption.isEmpty())
        frmMain.setWindowTitle(outcome.caption);
    if (outcome.end == End::Ready) {
        frmMain.setStartupMenu(true);
        frmMain.startTimers(outcome.timerHlasInterval, outcome.mailTimer);
    }
}

} // namespace

int runDesktopProgram(core::lifecycle::GuardedApplication &app, const ProgramOptions &options)
{
    // Every window and dialog of the program carries its icon.
    QApplication::setWindowIcon(shell::programIcon());
    QSettings registry;
    core::Texts texts;
    core::SystemClock clock;
    core::MessageBoxPrompt prompt;
    core::db::Connection NxDbMain;
    // Until the main window's lifecycle takes over, an error escaping an event
    // handler (the login form's, say) is shown instead of ending the program;
    // the handler goes before the prompt it uses, on every way out.
    app.setErrorHandler([&prompt](const std::exception &error) {
        prompt.error(core::lifecycle::ApplicationErrorHandler::errorText(error));
    });
    const auto dropErrorHandler = qScopeGuard([&app] { app.setErrorHandler({}); });

    core::services::InhibitKeepAwake keepAwake;
    core::services::SystemCritical systemCritical(keepAwake);
    core::AppContext context{NxDbMain, registry, texts, clock, prompt, {}, {}, false};
    context.systemCritical = &systemCritical;
    if (options.serviceCode)
        return printServiceCode(registry, clock);
    if (options.createAdministrator)
        return createAdministrator(context, options.database, *options.createAdministrator,
                                   options.fullName);

    if (options.selectDatabase)
        DetekceServeruF10(registry, prompt);

    auto splash = std::make_unique<shell::TfrmSplash>();
    splash->show();
    QApplication::processEvents();

    core::startup::DialogServerChooser chooser(registry, prompt);
    core::startup::DatabaseConnector connector(NxDbMain, registry, prompt, chooser);
    core::startup::StartupSchema schema(context);
    core::login::LoginSession session;
    const core::login::PasswordHash hasher;
    const core::login::SystemOsAccount osAccount;

    // The login form's database box, close timer, language and Advent picture.
    const auto loginEnvironment = [&](const core::connection::ConnectionSettings &connection) {
        core::login::TRxnxLoginForm::Environment environment;
        environment.connection = &NxDbMain;
        environment.registry = &registry;
        environment.clock = &clock;
        environment.language = texts.language();
        try {
            environment.aliases = core::connection::DatabaseServerCatalogue(registry).listAliases(
                connection.Protocol, connection.ServerName, connection.Port);
        } catch (const core::db::DbError &) {
            // The box then offers only the connected database.
        }
        environment.currentAlias = connection.AliasName;
        environment.commandLineDatabase = options.database;
        environment.reconnect = [&] { return connector.CheckDb(options.database); };
        environment.adventStart = &shell::AdventStart;
        environment.closeSplash = [&splash] { return std::exchange(splash, nullptr) != nullptr; };
        return environment;
    };
    const auto currentConnection = [&] {
        core::connection::ConnectionSettings connection;
        core::connection::NactiNastaveniSpojeni(connection, registry, options.database);
        return connection;
    };

    const admin::directory::InstallationSettings installationSettings(
        admin::directory::InstallationSettings::besideStore(registry.fileName()));
    // Takes an unknown operating-system account over at the automatic login;
    // the main window's first showing completes it from the template user.
    admin::directory::LoggedAccountTakeOver takeOver(NxDbMain, prompt, clock, hasher);
    core::startup::MainWindowStart::Steps steps;
    steps.settingsTableKnown = [&schema] { return schema.settingsTableKnown(); };
    steps.prepareNewDatabase = [&schema] { return schema.createWhenNew(); };
    steps.loginTablesReady = [&] { return core::startup::LoginTables(NxDbMain, prompt).prepare(); };
    steps.login = [&] {
        const core::connection::ConnectionSettings connection = currentConnection();
        core::login::TRxnxLoginForm::ServiceEntry service;
        service.lockOwner = context.lockOwner;
        core::login::DialogLoginUi ui(
            prompt, core::login::loginServerName(connection.Protocol, connection.ServerName),
            service, loginEnvironment(connection));
        core::login::StartupLogin::Options loginOptions;
        loginOptions.account = &osAccount;
        loginOptions.addLoggedUser = [&takeOver](const QString &name, const QString &domain) {
            return takeOver.addLoggedUser(name, domain);
        };
        // The directory sign-on reads its settings now; a database without
        // them has no directory.
        std::optional<admin::directory::LdapDirectory> directory;
        try {
            directory.emplace(
                admin::directory::LdapSettingsStore(NxDbMain, installationSettings).load(), prompt);
            loginOptions.directory = &*directory;
        } catch (const core::db::DbError &) {
        }
        loginOptions.commandLineName = options.login;
        loginOptions.skipAutoLogin = options.loginDialog;
        loginOptions.currentConnection = [&] { return identity(currentConnection()); };
        return core::login::StartupLogin(context, session, hasher, identity(connection), ui,
                                         loginOptions)
            .run();
    };
    core::startup::MainWindowStart start(context, chooser, std::move(steps));
    // The start runs outside the event loop: its errors end the start here
    // with their text rather than escaping main.
    bool started = false;
    try {
        started = start.run(QApplication::applicationDirPath(), options.database);
    } catch (const std::exception &error) {
        prompt.error(core::lifecycle::ApplicationErrorHandler::errorText(error));
    }
    if (!started)
        return 1;

    const core::connection::ConnectionSettings database = currentConnection();
    const QString alias = database.AliasName;

    core::services::WaitCursor waitCursor;
    core::log::VypisLog vypis;
    std::unique_ptr<DataLayer> data;
    stock::StorePickerDialog storePicker(context);
    const auto createData = [&] {
        context.modules = nullptr;
        data.reset(); // the old user's datasets go before the connection does
        data = std::make_unique<DataLayer>(
            core::data::DataContext{NxDbMain, prompt,
                                    core::data::DatasetFilter::compiler(NxDbMain.dialect(), clock),
                                    core::schema::findTable, &clock, &context.shellValues, &vypis,
                                    &texts, &registry, &waitCursor},
            &waitCursor);
        context.modules = &data->modules;
        data->modules.get<core::modules::TDMdiag>().setInstallations(
            core::modules::tdmdiag::DiagnosticsInstallations::read(context.registry));
        data->modules.get<core::modules::TDM2>().setStorePicker(&storePicker);
    };
    createData();

    shell::TfrmMain frmMain(context);
    frmMain.setStartupMenu(false);
    // The lists' filter dialogs share the main window's stored-filter names.
    ui::filters::FilterServices filterServices;
    filterServices.names = &frmMain.shell().storedFilterNames;
    filterServices.openedFromMenu = [&frmMain] { return frmMain.shell().state.OtevrenoZMenu; };
    context.filters = &filterServices;
    core::log::TfrmVypis frmVypis(vypis, registry, &frmMain);
    frmMain.setListing(&vypis);
    // Every list under the main window takes its grid's layouts, filter bar
    // and export from here.
    new ui::forms::GridContextSource(context, &frmMain);
    // The main window's print state and list filter texts outlive the data
    // modules; the print services are made again with them.
    reporting::PrintState printState;
    reporting::FilterCaptions filterCaptions;
    std::unique_ptr<reporting::ReportingServices> prints;
    registerScreens(frmMain.shell(), context, [&prints] { return prints.get(); });
    shell::registerMailScreens(frmMain.shell());
    admin::directory::registerDirectoryScreens(frmMain.shell(), context,
                                               installationSettings.fileName());
    // The background jobs follow the main window's timers.
    shell::jobs::BackgroundJobs jobs(context, frmMain.shell());
    jobs.attach(*frmMain.TimerHlas(), *frmMain.TimerMail());
    jobs.log().showLine = [&vypis](const QString &line) { vypis.append(line); };
    jobs.owners.playSound = [] { QApplication::beep(); };
    QObject::connect(&frmMain, &shell::TfrmMain::timersStarted, &jobs,
                     &shell::jobs::BackgroundJobs::start);
    QObject::connect(&frmMain, &shell::TfrmMain::timersStopped, &jobs,
                     &shell::jobs::BackgroundJobs::stop);
    const auto createPrints = [&] {
        prints = std::make_unique<reporting::ReportingServices>(
            data->modules.get<core::modules::TDM>(), printState, filterCaptions, clock, &frmMain);
        context.prints = prints.get();
        prints->setPickerDoubleClickBlocked(
            [&frmMain] { return frmMain.shell().state.OtevrenoZMenu; });
        // The plan and maintenance print buttons filter through the user's record filters.
        prints->frmParamTisk().OnFilterRecPlan = [&frmMain](const QString &filter) {
            frmMain.shell().filters.OnFilterRecPlan(filter);
        };
        prints->frmParamTisk().OnFilterRecUdrzby = [&frmMain](const QString &filter) {
            frmMain.shell().filters.OnFilterRecUdrzby(filter);
        };
    };
    createPrints();
    core::login::DialogProgramUnlockUi unlockUi(&frmMain);
    core::login::StartupProgramLock programLock(NxDbMain, prompt, unlockUi, context.baseFolder,
                                                alias);
    const auto messaging = core::session::MessagingSession::forInstallation(
        registry,
        database.Protocol == core::connection::ConnectionSettings::Embedded
            ? NxDbMain.params().database
            : QString());
    // A refusing messaging server is told once, beside the permanent labels.
    auto *messagingState = new QLabel(&frmMain);
    messagingState->hide();
    frmMain.statusBar()->addPermanentWidget(messagingState);
    QObject::connect(messaging.get(), &core::session::MessagingSession::stateTextChanged,
                     messagingState, [messagingState](const QString &text) {
                         messagingState->setText(text);
                         messagingState->setVisible(!text.isEmpty());
                     });
    core::session::SessionGuard guard(NxDbMain, prompt, *messaging, alias);
    guard.setLoggedUser(session.LoggedUser);
    QObject::connect(&guard, &core::session::SessionGuard::loggedUsersCounted, &frmMain.shell(),
                     &shell::Shell::setLoggedUserCount);

    // The database benchmark pauses the main window's timers for a run and
    // counts the clients of this database through the messaging session.
    core::benchmark::BenchmarkHooks benchmarkHooks;
    benchmarkHooks.pauseTimers = [&frmMain, &guard,
                                  paused = std::make_shared<QList<QTimer *>>()](bool pause) {
        if (pause) {
            paused->clear();
            for (QTimer *timer : {frmMain.TimerHlas(), frmMain.TimerMail()}) {
                if (timer->isActive()) {
                    timer->stop();
                    paused->append(timer);
                }
            }
            guard.stop();
            return;
        }
        for (QTimer *timer : std::as_const(*paused))
            timer->start();
        guard.start();
    };
    benchmarkHooks.registeredClients = [&messaging, &alias] {
        const auto clients = messaging->GetMessagingClients();
        return clients ? core::session::LoggedUsers::countOnAlias(*clients, alias) : 0;
    };
    benchmarkHooks.ipAddress = [] { return core::session::WorkstationAddress::IP_adresa(); };
    benchmarkHooks.serverName = [&database] {
        return database.Protocol == core::connection::ConnectionSettings::Embedded
            ? QString()
            : database.ServerName;
    };
    benchmarkHooks.repaint = [] { QCoreApplication::processEvents(); };
    core::benchmark::registerBenchmarkScreen(frmMain.shell().screens, context, benchmarkHooks);

    // The restore check and log out and in again keep the database the
    // program runs on: their login form cannot switch it.
    core::login::TRxnxLoginForm::Environment reloginEnvironment = loginEnvironment(database);
    reloginEnvironment.reconnect = {};
    core::login::DialogLoginUi reloginUi(
        prompt, core::login::loginServerName(database.Protocol, database.ServerName), {},
        reloginEnvironment, &frmMain);
    core::login::DialogUnlockUi passwordLockUi(
        core::login::loginServerName(database.Protocol, database.ServerName), reloginEnvironment);
    shell::MainWindowLifecycle::Services services;
    services.removeRegistration = [&] { messaging->client().removeClient(); };
    services.registeredClients = [&] { return messaging->GetMessagingClients(); };
    services.registerClient = [&](int code) { messaging->reRegister(code); };
    services.setLoggedUser = [&](const core::login::UserRow &row) {
        auto &tdm = data->modules.get<core::modules::TDM>();
        tdm.copyLoggedUser(row.KODUIS);
        prints->setUser(row.KODUIS);
        guard.setLoggedUser(row.JMENOUIS);
        data->readOnly.setUserReadOnly(tdm.loggedUserReadOnly());
        data->readOnly.NastavReadOnly();
    };
    services.startSessionTimers = [&] { guard.start(); };
    services.stopSessionTimers = [&] { guard.stop(); };
    services.rebuild = [&] {
        frmMain.windowHost().closeRegisters();
        context.prints = nullptr;
        prints.reset();
        context.modules = nullptr;
        data.reset(); // the old user's datasets go before the connection does
        if (!connector.CheckDb(options.database))
            context.JeLogin = false;
        createData();
        createPrints();
    };
    services.programLock = [&] { return programLock.check(); };
    services.changePassword = [&] {
        frmMain.shell().screens.openMenuItem(QStringLiteral("Zmnahesla2"));
    };
    frmMain.shell().planRecalculation.ownerConnected = [&] {
        return guard.JePripojenKdoTransPlan();
    };
    services.packTables = [&] {
        shell::TfrmJazMutUpgrade progress(QStringLiteral("Upgrade - Pack Table"), &frmMain);
        progress.show();
        core::schema::SchemaCheck(
            NxDbMain, core::schema::allTables(), vypis, prompt, clock,
            {context.baseFolder, session.LoggedUser, core::schema::programSchemaVersion()})
            .packTables([&progress](const QString &table, int number, int total) {
                progress.step(table, number, total);
            });
    };
    shell::MainWindowLifecycle lifecycle(context, frmMain,
                                         {session, hasher, identity(database), reloginUi,
                                          core::lifecycle::Relogin::Options::read(registry),
                                          passwordLockUi},
                                         std::move(services));
    app.setErrorHandler(
        [&](const std::exception &error) { lifecycle.errorHandler().AplikaceChybaNx(error); });
    QObject::connect(&programLock, &core::login::StartupProgramLock::endProgram, &lifecycle,
                     &shell::MainWindowLifecycle::endProgram);
    QObject::connect(&guard, &core::session::SessionGuard::endProgram, &lifecycle,
                     &shell::MainWindowLifecycle::endProgram);

    const auto changePassword = [&] {
        const bool policy =
            core::schema::ParamRow(NxDbMain).value(QStringLiteral("KontrHesla")).toBool();
        core::login::PasswordChange change(NxDbMain, prompt, clock, hasher, *session.Acces,
                                           session.LoggedUser, policy);
        core::login::TChnxPswdForm form(change, !policy, &frmMain);
        form.exec();
        data->modules.get<core::modules::TDM>().refreshLoggedUser();
    };
    frmMain.shell().screens.addCommand(QStringLiteral("Zmnahesla2"), changePassword);
    frmMain.shell().screens.addCommand(QStringLiteral("Zjitnnovchverz1"), [&] {
        core::services::CurlFtpLister lister;
        core::services::DesktopServicesOpener opener;
        core::services::WaitCursor busy;
        core::services::UpdateCheck(lister, opener, prompt, clock, busy)
            .run(core::services::UpdateCheckSettings::read(registry),
                 core::schema::ParamRow(NxDbMain).value(QStringLiteral("DatVer")).toDate());
    });
    core::login::ProgramLockMenu lockMenu(
        {NxDbMain, prompt, clock, hasher, unlockUi, context.baseFolder, alias});
    lockMenu.setDatabaseLabelChanged(
        [&frmMain](const core::login::ProgramLockMenu::DatabaseLabel &label) {
            core::startup::StatusLine status = frmMain.status();
            status.databaseLocked = label.locked;
            frmMain.setStatus(status);
        });
    frmMain.shell().screens.addCommand(QStringLiteral("Zamknout"),
                                       [&] { lockMenu.ZamknoutClick(session.LoggedUser); });
    frmMain.shell().screens.addCommand(QStringLiteral("Odemknout"), [&] {
        if (!lockMenu.OdemknoutClick())
            lifecycle.endProgram();
    });
    frmMain.addMenuItem(QStringLiteral("mniProgram"), QStringLiteral("Zamknout"),
                        QT_TRANSLATE_NOOP("TfrmMain", "Zamknout Velmaris"));
    frmMain.addMenuItem(QStringLiteral("mniProgram"), QStringLiteral("Odemknout"),
                        QT_TRANSLATE_NOOP("TfrmMain", "Odemknout Velmaris"));

    core::startup::StartupSequence::Hooks hooks;
    int fade = 210;
    hooks.tick = [&] {
        if (splash) {
            fade = std::max(fade - 3, 0);
            splash->setWindowOpacity(fade / 255.0);
        }
        QApplication::processEvents();
    };
    hooks.checkTables = [&] {
        core::schema::SchemaCheck check(
            NxDbMain, core::schema::allTables(), vypis, prompt, clock,
            {context.baseFolder, session.LoggedUser, core::schema::programSchemaVersion()});
        return check.checkTables(false);
    };
    hooks.programLock = [&] { return programLock.check(); };
    hooks.serverNow = [&] { return core::startup::ServerClockCheck::serverNow(NxDbMain); };
    hooks.applyUser = [&](int kodUis, int typUis) {
        frmMain.login(kodUis, typUis);
        prints->setUser(kodUis);
    };
    hooks.clients = [&] { return messaging->GetMessagingClients(); };
    hooks.registerClient = [&](int kodUis) {
        messaging->RegisterClient(kodUis, alias, core::session::WorkstationAddress::IP_adresa());
    };
    hooks.pause = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    hooks.startTimers = [&] { guard.start(); };
    hooks.changePassword = changePassword;
    std::unique_ptr<shell::TfrmJazMutUpgrade> conversionWindow;
    hooks.conversionProgress = [&](const QString &conversion, int number, int total) {
        if (!conversionWindow) {
            conversionWindow = std::make_unique<shell::TfrmJazMutUpgrade>(
                QStringLiteral("Upgrade - Table Merge"), &frmMain);
            conversionWindow->show();
        }
        conversionWindow->step(conversion, number, total);
        if (number == total)
            conversionWindow.reset();
    };

    const QStringList docPathInstallations = registry.value(QStringLiteral("DocPathInstallations"))
                                                 .toString()
                                                 .split(u',', Qt::SkipEmptyParts);
    const QStringList readOnlyPlanInstallations =
        registry.value(QStringLiteral("ReadOnlyPlanInstallations"))
            .toString()
            .split(u',', Qt::SkipEmptyParts);
    frmMain.setFirstShow([&] {
        takeOver.completeFromTemplate();
        core::startup::StartupSequence sequence(
            {context, session, data->modules, frmMain.shell().screens, vypis, alias,
             &data->readOnly, &waitCursor, docPathInstallations, readOnlyPlanInstallations},
            hooks);
        const core::startup::StartupOutcome outcome = sequence.run();
        splash.reset();
        applyOutcome(frmMain, outcome);
        data->modules.get<core::modules::TDMobj>().setUserFilesFolder(outcome.userFilesFolder);
        if (outcome.end == core::startup::StartupOutcome::End::Terminate) {
            lifecycle.endProgram();
            return;
        }
        // The logged user the close, the idle watch and the restore check work with.
        if (const auto row = core::login::UserAccounts(NxDbMain).findByName(session.vLoggedUser))
            lifecycle.startUser(*row);
        frmMain.shell().screens.open(QStringLiteral("StartupBackupCheck"));
    });
    frmMain.show();
    const int code = QApplication::exec();
    // Nothing after the window's services may reach them.
    app.setErrorHandler({});
    return code;
}

} // namespace app
