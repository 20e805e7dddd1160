/*
 * Checks a device's request, finds who should get the mail and inserts it as one row of Mail. The
 * parameters, the user's rights and his access to the store are checked before the first query, so
 * a refused request reads and writes nothing here.
 */
#include "handheld/remote/server/BelowMinimumMailQueue.h"

#include "handheld/remote/RemoteError.h"
#include "handheld/remote/server/UserAccess.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace handheld::remote {

namespace {

QString listOf(const QVariant &addresses)
{
    // Trimming makes a blank address count as empty, so the next source is tried; commas become
    // the semicolons that separate recipients.
    return addresses.toString().trimmed().replace(u',', u';');
}

QString textParameter(const QJsonObject &parameters, const QString &name)
{
    const QJsonValue value = parameters.value(name);
    // A missing parameter is refused, but an empty text passes.
    if (!value.isString())
        throw RemoteError(u"Missing parameter %1 of statement %2"_s.arg(
            name, QLatin1StringView(BelowMinimumMailQueue::statement)));
    return value.toString();
}

} // namespace

void BelowMinimumMailQueue::queue(const QJsonObject &parameters, const RemoteUser &user,
                                  const UserAccess &access, core::db::Connection &connection)
{
    const QString store = textParameter(parameters, u"Sklad"_s);
    const QString subject = textParameter(parameters, u"Subject"_s);
    const QString body = textParameter(parameters, u"Body"_s);
    access.requireRights({u"mniSklad"_s, u"VystSklDokl"_s});
    access.requireStore(store);

    QString recipients =
        listOf(connection.scalar(u"SELECT Mail FROM CisSklad WHERE Cislo = ?"_s, {store}));
    if (recipients.isEmpty()) {
        // The query stays on its row, since the list in its second column is read further down.
        QSqlQuery param = connection.exec(u"SELECT PodlimitMail, PodlimitMails FROM Param"_s);
        // Without a Param row the rule is 0, which names no fallback and ends in the error below.
        const int rule = param.next() ? param.value(0).toInt() : 0;
        if (rule == 1)
            recipients = listOf(
                connection.scalar(u"SELECT Mail FROM UisParam WHERE KodUIS = ?"_s, {user.kodUis}));
        else if (rule > 1)
            recipients = listOf(param.value(1));
    }
    if (recipients.isEmpty())
        throw RemoteError(u"Mail není zadán!"_s);
    const QString sender = connection.scalar(u"SELECT SMTPmail FROM Eparam"_s).toString();
    connection.exec(u"INSERT INTO Mail (Sender, Recipients, Subject, Body) VALUES (?, ?, ?, ?)"_s,
                    {sender, recipients, subject, body});
}

} // namespace handheld::remote
