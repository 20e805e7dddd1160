/*
 * Builds order mails from the order, the purchasing parameters and the installation's variant,
 * then delivers them. For SMTP, smtpMail or noticeMail fills an Outgoing, addVariant adjusts it,
 * and send either writes it to the Mail table or transfers it at once. For the other channels
 * letter gathers the same kind of parts as plain text, and mailtoLink can turn them into a link.
 * Settings are read from the database when they are needed, so a change applies to the next mail.
 * Marking an order as sent is a separate step that send does not take.
 */
#include "purchasing/orders/OrderMail.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/DatasetError.h"
#include "core/data/WriteFields.h"
#include "core/db/Connection.h"
#include "core/services/SmtpSender.h"
#include "core/text/StoredText.h"
#include "shell/TextServices.h"
#include "shell/jobs/MailSettings.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

namespace {

struct Parameters
{
    QStringList further; // ObjParam.Mail1, Mail2
    QString text;        // ObjParam.MailText
};

// Reads the first row of the parameters; without one both the address list and the text stay
// empty.
Parameters parametersOf(const core::db::Connection &connection)
{
    Parameters p;
    QSqlQuery query = connection.exec(u"SELECT Mail1, Mail2, MailText FROM ObjParam"_s);
    if (query.next()) {
        // Blank addresses are dropped here, so callers can append the list to the recipients
        // without checking it.
        for (int column : {0, 1})
            if (const QString address = query.value(column).toString().trimmed();
                !address.isEmpty())
                p.further.append(address);
        p.text = query.value(2).toString();
    }
    return p;
}

} // namespace

OrderMail::OrderMail(core::db::Connection &connection, const core::Clock &clock,
                     core::Prompt &prompt, core::services::SmtpSender &sender, QString caFile)
    : m_connection(connection)
    , m_clock(clock)
    , m_prompt(prompt)
    , m_sender(sender)
    , m_caFile(std::move(caFile))
{
}

OrderMail::Channel OrderMail::channel() const
{
    // Any value other than the two named ones, a missing one included, ends at the mail program.
    switch (m_connection.scalar(u"SELECT SMTPtype FROM Eparam"_s).toInt()) {
    case shell::jobs::MailSettings::smtpServer: return Channel::Smtp;
    case 1: return Channel::Mapi;
    default: return Channel::MailProgram;
    }
}

QString OrderMail::subjectOf(const core::data::Dataset &order) const
{
    return tr("Objednávka č. ") + order[u"PCisObj"_s].asString();
}

QString OrderMail::ownAddress(int user) const
{
    return m_connection.scalar(u"SELECT Mail FROM UisParam WHERE KodUIS = ?"_s, {user})
        .toString()
        .trimmed();
}

OrderMail::Outgoing OrderMail::smtpMail(const core::data::Dataset &order, int user) const
{
    const Parameters parameters = parametersOf(m_connection);
    Outgoing mail{.recipients =
                      shell::jobs::mailRecipients(order[u"Mail"_s].asString()) + parameters.further,
                  .subject = subjectOf(order),
                  .body = parameters.text};
    addVariant(mail, order, user);
    // The subject is replaced after addVariant and marked as written, so send leaves its
    // diacritics even when the settings strip them from the body.
    if (m_variant.larmet) {
        mail.subject =
            OrderMailVariant::larmetSubject(m_variant.lastLayout, order[u"PCisObj"_s].asString());
        mail.subjectAsWritten = true;
    }
    return mail;
}

OrderMail::Outgoing OrderMail::noticeMail(const core::data::Dataset &order, int user,
                                          const QStringList &approvers, const QString &text) const
{
    // The approvers' addresses may be lists themselves.
    Outgoing mail{.recipients = shell::jobs::mailRecipients(approvers.join(u';')),
                  .subject = text,
                  .body = text};
    addVariant(mail, order, user);
    return mail;
}

