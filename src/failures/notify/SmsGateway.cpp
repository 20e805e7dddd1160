/*
 * Sends a report's text to an SMS gateway over HTTPS and records the outcome for each number.
 * ZaslatSMS takes the recipients of an event from the walk and calls OdeslatSMSbrana per number,
 * which builds the text, the login proof and the form body and posts them. An empty string
 * returned from there means success, and the journal lines and closing messages rest on that
 * convention.
 */
#include "failures/notify/SmsGateway.h"

#include "failures/notify/ChannelSettings.h"
#include "failures/notify/NotifyPlatform.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/db/Connection.h"
#include "core/services/HttpClient.h"
#include "core/text/CodePage1250.h"
#include "failures/notify/RecipientWalk.h"
#include "failures/notify/ReportJournal.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace failures::notify {

namespace {

const QString lfcr = u"\n\r"_s;

QByteArray md5Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

} // namespace

SmsGateway::SmsGateway(ChannelScope scope, RecipientWalk &walk)
    : m_scope(scope)
    , m_walk(walk)
{
}

// The inner digest enters the outer one as its 32 hex characters, not as 16 raw bytes; the raw
// form would give another value. Password and login are taken as UTF-8 here, although the form
// fields travel in code page 1250.
QString SmsGateway::auth(const QString &login, const QString &password)
{
    return QString::fromLatin1(md5Hex(md5Hex(password.toUtf8()) + login.toUtf8() + "send"));
}

QByteArray SmsGateway::requestBody(const QString &text, const QString &mobil, const QString &login,
                                   const QString &authValue)
{
    // Form encoding of the single-byte text: every byte but the unreserved
    // ones as %XX, so "&" and "=" stay inside their value.
    const auto value = [](const QString &field) {
        // Converting to bytes first decides the escapes: "á" becomes %E1, where UTF-8 would give
        // %C3%A1. A "+" before a number becomes %2B, because form decoding reads a bare plus as a
        // space.
        return core::text::encodeCp1250(field).toPercentEncoding();
    };
    return "msg=" + value(text) + "&msisdn=" + value(mobil) + "&act=send&login=" + value(login)
        + "&auth=" + value(authValue);
}

// Reads the current row of the report dataset. The brackets run across the pieces: the one opened
// after EvidCislo is closed by the text that follows Popis, so pieces have to be moved together.
QString SmsGateway::messageText() const
{
    const core::data::Dataset &r = m_scope.report;
    return tr("Nove hlaseni QVX c.", "IDS_143") + r[u"PorHlas"_s].asString() + u" - "_s
        + r[u"EvidCislo"_s].asString() + u" ("_s + r[u"Popis"_s].asString()
        + tr(") (Typ hlaseni:", "IDS_144") + r[u"TypHlas"_s].asString() + u") (Umisteni:"_s
        + r[u"Umisteni"_s].asString() + u") (Zapsal:"_s + r[u"Kdo"_s].asString() + u")"_s;
}

QString SmsGateway::OdeslatSMSbrana(const QString &mobil)
{
    QSqlQuery param = m_scope.context.connection.exec(
        u"SELECT SMSlogin, SMSpassword, UseProxy, ProxyServer, ProxyPort, ProxyUsername, "
        u"ProxyPassword, ProxyBasicAuthentication FROM Param"_s);
    const bool found = param.next();
    const QString login = found ? param.value(0).toString() : QString();
    core::services::HttpRequest request;
    request.url = m_scope.settings.smsGatewayUrl;
    request.caFile = m_scope.settings.caFile;
    request.contentType = "application/x-www-form-urlencoded";
    request.body = requestBody(messageText(), mobil, login,
                               auth(login, found ? param.value(1).toString() : QString()));
    // The proxy fields stay at their defaults unless UseProxy is set. User and password are filled
    // together, and not at all when the user name is blank.
    if (found && param.value(2).toBool()) {
        request.proxy.host = param.value(3).toString().trimmed();
        request.proxy.port = param.value(4).toInt();
        if (!param.value(5).toString().trimmed().isEmpty()) {
            request.proxy.user = param.value(5).toString();
            request.proxy.password = param.value(6).toString();
        }
        request.proxy.basicAuthentication = param.value(7).toBool();
    }
    QString response;
    try {
        // Thrown inside the try so that a missing or non-HTTPS address ends like a failed
        // connection: a warning, then an error text for the caller. Nothing is posted in that
        // case.
        if (request.url.isEmpty() || !request.url.startsWith(u"https://"_s, Qt::CaseInsensitive))
            throw std::runtime_error("no HTTPS address of the SMS gateway is set");
        const core::services::HttpResponse answer = m_scope.platform.http.send(request);
        response = QString::fromUtf8(answer.body);
        // Sent only when the gateway answered OK and says so.
        if (answer.status == 200 && response.contains(u"200"_s))
            return {};
        // A refusal without a body still needs a text, since an empty one would count as success.
        // Status 503 with no body gives "HTTP error 503"; a refusal with a body returns that body.
        if (response.isEmpty())
            response = u"HTTP error %1"_s.arg(answer.status);
    } catch (const std::exception &error) {
        m_scope.context.prompt.message(u"HTTP error: "_s + QString::fromUtf8(error.what())
                                           + u"\r\n"_s,
                                       core::Prompt::Icon::Warning);
        // Drops whatever was read before the exception, so the return below falls back to the
        // general error text.
        response.clear();
    }
    return response.isEmpty() ? u"HTTP error!"_s : response;
}

// One failed number does not stop the rest: each attempt gets its journal line, and the numbers
// gather in two lists such as "601;602;" for the summaries after the loop.
void SmsGateway::ZaslatSMS(const QString &event)
{
    QString sent;
    QString failed;
    for (const NotificationRecipient &recipient : m_walk.run(event)) {
        const QString mobil = recipient.Mobil;
        // A recipient without a number enters neither list, so an event whose recipients all lack
        // numbers ends in the "nothing sent" branch below.
        if (mobil.trimmed().isEmpty())
            continue;
        const QString error = OdeslatSMSbrana(mobil);
        if (error.isEmpty()) {
            ReportJournal(m_scope.report).append(lfcr + tr("Poslána SMS na : ", "IDS_160") + mobil);
            sent += mobil + u';';
        } else {
            const QString text = tr("Nepodařilo se odeslat SMS na : ", "IDS_158");
            ReportJournal(m_scope.report).append(lfcr + text + mobil);
            m_scope.context.prompt.message(text + mobil + lfcr + error,
                                           core::Prompt::Icon::Warning);
            failed += mobil + u';';
        }
    }
    if (!sent.isEmpty())
        m_scope.context.prompt.message(tr("SMS úspěšně odeslána na : ", "IDS_161") + sent);
    if (!failed.isEmpty())
        m_scope.context.prompt.message(tr("Nepodařilo se odeslat SMS na : ", "IDS_158") + failed,
                                       core::Prompt::Icon::Warning);
    // Reached when no send was attempted. The second message tells the case where no filter
    // selects anything from the case where recipients had no number.
    if (sent.isEmpty() && failed.isEmpty()) {
        m_scope.context.prompt.message(tr("Nulová zpráva na SMS!!!", "IDS_163"));
        if (!m_walk.anyFilterSelects())
            m_scope.context.prompt.message(tr("Všechny filtry nulové!!!", "IDS_95"));
    }
}

} // namespace failures::notify
