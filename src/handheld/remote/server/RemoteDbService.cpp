#include "handheld/remote/server/RemoteDbService.h"

#include "handheld/remote/server/NamedStatements.h"
#include "handheld/remote/server/RemoteLogin.h"
#include "handheld/remote/RemoteError.h"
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

using namespace Qt::StringLiterals;
namespace Status {
constexpr int Ok = 200;
constexpr int Unauthorized = 401;
constexpr int NotFound = 404;
} // namespace Status

namespace handheld::remote {

namespace {

void answer(const JsonHttpServer::Reply &responder, const QJsonObject &reply, int status = Status::Ok)
{
    responder(reply, status);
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

} // namespace

RemoteDbService::RemoteDbService(RemoteDbSettings settings, const core::Clock &clock,
                                 QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_clock(clock)
    , m_tokens(m_settings.tokenSecret)
    , m_sessions(m_settings.idleTransactionMs, m_settings.idleConnectionMs)
    // Answers are written when the session's thread is done, so a device
    // waiting on a lock holds up no other.
    , m_server([this](const QStringList &path, const QJsonObject &body, const QByteArray &token,
                      const Responder &responder) { handle(path, body, token, responder); })
{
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

void RemoteDbService::handle(const QStringList &path, const QJsonObject &body,
                             const QByteArray &token, const Responder &responder)
{
    // <service>/<database alias>/<call>
    if (path.size() != 3)
        return answer(responder, failure(u"Unknown call"_s), Status::NotFound);
    const QString &alias = path.at(1);
    const QString &call = path.at(2);
    const core::db::ConnectionParams *params = m_settings.database(alias);
    if (!params)
        return answer(responder, failure(u"Database %1 not found"_s.arg(alias)), Status::NotFound);
    if (call == u"hello")
        return answer(responder, {{u"database"_s, alias}});
    if (call == u"login")
        return login(alias, body, responder);

    const auto session = m_sessions.find(token);
    if (!session && call == u"query" && isOpenStatement(body.value(u"statement"_s).toString()))
        return openQuery(alias, body, responder);
    if (!session || session->alias().compare(alias, Qt::CaseInsensitive) != 0)
        return answer(responder, failure(u"Session not valid; log in again"_s), Status::Unauthorized);
    if (call == u"logout") {
        m_sessions.close(session->token());
        return answer(responder, {});
    }
    sessionCall(session, call, body, responder);
}

bool RemoteDbService::isOpenStatement(const QString &statement)
{
    // The desktop's lock is checked before the login, as the device shows it
    // instead of asking for the user.
    return statement == u"tblZamekG";
}

RemoteSession::Work RemoteDbService::queryWork(const QJsonObject &body, const RemoteUser &user) const
{
    const QString statement = body.value(u"statement"_s).toString();
    const QJsonObject parameters = body.value(u"params"_s).toObject();
    return [this, statement, parameters, user](core::db::Connection &connection) {
        try {
            const auto built = NamedStatements::build(statement, parameters, user, connection, m_clock);
            QSqlQuery query = connection.exec(built.sql, built.values);
            return rowsOf(query);
        } catch (const RemoteError &refusal) {
            return failure(refusal.text());
        } catch (const core::filter::FilterError &error) {
            return failure(error.userText());
        }
    };
}

void RemoteDbService::openQuery(const QString &alias, const QJsonObject &body,
                                const Responder &responder)
{
    RemoteSession *probe =
        m_sessions.open(alias, *m_settings.database(alias), m_settings.lockWaitMs).get();
    const QByteArray token = probe->token();
    probe->post(queryWork(body, {}), this, [this, token, responder](const QJsonObject &reply) {
        m_sessions.close(token);
        answer(responder, reply);
    });
}

void RemoteDbService::login(const QString &alias, const QJsonObject &body, const Responder &responder)
{
    RemoteSession *session =
        m_sessions.open(alias, *m_settings.database(alias), m_settings.lockWaitMs).get();
    const QByteArray token = session->token();
    const QString name = body.value(u"name"_s).toString();
    const QString password = body.value(u"password"_s).toString();
    const QString deviceToken = body.value(u"deviceToken"_s).toString();
    session->post(
        [this, session, token, alias, name, password, deviceToken](core::db::Connection &connection) {
            const RemoteLogin::Outcome outcome =
                RemoteLogin(m_tokens).check(connection, name, password, deviceToken);
            if (outcome.result != RemoteLogin::Result::Ok)
                return QJsonObject{{u"refused"_s, RemoteLogin::reasonCode(outcome.result)}};
            session->setLoggedIn(outcome.user);
            return QJsonObject{{u"token"_s, QString::fromLatin1(token)},
                               {u"deviceToken"_s, outcome.deviceToken},
                               {u"user"_s, outcome.userFields},
                               {u"database"_s, alias}};
        },
        this,
        [this, token, responder](const QJsonObject &reply) {
            // A refused or failed login leaves no session behind.
            if (!reply.contains(u"token"_s))
                m_sessions.close(token);
            answer(responder, reply);
        });
}

void RemoteDbService::sessionCall(const std::shared_ptr<RemoteSession> &session,
                                  const QString &call, const QJsonObject &body,
                                  const Responder &responder)
{
    RemoteSession::Work work;
    const RemoteUser user = session->user();
    if (call == u"query") {
        work = queryWork(body, user);
    } else if (call == u"write") {
        work = [body](core::db::Connection &connection) {
            try {
                const auto outcome = RemoteWriter::run(body, connection);
                return QJsonObject{{u"rows"_s, outcome.rows},
                                   {u"generated"_s, QJsonValue::fromVariant(outcome.generated)}};
            } catch (const RemoteError &refusal) {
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
        return answer(responder, failure(u"Unknown call %1"_s.arg(call)), Status::NotFound);
    }
    session->post(std::move(work), this,
                  [responder](const QJsonObject &reply) { answer(responder, reply); });
}

} // namespace handheld::remote