// Shared by the order mail and the approval notice. It expects the body to be filled already,
// because it appends to it, and it leaves the subject to the caller.
void OrderMail::addVariant(Outgoing &mail, const core::data::Dataset &order, int user) const
{
    // The mailbox's blind copy does not depend on the larmet switch below.
    if (!m_variant.orderMailbox.isEmpty())
        mail.blindCopies = shell::jobs::mailRecipients(m_variant.orderMailbox);
    if (!m_variant.larmet)
        return;
    // A user without an address of their own writes as the settings' sender.
    mail.from = ownAddress(user);
    // The parts are joined from a list so that an empty parameter text does not leave a blank line
    // at the top of the mail.
    QStringList body;
    if (!mail.body.isEmpty())
        body << mail.body;
    body << core::text::plainTextOf(order[u"TxtPred"_s].asString());
    mail.body = body.join(u"\r\n"_s);
    mail.signature = m_variant.signature(order);
}

bool OrderMail::sendBySmtp(const core::data::Dataset &order, int user, const QString &attachment,
                           const QStringList &files)
{
    Outgoing mail = smtpMail(order, user);
    mail.attachment = attachment;
    mail.files = files;
    return send(mail);
}

bool OrderMail::queued() const
{
    return m_connection.scalar(u"SELECT SMTPfrom1PC FROM Eparam"_s).toBool();
}

QStringList OrderMail::documentFiles(qint64 number, FilesOf of) const
{
    QStringList files;
    // Ordering by path gives the attachments the same sequence each time for the same rows.
    QSqlQuery documents = m_connection.exec(
        of == FilesOf::Order
            ? u"SELECT FileName, FilePath FROM DokumentyObj WHERE CisObj = ? ORDER BY FilePath"_s
            : u"SELECT FileName, FilePath FROM DokumentyPopt WHERE CisPopt = ? ORDER BY FilePath"_s,
        {number});
    while (documents.next()) {
        const QString path = documents.value(1).toString().trimmed();
        // The marker is compared trimmed and in any case, so "Web " is taken for a link too.
        if (!path.isEmpty()
            && documents.value(0).toString().trimmed().compare(u"web"_s, Qt::CaseInsensitive) != 0)
            files.append(path);
    }
    return files;
}

QStringList OrderMail::askForDocumentFiles(qint64 number, FilesOf of) const
{
    const QStringList files = documentFiles(number, of);
    const QString question = of == FilesOf::Order
        ? u"Chcete k mailu přiložit i připojené soubory objednávky?\n\rCelkem souborů: "_s
        : u"Chcete k mailu přiložit i připojené soubory poptávky?\n\rCelkem souborů: "_s;
    // With no files the question is not asked at all, since the first test already decides.
    if (files.isEmpty() || !m_prompt.confirm(question + QString::number(files.size())))
        return {};
    return files;
}

QStringList OrderMail::furtherAddresses() const
{
    return parametersOf(m_connection).further;
}

bool OrderMail::send(const Outgoing &mail)
{
    // The settings are read anew for each mail; without them nothing is queued or sent and the
    // answer is false.
    const std::optional<shell::jobs::MailSettings> settings =
        shell::jobs::MailSettings::read(m_connection, m_caFile);
    if (!settings)
        return false;
    const auto plain = [&settings](const QString &text) {
        return settings->withoutDiacritics ? shell::BezDiakritiky(text) : text;
    };
    core::services::SmtpMessage message;
    // Name and address go together: a mail with its own sender goes without a name, so that the
    // settings' name is not shown beside another address.
    message.from = mail.from.isEmpty() ? settings->from : mail.from;
    message.fromName = mail.from.isEmpty() ? settings->fromName : QString();
    message.recipients = mail.recipients;
    message.subject = mail.subjectAsWritten ? mail.subject : plain(mail.subject);
    message.body = plain(mail.body);
    // The signature is added after the body was converted, so it keeps its diacritics.
    if (!mail.signature.isEmpty())
        message.body += u"\r\n"_s + mail.signature;
    // A file that cannot be read stops the mail before anything goes out.
    const auto attach = [&message](const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw core::data::DatasetError(path + u": "_s + file.errorString());
        message.attachments.push_back({QFileInfo(path).fileName(), file.readAll()});
    };
    // Attached before the branch below because both the queue and the direct transfer carry this
    // file.
    if (!mail.attachment.isEmpty())
        attach(mail.attachment);
    // The queue row has one attachment name and one content column, hence only the first
    // attachment is stored, and both columns are null without one. Send starts as false, and the
    // further files are not even opened on this path.
    if (settings->queueOnly) {
        const bool attached = !message.attachments.isEmpty();
        m_connection.exec(
            u"INSERT INTO Mail (DateTime, Sender, Recipients, Subject, Body, Attachment, File, "
            u"Send) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {m_clock.now(), settings->from, message.recipients.join(u", "_s), message.subject,
             message.body, attached ? QVariant(message.attachments.front().name) : QVariant(),
             attached ? QVariant(message.attachments.front().data) : QVariant(), false});
        return true;
    }
    for (const QString &path : mail.files)
        attach(path);
    message.blindCopies = mail.blindCopies;
    // Only the transfer lies inside the try: a refusal becomes a warning and false, whereas an
    // unreadable file has thrown before this point and reaches the caller.
    try {
        m_sender.send(settings->smtp, message);
    } catch (const std::runtime_error &error) {
        m_prompt.warning(u"Sending mail error: "_s + QString::fromUtf8(error.what()));
        return false;
    }
    m_prompt.message(tr("Mail úspěšně odeslán na tyto adresy:") + u"\n\r"_s
                     + message.recipients.join(u", "_s));
    return true;
}

