/*
 * Turns the first settings row into a MailSettings value, leaving the check of type, host and port
 * to the caller, and splits recipient texts into trimmed addresses.
 */
#include "shell/jobs/MailSettings.h"

#include "core/db/Connection.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace shell::jobs {

std::optional<MailSettings> MailSettings::read(const core::db::Connection &connection,
                                               const QString &caFile)
{
    // The values below are taken by position, so this column list and the indexes must change
    // together.
    QSqlQuery query = connection.exec(
        u"SELECT SMTPtype, SMTPfrom1PC, SMTPbezDiakritiky, SMTPmail, SMTPhost, "
        u"SMTPport, SMTPuserID, SMTPpassword, SMTPname, SMTPreadTimeout FROM Eparam"_s);
    if (!query.next())
        return std::nullopt;
    MailSettings result;
    result.type = query.value(0).toInt();
    result.queueOnly = query.value(1).toBool();
    result.withoutDiacritics = query.value(2).toBool();
    result.from = query.value(3).toString().trimmed();
    result.smtp.host = query.value(4).toString().trimmed();
    result.smtp.port = query.value(5).toInt();
    result.smtp.user = query.value(6).toString().trimmed();
    result.smtp.password = query.value(7).toString();
    result.fromName = query.value(8).toString().trimmed();
    result.smtp.readTimeoutMs = query.value(9).toInt();
    result.smtp.caFile = caFile;
    return result;
}

QStringList mailRecipients(const QString &text)
{
    QStringList result;
    for (const QString &part : text.split(QRegularExpression(u"[,;]"_s), Qt::SkipEmptyParts)) {
        if (!part.trimmed().isEmpty())
            result << part.trimmed();
    }
    return result;
}

} // namespace shell::jobs
