#include "core/session/MessagingSession.h"

#include "core/messaging/LocalServerLauncher.h"
#include "core/messaging/MessagingClient.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/session/ClientDescription.h"

#include <QSettings>

namespace core::session {

MessagingSession::MessagingSession(messaging::MessagingSettings settings, QObject *parent)
    : QObject(parent)
    , m_client(std::make_unique<messaging::MessagingClient>(std::move(settings)))
{
    connect(m_client.get(), &messaging::MessagingClient::processMessage, this, &MessagingSession::processMessage);
}

MessagingSession::~MessagingSession() = default;

std::unique_ptr<MessagingSession> MessagingSession::forInstallation(QSettings &settings, bool embeddedDatabase,
                                                                   QObject *parent)
{
    if (embeddedDatabase)
        messaging::LocalServerLauncher().ensureRunning(settings);
    return std::make_unique<MessagingSession>(messaging::MessagingSettings::load(settings), parent);
}

void MessagingSession::RegisterClient(int userCode, const QString &alias, const QString &ipAddress)
{
    m_alias = alias;
    m_ipAddress = ipAddress;
    m_base = ClientDescription::base(userCode, alias, ipAddress);
    m_client->registerClient(m_base, true);
}

void MessagingSession::setActivity(const QString &suffix)
{
    m_client->registerClient(m_base + suffix, true);
}

void MessagingSession::reRegister(int userCode)
{
    m_client->removeClient();
    RegisterClient(userCode, m_alias, m_ipAddress);
}

std::optional<messaging::RegisteredClientList> MessagingSession::GetMessagingClients()
{
    messaging::RegisteredClientList clients;
    if (m_client->getMessagingClients(clients) != messaging::result::ok)
        return std::nullopt;
    return clients;
}

void MessagingSession::registerMessageProc(messaging::MessageHandler *handler)
{
    m_client->registerMessageProc(handler);
}

void MessagingSession::unRegisterMessageProc(messaging::MessageHandler *handler)
{
    m_client->unRegisterMessageProc(handler);
}

} // namespace core::session
