/*
 * Checks an attachment against its own size limit, its content and two running totals read from
 * the database. requireSize needs no connection and can stand alone; require adds the content
 * check, then the report's count and bytes, then the user's bytes of the day. The totals cover
 * stored rows only, so the new item's bytes are added before comparing.
 */
#include "handheld/remote/server/reports/ReportItemRules.h"

#include "handheld/remote/RemoteError.h"
#include "handheld/remote/server/ItemContent.h"
#include "handheld/remote/server/RemoteUser.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace handheld::remote::ReportItemRules {

namespace {

// One decimal place for the messages: 1572864 bytes give "1.5".
QString mebibytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024 * 1024), 'f', 1);
}

} // namespace

void requireSize(qint64 bytes, bool voice, const NamedStatements::BlobLimits &limits)
{
    const qint64 limit = voice ? limits.voice : limits.photo;
    // The limit itself is still accepted.
    if (bytes <= limit)
        return;
    throw RemoteError((voice ? u"Hlasová zpráva má %1 MiB, server přijme nejvýše %2 MiB."_s
                             : u"Fotografie má %1 MiB, server přijme nejvýše %2 MiB."_s)
                          .arg(mebibytes(bytes), mebibytes(limit)));
}

void require(core::db::Connection &connection, qint64 porHlas, const QByteArray &bytes, bool voice,
             const NamedStatements::BlobLimits &limits, const RemoteUser &user,
             const core::Clock &clock)
{
    if (voice)
        ItemContent::requireWave(bytes);
    else
        ItemContent::requirePicture(bytes);
    QSqlQuery held = connection.exec(
        u"SELECT COUNT(*), SUM(LENGTH(Foto)) FROM Pocketa WHERE PorHlas = ?"_s, {porHlas});
    // An aggregate without GROUP BY returns one row even for a report with no items; the sum is
    // then NULL and reads as 0 below.
    held.next();
    // The new item is not counted yet, hence >=: with a limit of 4, a report holding 4 refuses the
    // fifth.
    if (held.value(0).toInt() >= limits.reportItems)
        throw RemoteError(
            u"Hlášení má už %1 příloh, víc jich server nepřijme."_s.arg(held.value(0).toInt()));
    if (held.value(1).toLongLong() + bytes.size() > limits.reportBytes)
        throw RemoteError(
            u"Přílohy hlášení by měly víc než %1 MiB."_s.arg(limits.reportBytes / (1024 * 1024)));
    // Pocketa rows carry no author or date: the day's bytes are those of the
    // items on the reports he wrote today.
    const QDateTime today(clock.today(), QTime(0, 0));
    // The day runs from midnight up to, but not including, the next midnight. Earlier items of
    // this same report count too if it was written today.
    const qint64 dayBytes =
        connection
            .scalar(u"SELECT SUM(LENGTH(P.Foto)) FROM Pocketa P JOIN Hlaseni H ON H.PorHlas = "
                    "P.PorHlas WHERE UPPER(H.Kdo) = UPPER(?) AND H.Kdy >= ? AND H.Kdy < ?"_s,
                    {user.loginName, today, today.addDays(1)})
            .toLongLong();
    if (dayBytes + bytes.size() > limits.userDayBytes)
        throw RemoteError(u"Přílohy vašich dnešních hlášení by měly víc než %1 MiB."_s.arg(
            limits.userDayBytes / (1024 * 1024)));
}

} // namespace handheld::remote::ReportItemRules
