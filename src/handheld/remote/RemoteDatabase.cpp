#include "handheld/remote/RemoteDatabase.h"

#include "handheld/remote/RemoteError.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace handheld::remote {

RemoteDatabase::RemoteDatabase()
    : m_device(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    m_network.setAutoDeleteReplies(false);
}

void RemoteDatabase::setCaFile(const QString &file)
{
    m_extraCas = file.isEmpty() ? QList<QSslCertificate>()
                                : QSslCertificate::fromPath(file, QSsl::Pem);
    // A connection refused before is not taken up again with the old trust.
    m_network.clearConnectionCache();
}

QString RemoteDatabase::fingerprint(const QSslCertificate &certificate)
{
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}

QString RemoteDatabase::serviceUrl(const QString &address)
{
    QString rest = address.trimmed();
    for (const QString &scheme : {u"https://"_s, u"http://"_s}) {
        if (rest.startsWith(scheme, Qt::CaseInsensitive)) {
            rest = rest.mid(scheme.size());
            break;
        }
    }
    while (rest.endsWith(u'/'))
        rest.chop(1);
    return u"https://"_s + rest;
}

void RemoteDatabase::connectService()
{
    m_connected = false;
    const QJsonObject hello = post(u"hello"_s, {});
    m_maxPhotoBytes = hello.value(u"maxPhotoBytes"_s).toInteger(m_maxPhotoBytes);
    m_maxVoiceBytes = hello.value(u"maxVoiceBytes"_s).toInteger(m_maxVoiceBytes);
    m_connected = true;
}

void RemoteDatabase::disconnectService()
{
    if (!m_token.isEmpty()) {
        try {
            post(u"logout"_s, {});
        } catch (const RemoteError &) {
            // The server drops a session it no longer hears from.
        }
    }
    m_token.clear();
    forgetLogin();
    m_connected = false;
    m_inTransaction = false;
}

RemoteDatabase::LoginReply RemoteDatabase::login(const QString &name, const QString &password,
                                                 const QString &deviceToken, bool fromCode)
{
    QJsonObject body{{u"name"_s, name}, {u"device"_s, m_device}};
    if (fromCode)
        body.insert(u"fromCode"_s, true);
    if (!password.isEmpty())
        body.insert(u"password"_s, password);
    if (!deviceToken.isEmpty())
        body.insert(u"deviceToken"_s, deviceToken);
    const QJsonObject reply = post(u"login"_s, body);
    LoginReply result;
    result.refused = reply.value(u"refused"_s).toString();
    if (result.refused.isEmpty()) {
        m_token = reply.value(u"token"_s).toString().toLatin1();
        result.user = reply.value(u"user"_s).toObject();
        result.deviceToken = reply.value(u"deviceToken"_s).toString();
        m_reloginName = name;
        m_reloginToken = result.deviceToken;
    }
    return result;
}

void RemoteDatabase::forgetLogin()
{
    m_reloginName.clear();
    m_reloginToken.clear();
}

bool RemoteDatabase::logInAgain()
{
    if (m_reloginName.isEmpty() || m_reloginToken.isEmpty())
        return false;
    try {
        const QJsonObject reply = send(u"login"_s,
                                       {{u"name"_s, m_reloginName},
                                        {u"device"_s, m_device},
                                        {u"deviceToken"_s, m_reloginToken}},
                                       nullptr);
        if (!reply.value(u"refused"_s).toString().isEmpty())
            return false;
        m_token = reply.value(u"token"_s).toString().toLatin1();
        m_reloginToken = reply.value(u"deviceToken"_s).toString();
        return !m_token.isEmpty();
    } catch (const RemoteError &) {
        return false;
    }
}

RemoteRows RemoteDatabase::query(const QString &statement, const QJsonObject &parameters)
{
    return RemoteRows::fromJson(
        post(u"query"_s, {{u"statement"_s, statement}, {u"params"_s, parameters}}));
}

int RemoteDatabase::write(const QJsonObject &write)
{
    return post(u"write"_s, write).value(u"rows"_s).toInt();
}

