#pragma once

#include "handheld/shell/HandheldUser.h"

#include <QCoreApplication>

#include <optional>

namespace core {
class Prompt;
}
namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::shell {

class DeviceTokenStore;
class RemoteConnector;

// The login of the handheld (btnPrihlaseniClick): connect, refuse while the
// desktop is locked, let the server check the user, then read what the
// screens need of the installation, the role and the user.
class HandheldLogin
{
    Q_DECLARE_TR_FUNCTIONS(HandheldLogin)

public:
    struct Input
    {
        QString address;
        QString name;
        QString password;
        bool requirePassword = true;
        QString rememberedName; // USERNAME of the settings file
        bool fromCode = false;  // name and password read from a login code
    };

    struct Result
    {
        std::optional<HandheldUser> user; // set on success
        QString errorLabel;               // the login screen's error label on refusal
    };

    HandheldLogin(remote::RemoteDatabase &database, RemoteConnector &connector,
                  core::Prompt &prompt, const DeviceTokenStore &tokens)
        : m_database(database)
        , m_connector(connector)
        , m_prompt(prompt)
        , m_tokens(tokens)
    {
    }

    Result login(const Input &input);

    // The warning of a database older than the version this app needs; empty
    // when none is due.
    static QString versionWarning(const QDate &databaseVersion);
    // Where the desktop marks a handheld user, the second line of the refusal.
    static QString notHandheldUserPlace();

private:
    HandheldUser load(const QJsonObject &userRow);

    remote::RemoteDatabase &m_database;
    RemoteConnector &m_connector;
    core::Prompt &m_prompt;
    const DeviceTokenStore &m_tokens;
};

} // namespace handheld::shell
