/*
 * Formats a date-time after converting it to local time, so midnight is judged by the local clock,
 * not by the zone of the value.
 */
#include "launcher/DateText.h"

using namespace Qt::StringLiterals;

namespace launcher {

QString dateText(const QDateTime &dateTime)
{
    const QDateTime local = dateTime.toLocalTime();
    if (local.time() == QTime(0, 0))
        return local.toString(u"dd.MM.yyyy"_s);
    return local.toString(u"dd.MM.yyyy hh:mm"_s);
}

} // namespace launcher