QString OrderMail::channelAddress(const QString &address, Channel channel) const
{
    // MAPIprefix is queried for the Mapi channel alone; for the others the address passes
    // unchanged.
    const bool prefixed = channel == Channel::Mapi
        && m_connection.scalar(u"SELECT MAPIprefix FROM Eparam"_s).toBool();
    return prefixed ? u"SMTP:"_s + address : address;
}

OrderMail::Letter OrderMail::letter(const core::data::Dataset &order, int user,
                                    Channel channel) const
{
    Letter letter;
    letter.subject = subjectOf(order);
    // The body may repeat the subject, so the subject has to be set first.
    letter.body = bodyFor(letter.subject, user);
    letter.recipients.append(channelAddress(order[u"Mail"_s].asString().trimmed(), channel));
    letter.blindCopy = m_variant.orderMailbox;
    return letter;
}

QString OrderMail::bodyFor(const QString &subject, int user) const
{
    QString body = parametersOf(m_connection).text;
    // A user without a settings row gets the parameter text alone, as a missing value reads as
    // false.
    if (m_connection.scalar(u"SELECT JeCisObjDoTextuMailu FROM UisParam WHERE KodUIS = ?"_s, {user})
            .toBool())
        body += u"\r\n"_s + subject;
    return body;
}

QUrl OrderMail::mailtoLink(const Letter &letter)
{
    // The blind copy brings its own trailing "&", so the link is well formed with or without it:
    // "?bcc=...&subject=..." or "?subject=...".
    const QByteArray blindCopy = letter.blindCopy.isEmpty()
        ? QByteArray()
        : "bcc=" + QUrl::toPercentEncoding(letter.blindCopy, "@;") + "&";
    // The parts are encoded one by one before joining, so a subject "A&B" travels as "A%26B".
    // fromEncoded then takes the link as already encoded and does not escape the percent signs
    // again. "@" and ";" stay readable in the addresses.
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(letter.recipients.join(u';'), "@;")
                                 + "?" + blindCopy
                                 + "subject=" + QUrl::toPercentEncoding(letter.subject)
                                 + "&body=" + QUrl::toPercentEncoding(letter.body),
                             QUrl::StrictMode);
}

void OrderMail::markSent(core::data::Dataset &order, const QString &who, QDate today)
{
    // Mailing an order again keeps the date and the name of its first sending.
    if (order[u"JeOdeslano"_s].asBool())
        return;
    // The three fields are written in one call; the date is stored as midnight of the day.
    core::data::writeFields(order,
                            {{u"JeOdeslano"_s, true},
                             {u"DatOdesl"_s, QDateTime(today, QTime(0, 0))},
                             {u"KdoOdesl"_s, who}});
}

} // namespace purchasing::orders
