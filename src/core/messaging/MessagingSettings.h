#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

class QSettings;

namespace core::messaging {

// Where the messaging server listens and the secret its clients prove. Both
// sides read the group "Messaging" of the installation settings with the same
// value names, so a server started on this computer with the desktop program's
// settings file serves it without further set-up.
struct MessagingSettings
{
    static constexpr quint16 defaultPort = 16010;

    QString host = QStringLiteral("127.0.0.1"); // client: the server's address
    quint16 port = defaultPort;
    QByteArray secret;
    QHostAddress listenAddress = QHostAddress::LocalHost; // server
    QString fileStorage;                                  // server: the store folder

    static MessagingSettings load(const QSettings &settings);
    // Writes a new random secret when none is set; the settings file is made
    // readable by its owner only. Returns the secret in force.
    static QByteArray ensureSecret(QSettings &settings);
};

} // namespace core::messaging
