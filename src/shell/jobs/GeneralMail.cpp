#include "shell/jobs/GeneralMail.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "shell/TextServices.h"
#include "shell/jobs/MailSettings.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace shell::jobs {

GeneralMail::GeneralMail(core::db::Connection &connection, const core::Clock &clock,
                         core::services::SmtpSender &sender, QString caFile)
    : m_connection(connection)
    , m_clock(clock)
    , m_sender(sender)
    , m_caFile(std::move(caFile))
{
}

bool GeneralMail::ZaslatMailSMTPobecny(const QString &vMails, const QString &vSubject,
                                       const QString &vBody)
{
    const std::optional<MailSettings> settings = MailSettings::read(m_connection, m_caFile);
    if (!settings || settings->type != MailSettings::smtpServer)
        return false;
    const QString subject = settings->withoutDiacritics ? BezDiakritiky(vSubject) : vSubject;
    QString recipients = vMails;
    recipients.replace(u',', u';');
    if (settings->queueOnly) {
        m_connection.exec(
            u"INSERT INTO Mail (DateTime, Sender, Recipients, Subject, Body, Send) VALUES (?, ?, ?, ?, ?, ?)"_s,
            {m_clock.now(), settings->from, recipients, subject, vBody, false});
        return true;
    }
    core::services::SmtpMessage message;
    message.from = settings->from;
    message.fromName = settings->fromName;
    message.recipients = mailRecipients(recipients);
    message.subject = subject;
    message.body = vBody;
    try {
        m_sender.send(settings->smtp, message);
        return true;
    } catch (const std::runtime_error &) {
        return false;
    }
}

} // namespace shell::jobs
