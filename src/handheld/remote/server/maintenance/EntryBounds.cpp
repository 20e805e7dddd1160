/*
 * Refuses a maintenance entry whose dates, spans or texts are out of range, throwing a RemoteError
 * at the first one found. check tests the single dates first, then the two spans, then the texts
 * of the entry and of each task. It changes nothing in the entry, so a caller only has to run it
 * before writing.
 */
#include "handheld/remote/server/maintenance/EntryBounds.h"

#include "handheld/maintenance/entry/EntryState.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/remote/server/WriteGuard.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace handheld::remote {

namespace {

QString dayText(const QDate &date)
{
    return date.toString(u"d.M.yyyy"_s);
}

// A span with a missing day isn't judged, and a missing time counts as 00:00 of its day. The limit
// itself still passes: with maxDays 31, midnight to midnight 31 days later is 2,678,400 seconds
// and is taken, one second more is refused.
void requireSpan(const QDate &fromDay, const QTime &from, const QDate &toDay, const QTime &to,
                 int maxDays, const QString &what)
{
    if (!fromDay.isValid() || !toDay.isValid())
        return;
    const QDateTime start(fromDay, from.isValid() ? from : QTime(0, 0));
    const QDateTime end(toDay, to.isValid() ? to : QTime(0, 0));
    if (end < start)
        throw RemoteError(u"%1 končí dřív, než začíná."_s.arg(what));
    if (start.secsTo(end) > qint64(maxDays) * 86400)
        throw RemoteError(u"%1 trvá déle než %2 dní."_s.arg(what).arg(maxDays));
}

void requireText(const QString &text, const QString &what)
{
    if (text.size() > WriteGuard::maxTextChars)
        throw RemoteError(u"%1 má víc než %2 znaků."_s.arg(what).arg(WriteGuard::maxTextChars));
}

} // namespace

void EntryBounds::requireWithin(const QDate &date, const QString &what, const QDate &today)
{
    // Both end days belong to the window: a date 366 days ahead passes, 367 days ahead is refused.
    const QDate first = today.addYears(-yearsBack);
    const QDate last = today.addDays(daysAhead);
    if (date.isValid() && (date < first || date > last))
        throw RemoteError(u"%1 %2 leží mimo dovolený rozsah %3 až %4."_s.arg(
            what, dayText(date), dayText(first), dayText(last)));
}

void EntryBounds::check(const maintenance::EntryState &entry, const QDate &today)
{
    requireWithin(entry.odDate, u"Začátek údržby"_s, today);
    requireWithin(entry.doDate, u"Konec údržby"_s, today);
    requireWithin(entry.prostojOd, u"Začátek prostoje"_s, today);
    requireWithin(entry.prostojDo, u"Konec prostoje"_s, today);
    requireSpan(entry.odDate, entry.odTime, entry.doDate, entry.doTime, maxWorkDays, u"Údržba"_s);
    requireSpan(entry.prostojOd, entry.prostojCasOd, entry.prostojDo, entry.prostojCasDo,
                maxDowntimeDays, u"Prostoj"_s);
    requireText(entry.note, u"Poznámka"_s);
    for (const maintenance::EntryTask &task : entry.tasks) {
        requireText(task.hMemo, u"Text úkonu %1"_s.arg(task.kodUkon));
        requireText(task.pozn, u"Poznámka úkonu %1"_s.arg(task.kodUkon));
    }
}

} // namespace handheld::remote
