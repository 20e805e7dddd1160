#pragma once

#include <QString>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}
namespace core::services {
class SmtpSender;
}

namespace shell::jobs {

// A plain-text mail of the program's own jobs (planning errors, diagnostics),
// sent the way the mail settings say: through the queue when one workstation
// sends for all, otherwise straight to the SMTP server.
class GeneralMail
{
public:
    GeneralMail(core::db::Connection &connection, const core::Clock &clock,
                core::services::SmtpSender &sender, QString caFile);

    // False when mail does not go through an SMTP server or sending failed;
    // true once queued or accepted by the server. "," separates like ";".
    bool ZaslatMailSMTPobecny(const QString &vMails, const QString &vSubject, const QString &vBody);

private:
    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    core::services::SmtpSender &m_sender;
    QString m_caFile;
};

} // namespace shell::jobs
