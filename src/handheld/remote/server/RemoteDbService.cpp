/*
 * Turns decoded HTTPS requests into database work and sends the JSON result back. A request names
 * a service, a database alias and a call; hello, login and the open lock statement are served
 * without a session, and the rest needs a token whose session belongs to the same alias. Work is
 * posted to a session as one function that uses its connection and a second that receives the
 * reply, so a slow statement does not block the dispatcher. A session carries the user, the open
 * transaction and the staged items from one request to the next, which is why begin, the writes
 * and commit must come with the same token. Before each session call the user's standing is
 * checked again, and a refusal closes the session.
 */
#include "handheld/remote/server/RemoteDbService.h"

#include "handheld/remote/server/BelowMinimumMailQueue.h"
#include "handheld/maintenance/ReportItems.h"
#include "handheld/remote/server/NamedStatements.h"
#include "handheld/remote/server/RemoteLogin.h"
#include "handheld/remote/server/RemoteWriter.h"
#include "handheld/remote/server/reports/ReportItemCall.h"
#include "handheld/remote/server/reports/ReportNotifyCall.h"
#include "handheld/remote/server/maintenance/MaintenanceSaveCall.h"
#include "handheld/remote/server/stock/StockCountPost.h"
#include "handheld/remote/server/stock/StockDocumentPost.h"

#include "handheld/maintenance/save/SaveRequest.h"
#include "handheld/remote/StockDocument.h"

#include "core/db/Connection.h"
#include "core/login/LoginTokens.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSslCertificate>
#include <QSslKey>

#include <sys/resource.h>

using namespace Qt::StringLiterals;
namespace Status {
constexpr int Ok = 200;
constexpr int Unauthorized = 401;
constexpr int NotFound = 404;
// Tells a device that the throttle makes this name or address wait, while 503 means that no
// session could be opened; the two call for different waits on the device.
constexpr int TooManyRequests = 429;
constexpr int Unavailable = 503;
} // namespace Status

