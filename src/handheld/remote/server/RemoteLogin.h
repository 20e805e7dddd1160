#pragma once

#include "handheld/remote/server/DeviceToken.h"
#include "handheld/remote/server/RemoteUser.h"

#include <QJsonObject>
#include <QString>

namespace core::db {
class Connection;
}

namespace handheld::remote {

// The handheld login on the server: the password is checked against the
// stored hash here, so neither ever reaches the device.
class RemoteLogin
{
public:
    enum class Result { Ok, WrongNameOrPassword, NotHandheldUser, Blocked };

    struct Outcome
    {
        Result result = Result::WrongNameOrPassword;
        RemoteUser user;
        QJsonObject userFields; // what the device keeps of the user row
        QString deviceToken;    // for the next login without password
    };

    explicit RemoteLogin(const DeviceToken &tokens)
        : m_tokens(tokens)
    {
    }

    // With a device token the password is not needed; a token that no longer
    // holds falls back to the password check.
    Outcome check(core::db::Connection &connection, const QString &name, const QString &password,
                  const QString &deviceToken) const;

    static QString reasonCode(Result result);
    // The login screen's text of a refusal, for a session its user may no
    // longer hold.
    static QString refusalText(Result result);

private:
    const DeviceToken &m_tokens;
};

} // namespace handheld::remote
