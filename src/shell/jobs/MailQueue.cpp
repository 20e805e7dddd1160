/*
 * Each run reads the settings, copies the unsent rows into memory and hands them one by one to the
 * SMTP sender. A row is updated right after its own mail went out, so an error in one row leaves
 * the others as they are. Without a settings row nothing is read from the queue.
 */
#include "shell/jobs/MailQueue.h"

#include "core/app/Clock.h"
#include "core/services/AttachmentName.h"
#include "shell/jobs/JobLog.h"
#include "core/db/Connection.h"
#include "shell/jobs/MailSettings.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QVariant>

#include <optional>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace shell::jobs {

namespace {

QString baseName(const QString &stored)
{
    // A name that comes back empty throws, so the row is logged as failed instead of going out
    // without its file.
    const QString name = core::services::attachmentName(stored);
    if (name.isEmpty())
        throw std::runtime_error("invalid attachment name");
    return name;
}

} // namespace

MailQueue::MailQueue(core::db::Connection &connection, core::services::SmtpSender &sender,
                     const JobLog &log, QString baseFolder, QString caFile, QString blindCopy)
    : m_connection(connection)
    , m_sender(sender)
    , m_log(log)
    , m_baseFolder(std::move(baseFolder))
    , m_caFile(std::move(caFile))
    , m_blindCopy(std::move(blindCopy))
{
}

int MailQueue::TimerMail()
{
    if (m_running)
        return 0;
    m_running = true;
    // Clears the flag however the run ends, also when reading the settings or the queue throws. If
    // it stayed set, later calls would return 0 and send nothing.
    struct Reset
    {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_running};

    const std::optional<MailSettings> settings = MailSettings::read(m_connection, m_caFile);
    if (!settings)
        return 0;

    // The rows are read to the end before the first mail goes, so the updates below do not run in
    // the middle of this query. The stored files are held in memory for the whole run.
    std::vector<MailQueue::Row> rows;
    QSqlQuery query = m_connection.exec(
        u"SELECT ID, Sender, Recipients, Subject, Body, Attachment, File FROM Mail WHERE Send = ? OR Send IS NULL ORDER BY ID"_s,
        {false});
    while (query.next()) {
        rows.push_back({query.value(0).toInt(), query.value(1).toString(),
                        query.value(2).toString(), query.value(3).toString(),
                        query.value(4).toString(), query.value(5).toString(),
                        query.value(6).toByteArray()});
    }
    int sent = 0;
    for (const MailQueue::Row &row : rows) {
        try {
            sendRow(row, *settings);
            m_connection.exec(u"UPDATE Mail SET Send = ? WHERE ID = ?"_s, {true, row.id});
            ++sent;
        } catch (const std::exception &error) {
            // The last two texts are filled in by one arg() call, so a "%4" inside the recipients
            // stays plain text.
            m_log.appendLine(
                u"MailError.log"_s,
                u"%1 %2 %3 %4"_s.arg(m_log.clock().now().toString(u"yyyy-MM-dd hh:mm:ss"_s))
                    .arg(row.id)
                    .arg(row.recipients, QString::fromUtf8(error.what())));
        }
    }
    return sent;
}

void MailQueue::sendRow(const Row &row, const MailSettings &settings)
{
    core::services::SmtpMessage message;
    message.from = settings.from;
    message.fromName = settings.fromName;
    message.sender = row.sender.trimmed();
    message.recipients = mailRecipients(row.recipients);
    message.blindCopies = mailRecipients(m_blindCopy);
    message.subject = row.subject;
    message.body = row.body;
    if (!row.attachment.trimmed().isEmpty()) {
        const QString name = baseName(row.attachment);
        // Each row has its own folder, so two rows may use the same file name: row 42 with
        // "plan.pdf" uses "Attach/42/plan.pdf".
        const QDir folder(QDir(m_baseFolder).filePath(u"Attach/%1"_s.arg(row.id)));
        QFile file(folder.filePath(name));
        // A stored file is written out first; otherwise the folder holds it.
        if (!row.file.isEmpty()) {
            // A short write counts as a failure too, so a cut-off file is not mailed.
            if (!folder.mkpath(u"."_s) || !file.open(QIODevice::WriteOnly)
                || file.write(row.file) != row.file.size())
                throw std::runtime_error("cannot write attachment: " + name.toStdString());
            // Closing flushes the bytes and lets the same QFile be opened again for reading.
            file.close();
        }
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("attachment not found: " + name.toStdString());
        message.attachments.push_back({name, file.readAll()});
    }
    m_sender.send(settings.smtp, message);
}

} // namespace shell::jobs
