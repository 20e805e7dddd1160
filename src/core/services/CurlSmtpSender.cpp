#include "core/services/CurlSmtpSender.h"

#include "core/services/AttachmentName.h"

#include <QByteArrayList>
#include <QDateTime>
#include <QMimeDatabase>
#include <QUrl>
#include <QUuid>

#include "core/services/CurlHandles.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace core::services {

namespace {

constexpr long connectTimeoutSeconds = 20;
constexpr long transferTimeoutSeconds = 120;
constexpr int implicitTlsPort = 465;

struct MimeDeleter
{
    void operator()(curl_mime *mime) const { libcurl::curl_mime_free(mime); }
};
void check(CURLcode code)
{
    checkCurl(code, "SMTP");
}

// Header values stay one line, so nothing can add headers of its own.
QByteArray headerText(const QString &text)
{
    QString line = text;
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    return line.toUtf8();
}

bool isAscii(const QByteArray &text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Non-ASCII header text as an RFC 2047 encoded word.
QByteArray encodedWord(const QString &text)
{
    const QByteArray utf8 = headerText(text);
    return isAscii(utf8) ? utf8 : "=?UTF-8?B?" + utf8.toBase64() + "?=";
}

// A Subject's text within the line length of RFC 5322: non-ASCII as encoded
// words of at most 75 characters each (RFC 2047, never splitting a letter),
// a long ASCII text folded at its blanks; the folds are CRLF and a blank.
QByteArray foldedSubject(const QString &text)
{
    // 52 base64 characters, 64 with the frame: the first line holds
    // "Subject: " beside it within 78.
    constexpr qsizetype chunkBytes = 39;
    constexpr qsizetype lineLength = 78;
    const QByteArray utf8 = headerText(text);
    if (isAscii(utf8)) {
        QByteArray folded;
        qsizetype column = int(sizeof("Subject: ")) - 1;
        for (const QByteArray &word : utf8.split(' ')) {
            if (!folded.isEmpty() && column + 1 + word.size() > lineLength) {
                folded += "\r\n ";
                column = 1;
            } else if (!folded.isEmpty()) {
                folded += ' ';
                ++column;
            }
            folded += word;
            column += word.size();
        }
        return folded;
    }
    QByteArrayList words;
    for (qsizetype start = 0; start < utf8.size();) {
        qsizetype end = std::min(start + chunkBytes, utf8.size());
        // Back to the first byte of a letter (continuation bytes are 10xxxxxx).
        while (end < utf8.size() && end > start && (uchar(utf8.at(end)) & 0xC0) == 0x80)
            --end;
        words << "=?UTF-8?B?" + utf8.mid(start, end - start).toBase64() + "?=";
        start = end;
    }
    return words.join("\r\n ");
}

// The identification of a message, unique and under the sender's domain.
QByteArray messageId(const QString &from)
{
    const QString domain = from.section(u'@', 1).trimmed();
    return '<' + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@'
        + (domain.isEmpty() ? QByteArray("velmaris.invalid") : headerText(domain)) + '>';
}

// The disposition of an attachment with a name beyond ASCII: the name encoded
// for every reader, RFC 2231 for those that read it and an encoded word for
// older ones.
QByteArray attachmentDisposition(const QString &name)
{
    return "Content-Disposition: attachment; filename=\"" + encodedWord(name)
        + "\"; filename*=UTF-8''" + QUrl::toPercentEncoding(name);
}

// A display name as one word of the header (RFC 5322): non-ASCII as an encoded
// word, otherwise a quoted string, so commas, quotes and angle brackets in it
// stay part of the name and never make a further address.
QByteArray displayName(const QString &name)
{
    QByteArray text = headerText(name);
    if (!isAscii(text))
        return encodedWord(name);
    text.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + text + '"';
}

QByteArray address(const QString &mail)
{
    return '<' + headerText(mail.trimmed()) + '>';
}

} // namespace

void CurlSmtpSender::send(const SmtpSettings &settings, const SmtpMessage &message)
{
    if (message.recipients.isEmpty())
        throw std::runtime_error("SMTP: no recipient");
    const bool implicitTls = settings.port == implicitTlsPort;
    QUrl url;
    url.setScheme(implicitTls ? QStringLiteral("smtps") : QStringLiteral("smtp"));
    url.setHost(settings.host);
    url.setPort(settings.port);
    if (settings.password.isEmpty())
        url.setUserName(settings.user);
    if (!url.isValid() || url.host().isEmpty())
        throw std::runtime_error("SMTP: invalid server address");

    const CurlEasy curl(libcurl::curl_easy_init());
    if (!curl)
        throw std::runtime_error("SMTP: cannot start the transfer");
    CURL *c = curl.get();
    const QByteArray urlText = url.toEncoded();
    const QByteArray user = settings.user.toUtf8();
    const QByteArray password = settings.password.toUtf8();
    const QByteArray caFile = settings.caFile.toUtf8();
    const QByteArray from = address(message.from);
    const QByteArray fromHeader = message.fromName.trimmed().isEmpty()
        ? from
        : displayName(message.fromName.trimmed()) + ' ' + from;

    check(libcurl::curl_easy_setopt(c, CURLOPT_URL, urlText.constData()));
    check(libcurl::curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps"));
    check(libcurl::curl_easy_setopt(c, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2));
    check(libcurl::curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L));
    check(libcurl::curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L));
    if (!caFile.isEmpty())
        check(libcurl::curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData()));
    // A login never travels in clear text: with one, a server that does not
    // offer STARTTLS gets no mail. Without one nothing secret is sent, so a
    // plant's internal relay without TLS takes the mail; a server that offers
    // STARTTLS still gets it over TLS.
    const bool login = !user.isEmpty() || !password.isEmpty();
    check(libcurl::curl_easy_setopt(c, CURLOPT_USE_SSL, login ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    if (!user.isEmpty()) {
        // Without a stored password libcurl takes it from the user's ~/.netrc;
        // it looks there only for a user named in the address.
        check(libcurl::curl_easy_setopt(c, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_OPTIONAL)));
        if (!password.isEmpty()) {
            check(libcurl::curl_easy_setopt(c, CURLOPT_USERNAME, user.constData()));
            check(libcurl::curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData()));
        }
    }
    check(libcurl::curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds));
    check(libcurl::curl_easy_setopt(c, CURLOPT_TIMEOUT, transferTimeoutSeconds));
    if (settings.readTimeoutMs > 0) {
        // The server silent that long ends the transfer.
        check(libcurl::curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L));
        check(libcurl::curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME,
                                        std::max(1L, long((settings.readTimeoutMs + 999) / 1000))));
    }
    check(libcurl::curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L));
    check(libcurl::curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData()));

    std::vector<QByteArray> texts; // keeps the list's strings alive
    CurlList recipients;
    for (const QString &recipient : message.recipients + message.blindCopies) {
        texts.push_back(address(recipient));
        recipients.reset(
            libcurl::curl_slist_append(recipients.release(), texts.back().constData()));
    }
    check(libcurl::curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get()));

    QByteArray to;
    for (const QString &recipient : message.recipients)
        to += (to.isEmpty() ? "" : ", ") + address(recipient);
    CurlList headers;
    const QByteArray date = QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1();
    for (const QByteArray &header : QByteArrayList{
             "Date: " + date, "Message-ID: " + messageId(message.from), "From: " + fromHeader,
             "To: " + to, "Subject: " + foldedSubject(message.subject)}) {
        texts.push_back(header);
        headers.reset(libcurl::curl_slist_append(headers.release(), texts.back().constData()));
    }
    if (!message.sender.trimmed().isEmpty()) {
        texts.push_back("Sender: " + address(message.sender));
        headers.reset(libcurl::curl_slist_append(headers.release(), texts.back().constData()));
    }
    check(libcurl::curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get()));

    const std::unique_ptr<curl_mime, MimeDeleter> mime(libcurl::curl_mime_init(c));
    const QByteArray body = message.body.toUtf8();
    curl_mimepart *text = libcurl::curl_mime_addpart(mime.get());
    check(libcurl::curl_mime_data(text, body.constData(), static_cast<size_t>(body.size())));
    check(libcurl::curl_mime_type(text, "text/plain; charset=UTF-8"));
    for (const SmtpAttachment &attachment : message.attachments) {
        // Whatever the caller passed, the recipient sees a base name, never a path.
        const QByteArray name = headerText(attachmentName(attachment.name));
        if (name.isEmpty())
            throw std::runtime_error("SMTP: an attachment without a name");
        curl_mimepart *part = libcurl::curl_mime_addpart(mime.get());
        check(libcurl::curl_mime_data(part, attachment.data.constData(),
                                      static_cast<size_t>(attachment.data.size())));
        if (isAscii(name)) {
            check(libcurl::curl_mime_filename(part, name.constData()));
        } else {
            const QString shown = QString::fromUtf8(name);
            const QByteArray type = QMimeDatabase()
                                        .mimeTypeForFile(shown, QMimeDatabase::MatchExtension)
                                        .name()
                                        .toLatin1();
            check(libcurl::curl_mime_type(part, type.constData()));
            CurlList partHeaders(
                libcurl::curl_slist_append(nullptr, attachmentDisposition(shown).constData()));
            // The part owns the list from here on.
            check(libcurl::curl_mime_headers(part, partHeaders.release(), 1));
        }
        check(libcurl::curl_mime_encoder(part, "base64"));
    }
    check(libcurl::curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get()));
    check(libcurl::curl_easy_perform(c));
}

} // namespace core::services
