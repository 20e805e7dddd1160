/*
 * Writes available times day by day over a date range, picking each day's time by its weekday.
 * ofMinutes turns an entered number of minutes into a time and refuses what a time of day cannot
 * hold, for which tooLong has the message. The days share one save scope, committed after the last
 * of them.
 */
#include "statistics/mtbf/AvailableTimeFill.h"

#include "core/db/SaveScope.h"
#include "machines/mtbf/AvailableTime.h"

namespace statistics::mtbf {

AvailableTimeFill::AvailableTimeFill(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::optional<QTime> AvailableTimeFill::ofMinutes(int minutes)
{
    // The bound matters because addSecs wraps at midnight: 1440 minutes would become 00:00, while
    // 1439 is still 23:59.
    if (minutes < 0 || minutes >= 24 * 60)
        return std::nullopt;
    return QTime(0, 0).addSecs(minutes * 60);
}

QString AvailableTimeFill::tooLong()
{
    return tr("Disponibilní čas musí být kratší než 24 hodin.");
}

int AvailableTimeFill::fill(const QStringList &machines, QDate from, QDate to,
                            const WeekTimes &times)
{
    if (!from.isValid() || !to.isValid() || from > to)
        return 0;
    machines::mtbf::AvailableTime available(m_connection);
    core::db::SaveScope scope(m_connection);
    int written = 0;
    for (QDate day = from; day <= to; day = day.addDays(1))
        if (const auto &time = times[std::size_t(day.dayOfWeek() - 1)])
            written += available.fill(machines, day, day, *time);
    scope.commit();
    return written;
}

} // namespace statistics::mtbf
