#include "handheld/remote/server/RemoteDbService.h"

#include "handheld/remote/server/NamedStatements.h"
#include "handheld/remote/server/RemoteLogin.h"
#include "handheld/remote/server/RemoteRefusal.h"
#include "handheld/remote/server/RemoteWriter.h"

#include "core/db/Connection.h"
#include "core/filter/FilterError.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSslCertificate>
#include <QSslKey>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;
using Status = QHttpServerResponse::StatusCode;

namespace handheld::remote {

namespace {

QFuture<QHttpServerResponse> ready(const QJsonObject &reply, Status status = Status::Ok)
{
    return QtFuture::makeReadyFuture(QHttpServerResponse(reply, status));
}

QJsonObject failure(const QString &text)
{
    return {{u"error"_s, text}};
}

QJsonValue jsonOf(const QVariant &value)
{
    if (value.isNull())
        return QJsonValue::Null;
    switch (value.metaType().id()) {
    case QMetaType::QDate: return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime: return value.toTime().toString(Qt::ISODateWithMs);
    case QMetaType::QDateTime: return value.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QByteArray: return QString::fromLatin1(value.toByteArray().toBase64());
    default: return QJsonValue::fromVariant(value);
    }
}

// Rows as {"fields": [...], "rows": [[...], ...]}.
QJsonObject rowsOf(QSqlQuery &query)
{
    QJsonArray fields;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        fields.append(record.fieldName(i));
    QJsonArray rows;
    while (query.next()) {
        QJsonArray row;
        for (int i = 0; i < record.count(); ++i)
            row.append(jsonOf(query.value(i)));
        rows.append(row);
    }
    return {{u"fields"_s, fields}, {u"rows"_s, rows}};
}

QByteArray bearerToken(const QHttpServerRequest &request)
{
    const QByteArray header = request.value("Authorization");
    return header.startsWith("Bearer ") ? header.mid(7).trimmed() : QByteArray();
}

} // namespace

RemoteDbService::RemoteDbService(RemoteDbSettings settings, const core::Clock &clock,
                                 QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_clock(clock)
    , m_tokens(m_settings.tokenSecret)
    , m_sessions(m_settings.idleTransactionMs)
{
    m_server.route(u"/<arg>/<arg>/<arg>"_s, QHttpServerRequest::Method::Post,
                   [this](const QString &, const QString &alias, const QString &call,
                          const QHttpServerRequest &request) {
                       return handle(alias, call, request);
                   });
}

bool RemoteDbService::listen()
{
    QFile certificateFile(m_settings.certificateFile);
    QFile keyFile(m_settings.keyFile);
    if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        m_error = u"cannot read the certificate or the key"_s;
        return false;
    }
    const QList<QSslCertificate> chain = QSslCertificate::fromDevice(&certificateFile);
    const QByteArray keyBytes = keyFile.readAll();
    QSslKey key(keyBytes, QSsl::Rsa);
    if (key.isNull())
        key = QSslKey(keyBytes, QSsl::Ec);
    if (chain.isEmpty() || key.isNull()) {
        m_error = u"the certificate or the key is not valid"_s;
        return false;
    }
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setLocalCertificateChain(chain);
    ssl.setPrivateKey(key);
    ssl.setProtocol(QSsl::TlsV1_2OrLater);
    m_server.sslSetup(ssl);
    m_port = m_server.listen(m_settings.listenAddress, m_settings.port);
    if (m_port == 0) {
        m_error = u"cannot listen on port %1"_s.arg(m_settings.port);
        return false;
    }
    return true;
}

QFuture<QHttpServerResponse> RemoteDbService::handle(const QString &alias, const QString &call,
                                                     const QHttpServerRequest &request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.body()).object();
    const core::db::ConnectionParams *params = m_settings.database(alias);
    if (!params)
        return ready(failure(u"Database %1 not found"_s.arg(alias)), Status::NotFound);
    if (call == u"hello")
        return ready({{u"database"_s, alias}});
    if (call == u"login")
        return login(alias, body);

    const auto session = m_sessions.find(bearerToken(request));
    if (!session || session->alias().compare(alias, Qt::CaseInsensitive) != 0)
        return ready(failure(u"Session not valid; log in again"_s), Status::Unauthorized);
    if (call == u"logout") {
        m_sessions.close(session->token());
        return ready({});
    }
    return sessionCall(session, call, body);
}

QFuture<QHttpServerResponse> RemoteDbService::login(const QString &alias, const QJsonObject &body)
{
    auto session = m_sessions.open(alias, *m_settings.database(alias), m_settings.lockWaitMs);
    const QString name = body.value(u"name"_s).toString();
    const QString password = body.value(u"password"_s).toString();
    const QString deviceToken = body.value(u"deviceToken"_s).toString();
    auto checked = session->run([this, session, alias, name, password,
                                 deviceToken](core::db::Connection &connection) {
        const RemoteLogin::Outcome outcome =
            RemoteLogin(m_tokens).check(connection, name, password, deviceToken);
        if (outcome.result != RemoteLogin::Result::Ok)
            return QJsonObject{{u"refused"_s, RemoteLogin::reasonCode(outcome.result)}};
        session->setUser(outcome.user);
        return QJsonObject{{u"token"_s, QString::fromLatin1(session->token())},
                           {u"deviceToken"_s, outcome.deviceToken},
                           {u"user"_s, outcome.userFields},
                           {u"database"_s, alias}};
    });
    return checked.then(this, [this, session](const QJsonObject &reply) {
        if (reply.contains(u"token"_s))
            m_sessions.add(session);
        return QHttpServerResponse(reply);
    });
}

QFuture<QHttpServerResponse> RemoteDbService::sessionCall(
    const std::shared_ptr<RemoteSession> &session, const QString &call, const QJsonObject &body)
{
    RemoteSession::Work work;
    const RemoteUser user = session->user();
    if (call == u"query") {
        const QString statement = body.value(u"statement"_s).toString();
        const QJsonObject parameters = body.value(u"params"_s).toObject();
        work = [this, statement, parameters, user](core::db::Connection &connection) {
            try {
                const auto built =
                    NamedStatements::build(statement, parameters, user, connection, m_clock);
                QSqlQuery query = connection.exec(built.sql, built.values);
                return rowsOf(query);
            } catch (const RemoteRefusal &refusal) {
                return failure(refusal.text());
            } catch (const core::filter::FilterError &error) {
                return failure(error.userText());
            }
        };
    } else if (call == u"write") {
        work = [body](core::db::Connection &connection) {
            try {
                return QJsonObject{{u"rows"_s, RemoteWriter::run(body, connection)}};
            } catch (const RemoteRefusal &refusal) {
                return failure(refusal.text());
            }
        };
    } else if (call == u"begin") {
        work = [](core::db::Connection &connection) {
            connection.beginTransaction();
            return QJsonObject{};
        };
    } else if (call == u"commit") {
        work = [](core::db::Connection &connection) {
            connection.commit();
            return QJsonObject{};
        };
    } else if (call == u"rollback") {
        work = [](core::db::Connection &connection) {
            connection.rollback();
            return QJsonObject{};
        };
    } else {
        return ready(failure(u"Unknown call %1"_s.arg(call)), Status::NotFound);
    }
    // The session lives until its answer is sent, even when it is closed meanwhile.
    return session->run(std::move(work)).then(this, [session](const QJsonObject &reply) {
        return QHttpServerResponse(reply);
    });
}

} // namespace handheld::remote
