#include "app/ProgramWindow.h"

#include "app/Areas.h"
#include "app/CurrentDataLayer.h"
#include "app/LoginPhase.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/benchmark/BenchmarkHooks.h"
#include "core/db/Connection.h"
#include "core/lifecycle/forms/GuardedApplication.h"
#include "core/login/LoginServerName.h"
#include "core/login/PasswordChange.h"
#include "core/login/UserRow.h"
#include "core/login/forms/TChnxPswdForm.h"
#include "core/messaging/MessagingClient.h"
#include "core/modules/TDM.h"
#include "core/schema/SchemaCheck.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/services/CurlFtpLister.h"
#include "core/services/UpdateCheck.h"
#include "core/services/UpdateCheckSettings.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "core/services/forms/WaitCursorIndicator.h"
#include "core/session/LoggedUsers.h"
#include "core/session/WorkstationAddress.h"
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"
#include "reporting/forms/LogListingPrint.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/forms/TfrmJazMutUpgrade.h"
#include "ui/forms/GridContextSource.h"

#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

#include <memory>

namespace app {

namespace {

QString embeddedDatabase(const core::connection::ConnectionSettings &database,
                         const core::db::Connection &connection)
{
    return database.Protocol == core::connection::ConnectionSettings::Embedded
        ? connection.params().database
        : QString();
}

} // namespace

ProgramWindow::ProgramWindow(core::lifecycle::GuardedApplication &app, core::AppContext &context,
                             LoginPhase &login, CurrentDataLayer &data)
    : m_app(app)
    , m_context(context)
    , m_login(login)
    , m_data(data)
    , m_database(login.currentConnection())
    , m_alias(m_database.AliasName)
    , m_frmMain(context)
    , m_frmVypis(data.vypis, context.registry, &m_frmMain)
    , m_unlockUi(&m_frmMain)
    , m_programLock(context.connection, context.prompt, m_unlockUi, context.baseFolder, m_alias)
    , m_messaging(core::session::MessagingSession::forInstallation(
          context.registry, embeddedDatabase(m_database, context.connection)))
    , m_guard(context.connection, context.prompt, *m_messaging, m_alias)
    , m_tableChanges(context.connection, *m_messaging, m_alias)
    , m_reloginUi(context.prompt,
                  core::login::loginServerName(m_database.Protocol, m_database.ServerName), {},
                  reloginEnvironment(), &m_frmMain)
    , m_passwordLockUi(core::login::loginServerName(m_database.Protocol, m_database.ServerName),
                       reloginEnvironment())
    , m_lifecycle(context, m_frmMain,
                  {login.session, login.hasher, LoginPhase::identity(m_database), m_reloginUi,
                   core::lifecycle::Relogin::Options::read(context.registry), m_passwordLockUi},
                  lifecycleServices())
    , m_lockMenu({context.connection, context.prompt, context.clock, login.hasher, m_unlockUi,
                  context.baseFolder, m_alias})
{
    m_frmMain.setStartupMenu(false);
    data.noDeliveryLines = [this] { return m_frmMain.shell().state.NezapisovatPrijemce; };
    // The lists' filter dialogs share the main window's stored-filter names.
    m_filterServices.names = &m_frmMain.shell().storedFilterNames;
    m_filterServices.openedFromMenu = [this] { return m_frmMain.shell().state.OtevrenoZMenu; };
    context.services.set<ui::filters::FilterServices>(&m_filterServices);
    context.messaging = m_messaging.get();
    m_frmMain.setListing(&data.vypis);
    // Every list under the main window takes its grid's layouts, filter bar
    // and export from here.
    new ui::forms::GridContextSource(context, &m_frmMain);
    buildPrints();
    showMessagingState();
    m_guard.setLoggedUser(login.session.LoggedUser);
    QObject::connect(&m_guard, &core::session::SessionGuard::loggedUsersCounted, &m_frmMain.shell(),
                     &shell::Shell::setLoggedUserCount);
    m_frmMain.shell().planRecalculation.ownerConnected = [this] {
        return m_guard.JePripojenKdoTransPlan();
    };
    app.setErrorHandler(
        [this](const std::exception &error) { m_lifecycle.errorHandler().AplikaceChybaNx(error); });
    QObject::connect(&m_programLock, &core::login::StartupProgramLock::endProgram, &m_lifecycle,
                     &shell::MainWindowLifecycle::endProgram);
    QObject::connect(&m_guard, &core::session::SessionGuard::endProgram, &m_lifecycle,
                     &shell::MainWindowLifecycle::endProgram);
    m_lockMenu.setDatabaseLabelChanged(
        [this](const core::login::ProgramLockMenu::DatabaseLabel &label) {
            core::startup::StatusLine status = m_frmMain.status();
            status.databaseLocked = label.locked;
            m_frmMain.setStatus(status);
        });
    registerScreens(m_frmMain.shell(), context, programServices());
}

ProgramWindow::~ProgramWindow()
{
    // Nothing after the window's services may reach them: the window's
    // screens, destroyed with the window after every member declared below
    // it, find none.
    m_app.setErrorHandler({});
    m_context.messaging = nullptr;
    m_context.services.set<reporting::ReportingServices>(nullptr);
    m_context.services.set<ui::filters::FilterServices>(nullptr);
    m_data.noDeliveryLines = nullptr;
}

void ProgramWindow::setPrintUser(int kodUis)
{
    m_prints->setUser(kodUis);
}

void ProgramWindow::buildPrints()
{
    m_prints = std::make_unique<reporting::ReportingServices>(
        m_data.modules().get<core::modules::TDM>(), m_printState, m_filterCaptions, m_context.clock,
        &m_frmMain);
    m_context.services.set<reporting::ReportingServices>(m_prints.get());
    m_prints->setPickerDoubleClickBlocked([this] { return m_frmMain.shell().state.OtevrenoZMenu; });
    // The plan and maintenance print buttons filter through the user's record filters.
    m_prints->frmParamTisk().OnFilterRecPlan = [this](const QString &filter) {
        m_frmMain.shell().filters.OnFilterRecPlan(filter);
    };
    m_prints->frmParamTisk().OnFilterRecUdrzby = [this](const QString &filter) {
        m_frmMain.shell().filters.OnFilterRecUdrzby(filter);
    };
    reporting::LogListingPrint::attach(m_frmVypis, m_context);
}

// A refusing messaging server is told once, beside the permanent labels.
void ProgramWindow::showMessagingState()
{
    auto *messagingState = new QLabel(&m_frmMain);
    messagingState->hide();
    m_frmMain.statusBar()->addPermanentWidget(messagingState);
    QObject::connect(m_messaging.get(), &core::session::MessagingSession::stateTextChanged,
                     messagingState, [messagingState](const QString &text) {
                         messagingState->setText(text);
                         messagingState->setVisible(!text.isEmpty());
                     });
}

core::login::TRxnxLoginForm::Environment ProgramWindow::reloginEnvironment()
{
    core::login::TRxnxLoginForm::Environment environment = m_login.loginEnvironment(m_database);
    environment.reconnect = {};
    return environment;
}

// The database benchmark pauses the main window's timers for a run and counts
// the clients of this database through the messaging session.
core::benchmark::BenchmarkHooks ProgramWindow::benchmarkHooks()
{
    core::benchmark::BenchmarkHooks hooks;
    hooks.pauseTimers = [this, paused = std::make_shared<QList<QTimer *>>()](bool pause) {
        if (pause) {
            paused->clear();
            for (QTimer *timer : {m_frmMain.TimerHlas(), m_frmMain.TimerMail()}) {
                if (timer->isActive()) {
                    timer->stop();
                    paused->append(timer);
                }
            }
            m_guard.stop();
            return;
        }
        for (QTimer *timer : std::as_const(*paused))
            timer->start();
        m_guard.start();
    };
    hooks.registeredClients = [this] {
        const auto clients = m_messaging->GetMessagingClients();
        return clients ? core::session::LoggedUsers::countOnAlias(*clients, m_alias) : 0;
    };
    hooks.ipAddress = [] { return core::session::WorkstationAddress::IP_adresa(); };
    hooks.serverName = [this] {
        return m_database.Protocol == core::connection::ConnectionSettings::Embedded
            ? QString()
            : m_database.ServerName;
    };
    hooks.repaint = [] { QCoreApplication::processEvents(); };
    return hooks;
}

shell::MainWindowLifecycle::Services ProgramWindow::lifecycleServices()
{
    shell::MainWindowLifecycle::Services services;
    services.removeRegistration = [this] { m_messaging->client().removeClient(); };
    services.registeredClients = [this] { return m_messaging->GetMessagingClients(); };
    services.registerClient = [this](int code) { m_messaging->reRegister(code); };
    services.setLoggedUser = [this](const core::login::UserRow &row) {
        auto &tdm = m_data.modules().get<core::modules::TDM>();
        tdm.copyLoggedUser(row.KODUIS);
        m_prints->setUser(row.KODUIS);
        m_guard.setLoggedUser(row.JMENOUIS);
        m_data.layer().readOnly.setUserReadOnly(tdm.loggedUserReadOnly());
        m_data.layer().readOnly.NastavReadOnly();
    };
    services.startSessionTimers = [this] { m_guard.start(); };
    services.stopSessionTimers = [this] { m_guard.stop(); };
    services.rebuild = [this] {
        m_frmMain.windowHost().closeRegisters();
        m_context.services.set<reporting::ReportingServices>(nullptr);
        m_prints.reset();
        m_data.drop(); // the old user's datasets go before the connection does
        if (!m_login.reconnect())
            m_context.JeLogin = false;
        m_data.build();
        buildPrints();
    };
    services.programLock = [this] { return m_programLock.check(); };
    services.changePassword = [this] {
        m_frmMain.shell().screens.openMenuItem(QStringLiteral("Zmnahesla2"));
    };
    services.packTables = [this] { packTables(); };
    services.cancelOpenEntries = [] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *entry = qobject_cast<maintenance::entry::TfrmZapisUdrzby *>(window);
                entry && entry->isVisible())
                entry->BitBtn4Click(maintenance::entry::EntryCancel::Trigger::Relogin);
    };
    return services;
}

