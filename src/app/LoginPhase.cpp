#include "app/LoginPhase.h"

#include "admin/directory/LdapDirectory.h"
#include "admin/directory/LdapSettingsStore.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/Texts.h"
#include "core/connection/DatabaseServerCatalogue.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/lifecycle/ApplicationErrorHandler.h"
#include "core/login/LoginServerName.h"
#include "core/login/forms/DialogLoginUi.h"
#include "core/startup/LoginTables.h"
#include "core/startup/MainWindowStart.h"
#include "shell/DateServices.h"
#include "shell/forms/TfrmSplash.h"

#include <QApplication>
#include <QSettings>

#include <optional>

namespace app {

LoginPhase::LoginPhase(core::AppContext &context, const ProgramOptions &options,
                       std::unique_ptr<shell::TfrmSplash> &splash)
    : installationSettings(
        admin::directory::InstallationSettings::besideStore(context.registry.fileName()))
    , takeOver(context.connection, context.prompt, context.clock, hasher)
    , m_context(context)
    , m_options(options)
    , m_splash(splash)
    , m_chooser(context.registry, context.prompt)
    , m_connector(context.connection, context.registry, context.prompt, m_chooser)
    , m_schema(context)
{
}

bool LoginPhase::run()
{
    core::startup::MainWindowStart::Steps steps;
    steps.connected = [this] { listAliasesAhead(); };
    steps.settingsTableKnown = [this] { return m_schema.settingsTableKnown(); };
    steps.prepareNewDatabase = [this] { return m_schema.createWhenNew(); };
    steps.loginTablesReady = [this] {
        return core::startup::LoginTables(m_context.connection, m_context.prompt).prepare();
    };
    steps.login = [this] { return login(); };
    core::startup::MainWindowStart start(m_context, m_chooser, std::move(steps));
    // The start runs outside the event loop: its errors end the start here
    // with their text rather than escaping main.
    try {
        return start.run(QApplication::applicationDirPath(), m_options.database);
    } catch (const std::exception &error) {
        m_context.prompt.error(core::lifecycle::ApplicationErrorHandler::errorText(error));
    }
    return false;
}

bool LoginPhase::login()
{
    const core::connection::ConnectionSettings connection = currentConnection();
    core::login::TRxnxLoginForm::ServiceEntry service;
    service.lockOwner = m_context.lockOwner;
    core::login::DialogLoginUi ui(
        m_context.prompt, core::login::loginServerName(connection.Protocol, connection.ServerName),
        service, loginEnvironment(connection));
    core::login::StartupLogin::Options loginOptions;
    loginOptions.account = &m_osAccount;
    loginOptions.addLoggedUser = [this](const QString &name, const QString &domain) {
        return takeOver.addLoggedUser(name, domain);
    };
    // The directory sign-on reads its settings now; a database without them
    // has no directory.
    std::optional<admin::directory::LdapDirectory> directory;
    try {
        directory.emplace(
            admin::directory::LdapSettingsStore(m_context.connection, installationSettings).load(),
            m_context.prompt);
        loginOptions.directory = &*directory;
    } catch (const core::db::DbError &) {
    }
    loginOptions.commandLineName = m_options.login;
    loginOptions.skipAutoLogin = m_options.loginDialog;
    loginOptions.currentConnection = [this] { return identity(currentConnection()); };
    return core::login::StartupLogin(m_context, session, hasher, identity(connection), ui,
                                     loginOptions)
        .run();
}

core::login::TRxnxLoginForm::Environment
LoginPhase::loginEnvironment(const core::connection::ConnectionSettings &connection)
{
    core::login::TRxnxLoginForm::Environment environment;
    environment.connection = &m_context.connection;
    environment.registry = &m_context.registry;
    environment.clock = &m_context.clock;
    environment.language = m_context.texts.language();
    try {
        // The list made ahead serves the connection it was made for, once.
        std::optional<AliasesAhead> ahead = std::exchange(m_aliasesAhead, std::nullopt);
        if (ahead && ahead->of == aliasSource(connection))
            environment.aliases = ahead->aliases.get();
        else
            environment.aliases = core::connection::DatabaseServerCatalogue(m_context.registry)
                                      .listAliases(connection.Protocol, connection.ServerName,
                                                   connection.Port, connection.AliasName);
    } catch (const core::db::DbError &) {
        // The box then offers only the connected database.
    }
    environment.currentAlias = connection.AliasName;
    environment.commandLineDatabase = m_options.database;
    environment.reconnect = [this] { return reconnect(); };
    environment.adventStart = &shell::AdventStart;
    environment.closeSplash = [this] { return std::exchange(m_splash, nullptr) != nullptr; };
    return environment;
}

void LoginPhase::listAliasesAhead()
{
    const core::connection::ConnectionSettings connection = currentConnection();
    // The embedded files are listed when the form is made, as they are quick.
    if (connection.Protocol == core::connection::ConnectionSettings::Embedded)
        return;
    try {
        m_aliasesAhead =
            AliasesAhead{aliasSource(connection),
                         core::connection::DatabaseServerCatalogue(m_context.registry)
                             .listAliasesAhead(connection.Protocol, connection.ServerName,
                                               connection.Port, connection.AliasName)};
    } catch (const std::exception &) {
        // The form's environment lists them itself and meets the failure there.
    }
}

LoginPhase::AliasSource
LoginPhase::aliasSource(const core::connection::ConnectionSettings &connection)
{
    return {connection.Protocol, connection.ServerName, connection.Port, connection.AliasName};
}

core::connection::ConnectionSettings LoginPhase::currentConnection() const
{
    core::connection::ConnectionSettings connection;
    core::connection::NactiNastaveniSpojeni(connection, m_context.registry, m_options.database);
    return connection;
}

bool LoginPhase::reconnect()
{
    return m_connector.CheckDb(m_options.database);
}

core::login::ConnectionIdentity
LoginPhase::identity(const core::connection::ConnectionSettings &settings)
{
    return {settings.AliasName, settings.ServerName, settings.Protocol};
}

} // namespace app
