#pragma once

#include "core/db/ConnectionParams.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QString>
#include <QStringList>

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
    // A transaction older than this is rolled back, however busy its device.
    int maxTransactionMs = 120000;
    // The same on SQLite, whose open transaction holds every other writer.
    int sqliteMaxTransactionMs = 5000;
    // How old what a session knows of its user (may he still log in, his
    // rights, stores and machines) may be before it is read again.
    int userCheckMs = 30000;
    // The largest request body: one item of the limits below in Base64 with
    // room to spare (each photo or voice note travels in a request of its own).
    qint64 maxRequestBytes = 24 * 1024 * 1024;
    // The largest body of a request without a session (the login, the lock check).
    qint64 maxRequestBytesWithoutSession = 64 * 1024;
    // Bodies of all requests being read or served at once; past it 503.
    qint64 maxBufferedBytes = 96 * 1024 * 1024;
    // Open connections, in all and from one address; the total is lowered
    // further to what the process's descriptor limit leaves.
    int maxConnections = 500;
    int maxConnectionsPerAddress = 30;
    // A connection without a request this long closes; a request must
    // arrive whole within RequestSeconds of its first byte.
    int socketIdleSeconds = 30;
    int requestSeconds = 120;
    // The largest photo and voice note stored from a device.
    qint64 maxPhotoBytes = 16 * 1024 * 1024;
    // A login code carrying a clear password (not the printed login token)
    // signs in only when allowed.
    bool clearLoginCodes = false;
    qint64 maxVoiceBytes = 16 * 1024 * 1024;
    // Photos and voice notes of one report, and their bytes together.
    int maxReportItems = 12;
    qint64 maxReportItemBytes = 64 * 1024 * 1024;
    // The bytes of the items on one user's reports of one day.
    qint64 maxReportBytesPerUserDay = 256 * 1024 * 1024;
    // The bytes of the photos and voice notes on one user's maintenance
    // records of one day.
    qint64 maxMaintenanceBytesPerUserDay = 256 * 1024 * 1024;
    // The photos and voice notes all sessions hold for their next
    // maintenance save, together.
    qint64 maxStagedItemBytes = 192 * 1024 * 1024;
    // The most rows a stock document or a stock-taking's counts may have in
    // one request: all of it is written in one transaction.
    int maxDocumentRows = 2000;
    // Sessions at once, kept below the database's connection limit: each
    // holds a connection while in use. Logins waiting for their check count.
    int maxSessions = 50;
    int maxSessionsPerUser = 3;
    int maxSessionsPerDevice = 10; // per address: raise it behind a proxy or NAT
    // Failed logins per name and per address: this many are free, then each
    // waits twice as long as the one before, from loginDelayMs to loginMaxDelayMs.
    int loginFreeFailures = 5;
    int loginFreeFailuresPerAddress = 20;
    int loginDelayMs = 2000;
    int loginMaxDelayMs = 300000;
    // The databases the service offers, by alias (upper case).
    QHash<QString, core::db::ConnectionParams> databases;

    bool enabled() const { return !certificateFile.isEmpty() && !keyFile.isEmpty(); }
    const core::db::ConnectionParams *database(const QString &alias) const;
    // The aliases the service offers the database at a location under
    // (core::db::CommittedWrites::location).
    QStringList aliasesAt(const QString &location) const;

    static RemoteDbSettings load(QSettings &settings);
    // Reads the device-token key, storing a new random one when there is none.
    static QByteArray ensureTokenSecret(QSettings &settings);
};

} // namespace handheld::remote
