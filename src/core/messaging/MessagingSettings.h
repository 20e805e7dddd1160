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
    static constexpr qint64 mebibyte = 1024 * 1024;
    // Room for several requests of the largest size read whole at once; less
    // than the least would close a session that sends one such request alone.
    static constexpr qint64 defaultRequestMemory = 64 * mebibyte;
    static constexpr qint64 leastRequestMemory = 16 * mebibyte;

    QString host = QStringLiteral("127.0.0.1"); // client: the server's address
    quint16 port = defaultPort;
    QByteArray secret;
    QHostAddress listenAddress = QHostAddress::LocalHost; // server
    QString fileStorage;                                  // server: the store folder
    // server: what unfinished requests of all authenticated sessions may hold
    qint64 requestMemory = defaultRequestMemory;

    static MessagingSettings load(const QSettings &settings);
    // Writes a new random secret when none is set; the settings file is made
    // readable by its owner only. Returns the secret in force.
    static QByteArray ensureSecret(QSettings &settings);
};

} // namespace core::messaging
