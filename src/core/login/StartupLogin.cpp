#include "core/login/StartupLogin.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/login/FirstAdministrator.h"
#include "core/login/LoginDialogLogic.h"
#include "core/login/LoginLog.h"
#include "core/login/LoginSession.h"
#include "core/login/LoginSettings.h"
#include "core/login/LoginUi.h"
#include "core/login/ProgramLockFile.h"
#include "core/login/TdtmLogin.h"
#include "core/login/UserAccounts.h"
#include "core/login/UserCheck.h"

#include <QSettings>

#include <exception>

using namespace Qt::StringLiterals;

namespace core::login {

StartupLogin::StartupLogin(AppContext &context, LoginSession &session, const PasswordHash &hasher,
                           ConnectionIdentity connection, LoginUi &ui, Options options)
    : m_context(context)
    , m_session(session)
    , m_hasher(hasher)
    , m_connection(std::move(connection))
    , m_ui(ui)
    , m_options(std::move(options))
{
}

QString StartupLogin::serviceLoginName(const QSettings &registry)
{
    return registry.value(u"ServiceLoginName"_s, u"MASTER"_s).toString();
}

bool StartupLogin::run()
{
    FirstAdministrator first(m_context.connection, m_context.clock, m_hasher);
    if (first.needed() && !m_ui.askFirstAdministrator(first))
        return false;

    const LoginSettings settings = LoginSettings::read(m_context.connection);
    std::optional<QString> name;
    // The first administrator has just typed his password twice: he is in.
    if (!first.created().isEmpty()) {
        name = first.created();
        LoginLog(m_context.baseFolder, m_context.clock).loggedIn(*name);
    }
    if (!name && !m_options.skipAutoLogin && m_options.account) {
        UserAccounts accounts(m_context.connection);
        AutoLogin automatic(accounts, m_context.prompt, *m_options.account, m_options.directory,
                            m_options.addLoggedUser);
        name = automatic.PrihlasLDAP(settings);
    }
    if (!name)
        name = dialogLogin(settings);
    if (!name)
        return false;
    m_session.LoggedUser = *name;
    return secffDataAfterLogin(*name);
}

std::optional<QString> StartupLogin::dialogLogin(const LoginSettings &settings)
{
    UserAccounts accounts(m_context.connection);
    LoginLog log(m_context.baseFolder, m_context.clock);
    UserCheck check(accounts, log, m_context.prompt, m_hasher);
    LoginDialogLogic logic(accounts, check, m_context.prompt, settings.RFID);
    QString initial = LoginDialogLogic::initialUserName(m_context.registry, m_session.LoggedUser,
                                                        serviceLoginName(m_context.registry),
                                                        m_options.commandLineName);
    // A name no account has (the service login of a new database) is not
    // offered: the user would only be refused.
    if (!initial.isEmpty() && !accounts.findByName(initial))
        initial.clear();
    const QStringList users = settings.JeUISseznam ? accounts.unblockedNames() : QStringList();
    if (!m_ui.showLoginDialog(logic, initial, users))
        return std::nullopt;
    if (m_options.currentConnection)
        m_connection = m_options.currentConnection();
    if (logic.serviceEntryUsed()) {
        log.serviceEntry(logic.loggedInName());
        // The database box may have switched databases: the lock to lift is
        // the one of the database now connected.
        ProgramLockFile(m_context.baseFolder, m_connection.aliasName).remove();
    }
    LoginDialogLogic::rememberLastUser(m_context.registry, logic.loggedInName(),
                                       m_connection.aliasName);
    return logic.loggedInName();
}

bool StartupLogin::secffDataAfterLogin(const QString &loginName)
{
    m_context.JeLogin = true;
    m_session.vLoggedUser = loginName;
    try {
        TdtmLogin dtmLogin(m_context.connection, m_context.prompt);
        auto acces = dtmLogin.CreateAccesObject(loginName, m_connection.aliasName,
                                                m_connection.protocol, m_connection.serverName);
        if (acces) {
            m_session.Acces = std::move(acces);
            m_session.mmdUIS.clear();
            dtmLogin.CreateUISTable(m_session.mmdUIS);
        } else {
            m_context.JeLogin = false;
        }
    } catch (const std::exception &error) {
        m_context.JeLogin = false;
        m_context.prompt.error(QString::fromLocal8Bit(error.what()));
    }
    LoginLog(m_context.baseFolder, m_context.clock).loggedIn(m_session.vLoggedUser);
    return m_context.JeLogin;
}

} // namespace core::login