QVariant RemoteDatabase::insert(const QJsonObject &write)
{
    return post(u"write"_s, write).value(u"generated"_s).toVariant();
}

void RemoteDatabase::begin()
{
    post(u"begin"_s, {});
    m_inTransaction = true;
}

void RemoteDatabase::commit()
{
    post(u"commit"_s, {});
    m_inTransaction = false;
}

void RemoteDatabase::rollback()
{
    m_inTransaction = false;
    post(u"rollback"_s, {});
}

QJsonObject RemoteDatabase::call(const QString &name, const QJsonObject &body)
{
    return post(name, body);
}

QJsonObject RemoteDatabase::call(const QString &name, const QJsonObject &body,
                                 const QByteArray &bytes)
{
    return post(name, body, &bytes);
}

QJsonObject RemoteDatabase::post(const QString &call, const QJsonObject &body,
                                 const QByteArray *bytes)
{
    try {
        return send(call, body, bytes);
    } catch (const SessionUnknown &) {
        if (call == u"logout")
            return {};
        // The server no longer knows the session (it was restarted): the
        // device logs in again with the token of its login and sends the call
        // once more. A transaction begun before is gone with the old session,
        // so a call inside one is not repeated: its save starts again.
        const bool inTransaction = m_inTransaction;
        m_inTransaction = false;
        if (!logInAgain())
            throw RemoteError(tr("Přihlášení na serveru skončilo (server byl nejspíš "
                                 "restartován). Přihlaste se znovu; zadané údaje zůstávají "
                                 "na obrazovce."));
        if (inTransaction || call == u"commit" || call == u"rollback")
            throw RemoteError(tr("Server byl restartován a rozdělané ukládání se přerušilo. "
                                 "Přihlášení je obnoveno, uložte znovu."));
        return send(call, body, bytes);
    }
}

QJsonObject RemoteDatabase::send(const QString &call, const QJsonObject &body,
                                 const QByteArray *bytes)
{
    ++m_requests;
    QNetworkRequest request(QUrl(serviceUrl(m_address) + u'/' + call));
    QByteArray payload = QJsonDocument(body).toJson(QJsonDocument::Compact);
    if (bytes) {
        request.setRawHeader("Content-Type", "application/octet-stream");
        request.setRawHeader("X-Json-Length", QByteArray::number(payload.size()));
        payload.reserve(payload.size() + bytes->size());
        payload += *bytes;
    } else {
        request.setRawHeader("Content-Type", "application/json");
    }
    if (!m_token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + m_token);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    if (!m_extraCas.isEmpty())
        ssl.addCaCertificates(m_extraCas);
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(ssl);
    request.setTransferTimeout(m_timeoutMs);

    std::unique_ptr<QNetworkReply> reply(m_network.post(request, payload));
    m_untrusted = QSslCertificate();
    QObject::connect(reply.get(), &QNetworkReply::sslErrors, reply.get(),
                     [this](const QList<QSslError> &errors) {
                         for (const QSslError &error : errors)
                             if (!error.certificate().isNull()) {
                                 m_untrusted = error.certificate();
                                 return;
                             }
                     });
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    ++m_busy;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    --m_busy;

    const QByteArray data = reply->isOpen() ? reply->readAll() : QByteArray();
    const QJsonObject answer = QJsonDocument::fromJson(data).object();
    if (answer.contains(u"error"_s)) {
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 401) {
            // The session ended on the server, and its transaction with it.
            m_token.clear();
            if (!m_reloginName.isEmpty() && answer.value(u"session"_s).toString() == u"unknown")
                throw SessionUnknown();
            // The server ended the session of a user who may no longer log
            // in: his token is not tried again.
            forgetLogin();
            m_inTransaction = false;
        }
        throw RemoteError(answer.value(u"error"_s).toString());
    }
    if (reply->error() != QNetworkReply::NoError) {
        if (reply->error() == QNetworkReply::OperationCanceledError)
            throw RemoteError(u"Request timed out"_s);
        throw RemoteError(reply->errorString());
    }
    return answer;
}

} // namespace handheld::remote
