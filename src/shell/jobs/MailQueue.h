#pragma once

#include "core/services/SmtpSender.h"
#include "shell/jobs/MailSettings.h"

#include <QString>

namespace core::db {
class Connection;
}

namespace shell::jobs {

class JobLog;

// Sends the unsent rows of the mail queue ("Mail") in `ID` order over SMTP
// with the server of "Eparam". A row is marked sent only once the server
// accepted it; a failed row stays unsent and adds one line (time, ID,
// recipients, error) to "Gridy/MailError.log". Attachments come only from
// "Attach/<ID>/" under the base folder, by their base name.
class MailQueue
{
public:
    // blindCopy: a mailbox every queued mail also goes to, unnamed; may be empty.
    MailQueue(core::db::Connection &connection, core::services::SmtpSender &sender,
              const JobLog &log, QString baseFolder, QString caFile, QString blindCopy = {});

    // Sends what is waiting; a call while a run is going does nothing.
    // Returns the number of rows sent.
    int TimerMail();

private:
    struct Row
    {
        int id;
        QString sender;
        QString recipients;
        QString subject;
        QString body;
        QString attachment;
        QByteArray file;
    };

    void sendRow(const Row &row, const MailSettings &settings);
    core::db::Connection &m_connection;
    core::services::SmtpSender &m_sender;
    const JobLog &m_log;
    QString m_baseFolder;
    QString m_caFile;
    QString m_blindCopy;
    bool m_running = false;
};

} // namespace shell::jobs
