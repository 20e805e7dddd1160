#pragma once

#include "core/services/SmtpSender.h"

#include <optional>

namespace core::db {
class Connection;
}

namespace shell::jobs {

// The mail settings row ("Eparam") as the senders need it.
struct MailSettings
{
    static constexpr int smtpServer = 2; // SMTPtype: mail goes through an SMTP server

    int type = 0;
    bool queueOnly = false;         // SMTPfrom1PC: workstations queue, one sends
    bool withoutDiacritics = false; // SMTPbezDiakritiky: plain-letter subjects
    QString from;                   // SMTPmail
    QString fromName;               // SMTPname
    core::services::SmtpSettings smtp;

    // None while the row is missing; caFile: extra trusted certificates.
    static std::optional<MailSettings> read(const core::db::Connection &connection,
                                            const QString &caFile);
};

// "a@x.cz,b@y.cz; c@z.cz": commas and semicolons both separate; blanks trimmed.
QStringList mailRecipients(const QString &text);

} // namespace shell::jobs
