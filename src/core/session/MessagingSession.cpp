/*
 * Wraps one messaging client and keeps the description this copy is registered under, so that the
 * client can be renamed, removed and registered again without the caller repeating alias or
 * address. The client's signals drive the status text: a refusal raises a flag and announces the
 * text, and the next successful connection lowers the flag and announces it again. RegisterClient
 * has to run before setActivity or reRegister, because both build on the values it stores.
 */
#include "core/session/MessagingSession.h"

#include "core/messaging/MessagingClient.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/session/ClientDescription.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>

#include <utility>

namespace core::session {

MessagingSession::MessagingSession(messaging::MessagingSettings settings, QObject *parent)
    : QObject(parent)
    , m_client(std::make_unique<messaging::MessagingClient>(std::move(settings)))
{
    connect(m_client.get(), &messaging::MessagingClient::processMessage, this,
            &MessagingSession::processMessage);
    // The flag is set before the signal goes out, so a slot that triggers a language change
    // already finds the refusal marked as shown.
    connect(m_client.get(), &messaging::MessagingClient::authenticationRefused, this, [this] {
        m_refusalShown = true;
        Q_EMIT stateTextChanged(stateText());
    });
    connect(m_client.get(), &messaging::MessagingClient::connectedChanged, this,
            [this](bool connected) {
                // The exchange reads and clears the flag in one step: the first connection after a
                // refusal emits the signal, while ordinary reconnects find false and stay silent.
                if (connected && std::exchange(m_refusalShown, false))
                    Q_EMIT stateTextChanged(stateText());
            });
    // The language switch reaches the application object, not this one.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

bool MessagingSession::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()
        && m_refusalShown)
        Q_EMIT stateTextChanged(stateText());
    // The event is passed on and not consumed, because this filter sees the events of the whole
    // application object.
    return QObject::eventFilter(watched, event);
}

MessagingSession::~MessagingSession() = default;

std::unique_ptr<MessagingSession>
MessagingSession::forInstallation(QSettings &settings, const QString &embeddedDatabaseFile,
                                  QObject *parent, const QString &serverProgram)
{
    messaging::MessagingSettings messaging = messaging::MessagingSettings::load(settings);
    if (!embeddedDatabaseFile.isEmpty()) {
        // The launcher runs before the host, port and secret are filled in: the port comes from
        // its result, and the settings are read a second time because the copy loaded above may
        // predate the secret.
        const auto local = messaging::LocalServerLauncher(serverProgram)
                               .ensureRunning(settings, embeddedDatabaseFile);
        messaging.host = QStringLiteral("127.0.0.1");
        messaging.port = local.port;
        messaging.secret = messaging::MessagingSettings::load(settings).secret; // created when new
    }
    return std::make_unique<MessagingSession>(std::move(messaging), parent);
}

QString MessagingSession::stateText() const
{
    // The text is worked out from the client's present state on each call and not stored, so it
    // follows the current language.
    if (!m_client->isRefused())
        return {};
    return tr("Server zpráv tuto stanici odmítl; zprávy mezi stanicemi nejsou k dispozici.");
}

void MessagingSession::RegisterClient(int userCode, const QString &alias, const QString &ipAddress)
{
    // Alias and address are kept for reRegister, which receives only a user code.
    m_alias = alias;
    m_ipAddress = ipAddress;
    m_base = ClientDescription::base(userCode, alias, ipAddress);
    m_client->registerClient(m_base, true);
}

void MessagingSession::setActivity(const QString &suffix)
{
    // The suffix is added to the unchanged base, so suffixes replace each other: base "X" with "
    // a" and then " b" gives "X b", not "X a b".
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
    // A failed read gives nullopt, which callers can tell apart from a successful read of an empty
    // list.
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
