/*
 * Turns two days into filter text: 1 to 31 January 2024 gives [Datum] <= '31.01.2024' AND [Datum]
 * >= '01.01.2024'.
 */
#include "statistics/workerprints/PeriodDays.h"

using namespace Qt::StringLiterals;

namespace statistics::workerprints {

QString periodDays(const std::pair<QDate, QDate> &period)
{
    const auto quoted = [](const QDate &day) -> QString {
        return u'\'' + day.toString(u"dd.MM.yyyy"_s) + u'\'';
    };
    return u"[Datum] <= "_s + quoted(period.second) + u" AND [Datum] >= "_s + quoted(period.first);
}

} // namespace statistics::workerprints
