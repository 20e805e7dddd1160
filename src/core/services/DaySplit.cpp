#include "core/services/DaySplit.h"

namespace core::services {

QList<DaySpan> splitByDay(const QDateTime &from, const QDateTime &to)
{
    const QTime midnight(0, 0);
    const qint64 days = from.date().daysTo(to.date());
    if (days <= 0 || (days == 1 && to.time() == midnight))
        return {{from.date(), from.time(), to.time()}};
    const qint64 last = to.time() == midnight ? days - 1 : days;
    QList<DaySpan> parts;
    for (qint64 i = 0; i <= last; ++i)
        parts.append({from.date().addDays(i), i == 0 ? from.time() : midnight,
                      i == last ? to.time() : midnight});
    return parts;
}

} // namespace core::services