namespace handheld::remote {

namespace {

// The status defaults to 200, so a path that wants a device to see an HTTP failure has to pass its
// code. A refused login relies on the default: it goes out with 200 and is recognised by its
// "refused" field.
void answer(const JsonHttpServer::Reply &responder, const QJsonObject &reply,
            int status = Status::Ok)
{
    responder(reply, status);
}

QJsonObject failure(const QString &text)
{
    return {{u"error"_s, text}};
}

const QString sessionNotValid = u"Session not valid; log in again"_s;
// Sent with 503 by both login and openQuery when the session store hands back no session.
const QString tooManySessions =
    u"Server má právě příliš mnoho přihlášených zařízení. Zkuste to znovu později."_s;

// Descriptors kept for everything but the devices' connections: the
// sessions' databases, the handshakes in progress, log and mail.
int descriptorsForConnections(const RemoteDbSettings &settings)
{
    // With a limit of 1024 descriptors and 200 sessions, 2 * 200 + 64 = 464 are set aside and 560
    // remain for connections, or fewer if maxConnections is lower.
    rlimit limit{};
    // The infinite limit has to be caught here: on Linux it is the largest unsigned value, which
    // would turn into -1 in the signed subtraction below and leave a single connection.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return settings.maxConnections;
    const qint64 others = 2LL * settings.maxSessions + 64;
    // The lower bound of 1 keeps the server reachable when the reserve exceeds the limit, as with
    // 256 descriptors and 200 sessions (256 - 464 = -208). std::clamp needs its bounds in order,
    // so maxConnections must be at least 1.
    return int(std::clamp<qint64>(qint64(limit.rlim_cur) - others, 1, settings.maxConnections));
}

JsonHttpServer::Limits httpLimits(const RemoteDbSettings &s)
{
    // The values are matched to the fields of Limits by position, so a new or moved field there
    // must be followed here. The two times are set in seconds and handed on in milliseconds.
    return {s.maxRequestBytes,          s.maxRequestBytesWithoutSession,
            s.maxBufferedBytes,         descriptorsForConnections(s),
            s.maxConnectionsPerAddress, s.socketIdleSeconds * 1000,
            s.requestSeconds * 1000};
}

QJsonValue jsonOf(const QVariant &value)
{
    // Must come before the switch: a NULL column still carries its type, so a NULL date would
    // otherwise go out as an empty string instead of JSON null.
    if (value.isNull())
        return QJsonValue::Null;
    switch (value.metaType().id()) {
    case QMetaType::QDate: return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime: return value.toTime().toString(Qt::ISODateWithMs);
    case QMetaType::QDateTime: return value.toDateTime().toString(Qt::ISODateWithMs);
    // JSON has no binary type, so bytes travel as Base64 text, about a third longer than the data;
    // the three bytes 01 02 03 become "AQID".
    case QMetaType::QByteArray: return QString::fromLatin1(value.toByteArray().toBase64());
    default: return QJsonValue::fromVariant(value);
    }
}

// Rows as {"fields": [...], "rows": [[...], ...]}.
QJsonObject rowsOf(QSqlQuery &query)
{
    // Names are sent once and values by position, which keeps the column order and lets two
    // columns of the same name both survive, where an object per row would lose one. An empty
    // result still lists its fields, and a statement without a result set gives two empty arrays.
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

// The settings are moved into m_settings first, and the later initialisers read only the member,
// as the parameter is empty by then. Members are initialised in the order the class declares them,
// so m_settings must stay declared ahead of those built from it.
RemoteDbService::RemoteDbService(RemoteDbSettings settings, const core::Clock &clock,
                                 QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_clock(clock)
    , m_tokens(m_settings.tokenSecret)
    , m_stagedItems(m_settings.maxStagedItemBytes)
    , m_sessions({m_settings.idleTransactionMs, m_settings.maxTransactionMs,
                  m_settings.sqliteMaxTransactionMs, m_settings.idleConnectionMs,
                  m_settings.maxSessions, m_settings.maxSessionsPerUser,
                  m_settings.maxSessionsPerDevice})
    , m_throttle({m_settings.loginFreeFailures, m_settings.loginFreeFailuresPerAddress,
                  m_settings.loginDelayMs, m_settings.loginMaxDelayMs})
    // Answers are written when the session's thread is done, so a device
    // waiting on a lock holds up no other.
    , m_server([this](const JsonHttpServer::Request &request,
                      const Responder &responder) { handle(request, responder); },
               [this](const QByteArray &token) { return m_sessions.find(token) != nullptr; },
               httpLimits(m_settings))
{
}

// Returns false with m_error set at the first obstacle, and nothing listens in that case. The TLS
// setup is handed to the server before the port is opened, so no connection can arrive while it
// has no certificate.
bool RemoteDbService::listen()
{
    QFile certificateFile(m_settings.certificateFile);
    QFile keyFile(m_settings.keyFile);
    // Each file is named, so that the log says which one to make or mend.
    for (QFile *file : {&certificateFile, &keyFile}) {
        if (!file->open(QIODevice::ReadOnly)) {
            m_error = u"cannot read %1 %2 (%3)"_s.arg(
                file == &certificateFile ? u"the certificate"_s : u"the key"_s, file->fileName(),
                file->errorString());
            return false;
        }
    }
    const QList<QSslCertificate> chain = QSslCertificate::fromDevice(&certificateFile);
    const QByteArray keyBytes = keyFile.readAll();
    // QSslKey does not detect the algorithm by itself; a wrong guess yields a null key. RSA is
    // tried first and elliptic curve second, both from the bytes already read, since the file is
    // at its end after readAll.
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
    // The port returned by the server is kept, and 0 stands for failure, so the message quotes the
    // configured port instead.
    if (m_port == 0) {
        m_error = u"cannot listen on port %1"_s.arg(m_settings.port);
        return false;
    }
    return true;
}

// The order of the tests matters. The alias is checked first because login and openQuery
// dereference the result of database(alias) without a test of their own. Hello and login come
// before the session lookup, as a device has no token yet when it sends them. The first part of
// the path is not compared here; only the number of parts is.
void RemoteDbService::handle(const JsonHttpServer::Request &request, const Responder &responder)
{
    // <service>/<database alias>/<call>
    const QStringList &path = request.path;
    if (path.size() != 3)
        return answer(responder, failure(u"Unknown call"_s), Status::NotFound);
    const QString &alias = path.at(1);
    const QString &call = path.at(2);
    const core::db::ConnectionParams *params = m_settings.database(alias);
    if (!params)
        return answer(responder, failure(u"Database %1 not found"_s.arg(alias)), Status::NotFound);
    if (call == u"hello")
        return answer(responder,
                      {{u"database"_s, alias},
                       {u"maxPhotoBytes"_s, m_settings.maxPhotoBytes},
                       {u"maxVoiceBytes"_s, m_settings.maxVoiceBytes}});
    if (call == u"login")
        return login(alias, request, responder);

    const auto session = m_sessions.find(request.token);
    // Reached only without a live session; a logged-in device that sends the same statement goes
    // through sessionCall and the named statements like any other query.
    if (!session && call == u"query"
        && isOpenStatement(request.body.value(u"statement"_s).toString()))
        return openQuery(alias, request, responder);
    // A token is good for one database only: a session opened on alias "main" is accepted for
    // "Main" but not for "archive", which gets the same answer as an unknown token.
    if (!session || session->alias().compare(alias, Qt::CaseInsensitive) != 0) {
        // "unknown" tells the device that it may log in again with its
        // device token (a restarted server knows no session of before).
        QJsonObject reply = failure(sessionNotValid);
        reply.insert(u"session"_s, u"unknown"_s);
        return answer(responder, reply, Status::Unauthorized);
    }
    if (call == u"logout") {
        m_sessions.close(session->token());
        return answer(responder, {});
    }
    sessionCall(session, call, request, responder);
}

// The comparison is exact and case-sensitive. Whatever is let through here can be read without a
// login, and openQuery runs its own fixed SQL, so a second name added here would still return the
// lock's rows.
bool RemoteDbService::isOpenStatement(const QString &statement)
{
    // The desktop's lock is checked before the login, as the device shows it
    // instead of asking for the user.
    return statement == u"tblZamekG";
}

NamedStatements::BlobLimits RemoteDbService::blobLimits() const
{
    // Filled by position in the order photo, voice, items per report, bytes per report, bytes per
    // user and day. All five are given, so the defaults in the struct do not apply to device
    // calls.
    return {m_settings.maxPhotoBytes, m_settings.maxVoiceBytes, m_settings.maxReportItems,
            m_settings.maxReportItemBytes, m_settings.maxReportBytesPerUserDay};
}

// Reads the request now and returns the work to be run later on the session. Name and parameters
// are copied into the lambda because the request may be gone by then; the session is held as a
// plain pointer, so the work must not outlive it.
RemoteDbService::CallWork RemoteDbService::queryWork(const QJsonObject &body,
                                                     RemoteSession *session) const
{
    const QString statement = body.value(u"statement"_s).toString();
    const QJsonObject parameters = body.value(u"params"_s).toObject();
    const NamedStatements::BlobLimits limits = blobLimits();
    // A local reference lets the lambda reach the clock without capturing this.
    const core::Clock &clock = m_clock;
    return [statement, parameters, session, limits, &clock](core::db::Connection &connection,
                                                            const UserAccess &access) {
        session->transaction().requireUsable();
        const RemoteUser user = session->user();
        // This name is not an SQL statement: it queues a mail and has to be taken out before
        // NamedStatements, which throws for names it does not know. The empty table lets the
        // device read the reply like that of a query without rows.
        if (statement == QLatin1StringView(BelowMinimumMailQueue::statement)) {
            BelowMinimumMailQueue::queue(parameters, user, access, connection);
            return QJsonObject{{u"fields"_s, QJsonArray()}, {u"rows"_s, QJsonArray()}};
        }
        // The user comes from the session and not from the parameters, so a device cannot name
        // another one. Build also gets the connection, as it may have to look up rights and
        // machines before the statement itself runs.
        const auto built =
            NamedStatements::build(statement, parameters, user, access, connection, limits, clock);
        QSqlQuery query = connection.exec(built.sql, built.values);
        return rowsOf(query);
    };
}

// Borrows a session for a single read. It is opened through the same store as a login, so it can
// be turned away when the store is full, and no user is ever set on it. The request's parameters
// are not used.
void RemoteDbService::openQuery(const QString &alias, const JsonHttpServer::Request &request,
                                const Responder &responder)
{
    const auto probe =
        m_sessions.open(alias, *m_settings.database(alias), m_settings.lockWaitMs, request.peer);
    if (!probe)
        return answer(responder, failure(tooManySessions), Status::Unavailable);
    const QByteArray token = probe->token();
    probe->post(
        [](core::db::Connection &connection) {
            QSqlQuery query = connection.exec(
                u"SELECT KdoZamkKod, KdoZamkCeleJmeno, KdyZamknuto, DoKdy FROM ZamekG"_s);
            return rowsOf(query);
        },
        this,
        [this, token, responder](const QJsonObject &reply) {
            // Closed by token whatever the reply holds, before the answer goes out; otherwise each
            // look at the lock would leave a session behind.
            m_sessions.close(token);
            answer(responder, reply);
        });
}

// Once admit returns 0, the attempt has to be settled. Success calls succeeded; a full session
// store, a refusal for another reason or a reply without "refused" calls released. A wrong name or
// password calls neither, so that attempt stays counted against the name and the address. A new
// way out of this method needs the same choice.
void RemoteDbService::login(const QString &alias, const JsonHttpServer::Request &request,
                            const Responder &responder)
{
    const QString name = request.body.value(u"name"_s).toString();
    const QHostAddress peer = request.peer;
    // A name or an address that failed too often waits; its password is not looked at.
    if (const qint64 wait = m_throttle.admit(name, peer); wait > 0)
        return answer(responder, failure(LoginThrottle::waitText(wait)), Status::TooManyRequests);
    const auto opened =
        m_sessions.open(alias, *m_settings.database(alias), m_settings.lockWaitMs, peer);
    if (!opened) {
        m_throttle.released(name, peer);
        return answer(responder, failure(tooManySessions), Status::Unavailable);
    }
    RemoteSession *session = opened.get();
    const QByteArray token = session->token();
    const QString password = request.body.value(u"password"_s).toString();
    const QString deviceToken = request.body.value(u"deviceToken"_s).toString();
    // A scanned code must carry the printed login token unless clear
    // passwords on codes are allowed.
    const bool clearCode = request.body.value(u"fromCode"_s).toBool() && !m_settings.clearLoginCodes
        && !core::login::LoginTokens::looksLikeToken(password);
    session->post(
        [this, session, token, alias, name, password, deviceToken,
         clearCode](core::db::Connection &connection) {
            // Decided before RemoteLogin runs, so the answer does not reveal whether the password
            // on the code was right. For example, a code with a plain password is refused here
            // while clearLoginCodes is off, but the same password typed by hand goes on to the
            // check.
            if (clearCode)
                return QJsonObject{{u"refused"_s, u"clearCode"_s}};
            const RemoteLogin::Outcome outcome =
                RemoteLogin(m_tokens).check(connection, name, password, deviceToken);
            if (outcome.result != RemoteLogin::Result::Ok)
                return QJsonObject{{u"refused"_s, RemoteLogin::reasonCode(outcome.result)}};
            // Set on the session before the token is sent, so the first call made with that token
            // already finds its user.
            session->setLoggedIn(outcome.user);
            return QJsonObject{{u"token"_s, QString::fromLatin1(token)},
                               {u"deviceToken"_s, outcome.deviceToken},
                               {u"user"_s, outcome.userFields},
                               {u"database"_s, alias}};
        },
        this,
        [this, token, name, peer, device = request.body.value(u"device"_s).toString(),
         responder](const QJsonObject &reply) {
            // The presence of "token" is what marks a success; a refusal or an error has none and
            // takes the other branch.
            if (reply.contains(u"token"_s)) {
                m_throttle.succeeded(name, peer);
                // The device's own name for itself is cut to 64 characters, as it comes from the
                // request and could be of any length.
                m_sessions.loggedIn(token, device.left(64));
            } else {
                // A refused or failed login leaves no session behind.
                m_sessions.close(token);
                if (reply.value(u"refused"_s).toString()
                    != RemoteLogin::reasonCode(RemoteLogin::Result::WrongNameOrPassword))
                    m_throttle.released(name, peer);
            }
            answer(responder, reply);
        });
}

// Picks the work for the call and posts it behind one common check of the user. An unknown call is
// answered with 404 before anything is posted and leaves the session open. A new branch that
// touches data should begin with requireUsable like its neighbours and copy what it needs from the
// request.
void RemoteDbService::sessionCall(const std::shared_ptr<RemoteSession> &session,
                                  const QString &call, const JsonHttpServer::Request &request,
                                  const Responder &responder)
{
    RemoteSession *s = session.get();
    const QJsonObject &body = request.body;
    CallWork work;
    if (call == u"query") {
        work = queryWork(body, s);
    } else if (call == u"write") {
        work = [body, s](core::db::Connection &connection, const UserAccess &access) {
            s->transaction().requireUsable();
            const auto outcome = RemoteWriter::run(body, connection, access);
            // A report event may ask for its notification once it is committed.
            if (const auto [event, porHlas] = ReportNotifyCall::eventOf(body, outcome.generated);
                !event.isEmpty() && outcome.rows > 0)
                s->transaction().wroteReport(event, porHlas);
            return QJsonObject{{u"rows"_s, outcome.rows},
                               {u"generated"_s, QJsonValue::fromVariant(outcome.generated)}};
        };
    } else if (const QString kind = StockCalls::kindOf(call); !kind.isEmpty()) {
        // A document saved whole: the stock rules run here, in one transaction.
        work = [this, body, kind, s](core::db::Connection &connection, const UserAccess &access) {
            s->transaction().requireUsable();
            const RemoteUser user = s->user();
            return StockDocumentPost(connection, user, m_clock)
                .save(StockDocument::fromJson(kind, body, m_settings.maxDocumentRows), access);
        };
    } else if (call == QLatin1StringView(StockCalls::stockTakingCounts)) {
        // Takes the same row limit as whole documents, but not the session's user or the clock.
        work = [this, body, s](core::db::Connection &connection, const UserAccess &access) {
            s->transaction().requireUsable();
            return StockCountPost::save(body, m_settings.maxDocumentRows, connection, access);
        };
    } else if (call == QLatin1StringView(maintenance::SaveRequest::itemCall)) {
        // A photo or voice note for the maintenance save that follows.
        work = [this, body, bytes = request.bytes, s](core::db::Connection &connection,
                                                      const UserAccess &access) {
            s->transaction().requireUsable();
            return MaintenanceSaveCall::stageItem(
                body, bytes,
                {m_settings.maxPhotoBytes, m_settings.maxVoiceBytes,
                 m_settings.maxMaintenanceBytesPerUserDay},
                s->entryItems(), m_stagedItems, connection, access, s->user(), m_clock);
        };
    } else if (call == QLatin1StringView(maintenance::SaveRequest::repairCall)) {
        // A maintenance entry saved whole, its rules run here in one transaction.
        work = [this, body, s](core::db::Connection &connection, const UserAccess &access) {
            s->transaction().requireUsable();
            return MaintenanceSaveCall::repair(body, m_settings.maxDocumentRows, s->entryItems(),
                                               connection, access, s->user(), m_clock);
        };
    } else if (call == QLatin1StringView(maintenance::SaveRequest::preventionCall)) {
        work = [this, body, s](core::db::Connection &connection, const UserAccess &access) {
            s->transaction().requireUsable();
            return MaintenanceSaveCall::prevention(body, m_settings.maxDocumentRows,
                                                   s->entryItems(), connection, access, s->user(),
                                                   m_clock);
        };
    } else if (call == QLatin1StringView(maintenance::SaveRequest::multiDayCall)) {
        work = [this, body, s](core::db::Connection &connection, const UserAccess &access) {
            s->transaction().requireUsable();
            return MaintenanceSaveCall::multiDay(body, m_settings.maxDocumentRows, s->entryItems(),
                                                 connection, access, s->user(), m_clock);
        };
    } else if (call == QLatin1StringView(maintenance::ReportItems::call)) {
        // A photo or the voice note of the report the session's transaction writes.
        work = [this, body, bytes = request.bytes, limits = blobLimits(),
                s](core::db::Connection &connection, const UserAccess &access) {
            s->transaction().requireUsable();
            return ReportItemCall::run(body, bytes, limits, connection, access, s->user(), m_clock);
        };
    } else if (call == QLatin1StringView(ReportNotifyCall::call)) {
        // Run as the session's user, after the device's commit.
        work = [this, body, s](core::db::Connection &connection, const UserAccess &access) {
            s->transaction().requireUsable();
            return ReportNotifyCall::run(body, connection, access, s->transaction(), m_clock);
        };
    } else if (call == QLatin1StringView(ReportNotifyCall::testCall)) {
        work = [this, s](core::db::Connection &connection, const UserAccess &) {
            s->transaction().requireUsable();
            return ReportNotifyCall::testFilters(connection, s->user(), m_clock);
        };
    } else if (call == u"begin") {
        // Begin, commit and rollback do not ask requireUsable first, so that test cannot keep a
        // device from rolling back or starting afresh. The transaction stays on the session
        // between requests, and success is an empty object.
        work = [s](core::db::Connection &connection, const UserAccess &) {
            s->transaction().begin(connection);
            return QJsonObject{};
        };
    } else if (call == u"commit") {
        work = [s](core::db::Connection &connection, const UserAccess &) {
            s->transaction().commit(connection);
            return QJsonObject{};
        };
    } else if (call == u"rollback") {
        work = [s](core::db::Connection &connection, const UserAccess &) {
            s->transaction().rollback(connection);
            return QJsonObject{};
        };
    } else {
        return answer(responder, failure(u"Unknown call %1"_s.arg(call)), Status::NotFound);
    }
    // Each call first asks whether its user may still log in; one who may not
    // ends his session and gets the login screen's text.
    const int userCheckMs = m_settings.userCheckMs;
    s->post(
        [this, s, userCheckMs, work = std::move(work)](core::db::Connection &connection) {
            // Asked inside the posted work because it needs the session's connection; userCheckMs
            // is passed so that the session can decide how long an earlier check holds.
            const UserAccess &access = s->access(connection, m_clock, userCheckMs);
            // If a user is barred while his device is logged in, his next commit arrives here,
            // gets the refusal and does not reach the transaction.
            if (access.standing() != RemoteLogin::Result::Ok)
                return QJsonObject{{u"error"_s, RemoteLogin::refusalText(access.standing())},
                                   {u"refused"_s, RemoteLogin::reasonCode(access.standing())}};
            return work(connection, access);
        },
        this,
        [this, token = s->token(), responder](const QJsonObject &reply) {
            // "refused" is a reserved field: any work whose reply contains it would end the
            // session with 401, so a call must report its own errors under another name. Unlike
            // the 401 from handle, this one carries no "session": "unknown", so the device is not
            // invited to log in again with its device token.
            if (reply.contains(u"refused"_s)) {
                m_sessions.close(token);
                return answer(responder, reply, Status::Unauthorized);
            }
            answer(responder, reply);
        });
}

} // namespace handheld::remote
