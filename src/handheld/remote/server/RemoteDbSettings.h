#pragma once

#include "core/db/ConnectionParams.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QString>

class QSettings;

namespace handheld::remote {

// Group RemoteDb of the server's settings: the HTTPS service of the handheld
// app. Without a certificate and a key the service stays off.
struct RemoteDbSettings
{
    QString certificateFile;
    QString keyFile;
    QHostAddress listenAddress{QHostAddress::Any};
    quint16 port = 2001;
    // Key of the device tokens (login without password); made on first start.
    QByteArray tokenSecret;
    int idleTransactionMs = 30000;
    int idleConnectionMs = 300000;
    int lockWaitMs = 5000;
    // The databases the service offers, by alias (upper case).
    QHash<QString, core::db::ConnectionParams> databases;

    bool enabled() const { return !certificateFile.isEmpty() && !keyFile.isEmpty(); }
    const core::db::ConnectionParams *database(const QString &alias) const;

    static RemoteDbSettings load(QSettings &settings);
    // Reads the device-token key, storing a new random one when there is none.
    static QByteArray ensureTokenSecret(QSettings &settings);
};

} // namespace handheld::remote
