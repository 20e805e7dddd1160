#include "core/startup/ServerClockCheck.h"

#include "core/app/Texts.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"

using namespace Qt::StringLiterals;

namespace core::startup {

namespace {
QString shown(const QDateTime &dateTime)
{
    return dateTime.toString(u"dd.MM.yyyy H:mm:ss"_s);
}
} // namespace

QDateTime ServerClockCheck::serverNow(const db::Connection &connection)
{
    try {
        const QVariant now = connection.scalar(connection.dialect().localNowSql());
        QDateTime result = now.toDateTime();
        if (!result.isValid())
            result = QDateTime::fromString(now.toString(), u"yyyy-MM-dd HH:mm:ss"_s);
        return result;
    } catch (const db::DbError &) {
        return {};
    }
}

bool ServerClockCheck::differs(const QDateTime &local, const QDateTime &server)
{
    return server.isValid() && std::abs(server.secsTo(local)) > toleranceSeconds;
}

QString ServerClockCheck::warning(const QDateTime &local, const QDateTime &server, int language)
{
    const QString first = language == Texts::Czech
        ? u"Rozdílný čas oproti serveru! Nastavte si aktuální čas."_s
        : u"Local time is different form server time! Set up the correct time."_s;
    return first + u"\nServer time: "_s + shown(server) + u"\nLocal time: "_s + shown(local);
}

QString ServerClockCheck::loginNote(const QDateTime &local, const QDateTime &server)
{
    return u"Rozdílný čas oproti serveru! Server time: "_s + shown(server) + u" x "_s
        + u"Local time : "_s + shown(local) + u'\n';
}

} // namespace core::startup
