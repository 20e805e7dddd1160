#pragma once

#include "handheld/remote/RemoteRows.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QString>

namespace handheld::remote {

// The device's connection to the remote-database service (RemoteDBDatabase):
// HTTPS with the server's certificate verified against the system's trust or
// a CA file of the app's settings. Calls wait for their answer; a failure
// throws RemoteError with the text to show.
class RemoteDatabase
{
    Q_DECLARE_TR_FUNCTIONS(RemoteDatabase)

public:
    struct LoginReply
    {
        QString refused; // "wrongNameOrPassword", "notHandheldUser", "blocked"; empty on success
        QJsonObject user;
        QString deviceToken;
    };

    RemoteDatabase();

    void setAddress(const QString &address) { m_address = address; }
    const QString &address() const { return m_address; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int timeoutMs() const { return m_timeoutMs; }
    // Certificates (PEM) trusted besides the system's; an unreadable file trusts nothing more.
    void setCaFile(const QString &file);
    // The certificate the server showed on the last call when it was not
    // trusted (a plant's own, self-signed one); null otherwise.
    const QSslCertificate &untrustedCertificate() const { return m_untrusted; }
    // The certificate's SHA-256 fingerprint as people compare it ("AB:CD:…").
    static QString fingerprint(const QSslCertificate &certificate);

    // Greets the service and its database; connected afterwards.
    void connectService();
    // Ends the session, if any; not connected afterwards, and no call logs
    // in again by itself.
    void disconnectService();
    bool isConnected() const { return m_connected; }
    // The largest photo and voice note the service stores, as it said when greeted.
    qint64 maxPhotoBytes() const { return m_maxPhotoBytes; }
    qint64 maxVoiceBytes() const { return m_maxVoiceBytes; }
    bool hasSession() const { return !m_token.isEmpty(); }

    // fromCode: the name and password were read from a login code.
    LoginReply login(const QString &name, const QString &password, const QString &deviceToken,
                     bool fromCode = false);
    RemoteRows query(const QString &statement, const QJsonObject &parameters = {});
    int write(const QJsonObject &write);
    // An insert; the number the database gave the new row's counter field
    // (null for a table without one).
    QVariant insert(const QJsonObject &write);
    void begin();
    void commit();
    // Ends the transaction on the device's side whatever the answer: the
    // server rolls back one it no longer hears from.
    void rollback();
    // A transaction was begun and neither committed nor rolled back.
    bool inTransaction() const { return m_inTransaction; }
    // A call is waiting for its answer (events are handled meanwhile).
    bool isBusy() const { return m_busy > 0; }
    // A named call of the service that does its work whole on the server
    // (StockCalls); its answer.
    QJsonObject call(const QString &name, const QJsonObject &body);
    // The same with raw bytes after the JSON (a photo or a voice note).
    QJsonObject call(const QString &name, const QJsonObject &body, const QByteArray &bytes);
    // Requests sent so far, whatever their outcome.
    int requestCount() const { return m_requests; }

    // The address the service is reached at: always HTTPS, also when the
    // settings keep the older "http://".
    static QString serviceUrl(const QString &address);

private:
    // A session the server does not know (any more): a restarted server.
    struct SessionUnknown
    { };

    // A call, logging in again when the server lost the session.
    QJsonObject post(const QString &call, const QJsonObject &body,
                     const QByteArray *bytes = nullptr);
    // One request; bytes, when given, follow the JSON in the body ("X-Json-Length").
    QJsonObject send(const QString &call, const QJsonObject &body, const QByteArray *bytes);
    // A login with the device token of the last login; whether it succeeded.
    bool logInAgain();
    // No call logs in again by itself.
    void forgetLogin();

    QNetworkAccessManager m_network;
    QList<QSslCertificate> m_extraCas;
    QSslCertificate m_untrusted;
    QString m_address;
    QByteArray m_token;
    // Who logged in last and his device token, for a login again after a
    // restart of the server; kept in memory only.
    QString m_reloginName;
    QString m_reloginToken;
    // The name this device gives itself at each login, so that its next
    // login replaces its old session on the server.
    const QString m_device;
    int m_timeoutMs = 30000;
    int m_requests = 0;
    qint64 m_maxPhotoBytes = 16 * 1024 * 1024;
    qint64 m_maxVoiceBytes = 16 * 1024 * 1024;
    bool m_connected = false;
    bool m_inTransaction = false;
    int m_busy = 0;
};

} // namespace handheld::remote
