#pragma once

#include "core/services/SmtpSender.h"

#include <QString>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace shell::jobs {

// Sends the unsent rows of the mail queue ("Mail") in `ID` order over SMTP
// with the server of "Eparam". A row is marked sent only once the server
// accepted it; a failed row stays unsent and adds one line (time, ID,
// recipients, error) to "Gridy/MailError.log". Attachments come only from
// "Attach/<ID>/" under the base folder, by their base name.
class MailQueue
{
public:
    MailQueue(core::db::Connection &connection, const core::Clock &clock,
              core::services::SmtpSender &sender, QString baseFolder, QString caFile);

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

    void sendRow(const Row &row, const core::services::SmtpSettings &settings, const QString &from);
    void logError(int id, const QString &recipients, const QString &error) const;

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    core::services::SmtpSender &m_sender;
    QString m_baseFolder;
    QString m_caFile;
    bool m_running = false;
};

} // namespace shell::jobs