void ProgramWindow::packTables()
{
    shell::TfrmJazMutUpgrade progress(QStringLiteral("Upgrade - Pack Table"), &m_frmMain);
    progress.show();
    core::schema::SchemaCheck(
        m_context.connection, core::schema::allTables(), m_data.vypis, m_context.prompt,
        m_context.clock,
        {m_context.baseFolder, m_login.session.LoggedUser, core::schema::programSchemaVersion()})
        .packTables([&progress](const QString &table, int number, int total) {
            progress.step(table, number, total);
        });
}

void ProgramWindow::changePassword()
{
    const bool policy =
        core::schema::ParamRow(m_context.connection).value(QStringLiteral("KontrHesla")).toBool();
    core::login::PasswordChange change(m_context.connection, m_context.prompt, m_context.clock,
                                       m_login.hasher, *m_login.session.Acces,
                                       m_login.session.LoggedUser, policy);
    core::login::TChnxPswdForm form(change, !policy, &m_frmMain);
    form.exec();
    m_data.modules().get<core::modules::TDM>().refreshLoggedUser();
}

void ProgramWindow::checkForUpdates()
{
    core::services::CurlFtpLister lister;
    core::services::DesktopServicesOpener opener;
    core::services::WaitCursorIndicator busy;
    core::services::UpdateCheck(lister, opener, m_context.prompt, m_context.clock, busy)
        .run(core::services::UpdateCheckSettings::read(m_context.registry),
             core::schema::ParamRow(m_context.connection).value(QStringLiteral("DatVer")).toDate());
}

ProgramServices ProgramWindow::programServices()
{
    ProgramServices services;
    services.installationFile = m_login.installationSettings.fileName();
    services.benchmark = benchmarkHooks();
    services.registeredClients = {[this] { return m_messaging->GetMessagingClients(); }, m_alias};
    services.stock.setActivity = [this](const QString &suffix) {
        m_messaging->setActivity(suffix);
    };
    services.stock.readOnly = [this] { return &m_data.layer().readOnly; };
    services.changePassword = [this] { changePassword(); };
    services.checkForUpdates = [this] { checkForUpdates(); };
    services.lockProgram = [this] { m_lockMenu.ZamknoutClick(m_login.session.LoggedUser); };
    services.unlockProgram = [this] {
        if (!m_lockMenu.OdemknoutClick())
            m_lifecycle.endProgram();
    };
    return services;
}

} // namespace app
