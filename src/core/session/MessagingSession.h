#pragma once

#include "core/messaging/LocalServerLauncher.h"
#include "core/messaging/MessageCodec.h"
#include "core/messaging/MessagingSettings.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace core::messaging {
class MessageHandler;
class MessagingClient;
class RegisteredClientList;
} // namespace core::messaging

namespace core::session {

// This copy of the desktop program as a client of the messaging server,
// created after the login: its registration under the client description
// (re-registered with an activity suffix while a screen is busy, and again
// after a log-out and log-in), the list of registered clients, and relayed
// messages, delivered on the thread the session lives in (the user-interface
// thread). After a server restart the client reconnects and registers again
// by itself.
class MessagingSession : public QObject
{
    Q_OBJECT

public:
    explicit MessagingSession(messaging::MessagingSettings settings, QObject *parent = nullptr);
    ~MessagingSession() override;

    // The session of an installation. On the embedded database (its file
    // given) the client talks to that database's own local server, started
    // from `serverProgram` when it does not answer; otherwise to the
    // configured server.
    static std::unique_ptr<MessagingSession> forInstallation(
        QSettings &settings, const QString &embeddedDatabaseFile, QObject *parent = nullptr,
        const QString &serverProgram = messaging::LocalServerLauncher::defaultServerProgram());

    messaging::MessagingClient &client() { return *m_client; }

    // Registers this copy under its base description (promiscuous, as every
    // desktop copy does); the result is ignored, as a missing server must not
    // stop the program.
    void RegisterClient(int userCode, const QString &alias, const QString &ipAddress);
    // Registers the base description followed by the suffix; an empty suffix
    // returns to the base description.
    void setActivity(const QString &suffix);
    // Log-out and log-in: removes the registration and registers the new user.
    void reRegister(int userCode);
    const QString &baseDescription() const { return m_base; }

    // The registered clients; none when they could not be read.
    std::optional<messaging::RegisteredClientList> GetMessagingClients();

    // The handler must outlive its registration.
    void registerMessageProc(messaging::MessageHandler *handler);
    void unRegisterMessageProc(messaging::MessageHandler *handler);

    // What the status bar says about the messaging server: empty while all is
    // well, a refusal text from a refusal until a connection succeeds again.
    QString stateText() const;

Q_SIGNALS:
    // A relayed message no registered handler took.
    void processMessage(const core::messaging::RelayedMessage &message);
    // stateText() changed: once when the server refuses this copy (another
    // account's server, another secret), once when it is accepted again, and
    // when the language changes while the refusal is shown.
    void stateTextChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<messaging::MessagingClient> m_client;
    QString m_alias;
    QString m_ipAddress;
    QString m_base;
    bool m_refusalShown = false;
};

} // namespace core::session
