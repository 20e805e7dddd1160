/*
 * Tells people by mail which lines of an issue fell under their limit, after the document itself
 * has been committed. Control enters through afterFix, which loads the addresses, lets recipients
 * pick one source among them and passes a non-empty result to MailPodlimit. That either stores a
 * row in the Mail table or sends at once over SMTP, as the mail settings decide. Failures travel
 * as exceptions up to afterFix, which turns them into a warning.
 */
#include "stock/UnderLimitMail.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/services/SmtpSender.h"
#include "shell/TextServices.h"
#include "shell/jobs/MailSettings.h"

#include <QSqlQuery>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace stock {

UnderLimitMail::UnderLimitMail(core::db::Connection &connection, const core::Clock &clock,
                               core::Prompt &prompt, core::services::SmtpSender &sender,
                               QString caFile)
    : m_connection(connection)
    , m_clock(clock)
    , m_prompt(prompt)
    , m_sender(sender)
    , m_caFile(std::move(caFile))
{
}

UnderLimitMail::Addresses UnderLimitMail::addressesFor(const core::db::Connection &connection,
                                                       const QString &store)
{
    Addresses addresses;
    addresses.storeMail =
        connection.scalar(u"SELECT Mail FROM CisSklad WHERE Cislo = ?"_s, {store}).toString();
    QSqlQuery param = connection.exec(u"SELECT PodlimitMail, PodlimitMails FROM Param"_s);
    // Without a Param row podlimitMail stays 0, which recipients takes as nobody to mail unless
    // the store has its own address.
    if (param.next()) {
        addresses.podlimitMail = param.value(0).toInt();
        addresses.podlimitMails = param.value(1).toString();
    }
    return addresses;
}

void UnderLimitMail::afterFix(qint64 number, const QString &store, const QString &userMail,
                              const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    // Reading the settings stands inside the try as well, because the document is already fixed
    // and a failed query here must not look like a failed fix.
    try {
        const Addresses addresses = addressesFor(m_connection, store);
        const QString to = recipients(addresses.storeMail, addresses.podlimitMail, userMail,
                                      addresses.podlimitMails);
        if (!to.isEmpty())
            MailPodlimit(to, number, lines);
    } catch (const std::exception &error) {
        m_prompt.warning(
            tr("Doklad %1 je zafixován; %2 se nezdařil: %3")
                .arg(QString::number(number), tr("mail"), QString::fromUtf8(error.what())));
    }
}

QString UnderLimitMail::recipients(const QString &storeMail, int podlimitMail,
                                   const QString &userMail, const QString &podlimitMails) const
{
    // The store's address wins even when podlimitMail is 0; one made only of blanks counts as
    // missing.
    if (!storeMail.trimmed().isEmpty())
        return storeMail.trimmed();
    if (podlimitMail <= 0)
        return {};
    // 1 picks the user's address and every higher value the list, so 3 acts like 2.
    const QString named = podlimitMail == 1 ? userMail.trimmed() : podlimitMails.trimmed();
    if (named.isEmpty())
        m_prompt.message(tr("Mail není zadán!", "IDS_16"));
    return named;
}

void UnderLimitMail::MailPodlimit(const QString &recipients, qint64 number,
                                  const QStringList &lines)
{
    const auto settings = shell::jobs::MailSettings::read(m_connection, m_caFile);
    if (!settings || settings->type != shell::jobs::MailSettings::smtpServer)
        return;
    QString list = recipients;
    // Commas become semicolons before the list is used, so the queued row and the SMTP message
    // start from the same text.
    list.replace(u',', u';');
    QString subject = tr("Podlimitní množství výdejka č.", "IDS_18") + QString::number(number);
    if (settings->withoutDiacritics)
        subject = shell::BezDiakritiky(subject);
    const QString body = lines.join(u"\r\n"_s);
    // A queued mail is stored with Send false and returns here, before the message that reports a
    // successful sending.
    if (settings->queueOnly) {
        m_connection.exec(u"INSERT INTO Mail (DateTime, Sender, Recipients, Subject, Body, Send) "
                          "VALUES (?, ?, ?, ?, ?, ?)"_s,
                          {m_clock.now(), settings->from, list, subject, body, false});
        return;
    }
    core::services::SmtpMessage message;
    message.from = settings->from;
    message.fromName = settings->fromName;
    message.recipients = shell::jobs::mailRecipients(list);
    message.subject = subject;
    message.body = body;
    // The prefix added here ends up in the %3 of afterFix's warning.
    try {
        m_sender.send(settings->smtp, message);
    } catch (const std::runtime_error &error) {
        throw std::runtime_error(std::string("Sending mail error: ") + error.what());
    }
    m_prompt.message(tr("Mail úspěšně odeslán na tyto adresy:", "IDS_26") + u"\n\r"_s
                     + message.recipients.join(u';'));
}

} // namespace stock
