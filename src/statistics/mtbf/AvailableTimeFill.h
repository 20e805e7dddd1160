#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <QTime>

#include <array>
#include <optional>

namespace core::db {
class Connection;
}

namespace statistics::mtbf {

// The available time of chosen machines filled by weekday over a date range:
// one row per machine and day (an existing one changed), all in one
// transaction; weekdays without a time are left as they are.
class AvailableTimeFill
{
    Q_DECLARE_TR_FUNCTIONS(statistics::AvailableTimeFill)

public:
    // Monday first; none: the weekday is not filled.
    using WeekTimes = std::array<std::optional<QTime>, 7>;

    explicit AvailableTimeFill(core::db::Connection &connection);

    // The time of a number of minutes (450: 07:30:00); none for a day or more,
    // or less than nothing, which a time of day cannot hold.
    static std::optional<QTime> ofMinutes(int minutes);
    static QString tooLong();

    // Answers the rows written; 0 for missing or reversed dates.
    int fill(const QStringList &machines, QDate from, QDate to, const WeekTimes &times);

private:
    core::db::Connection &m_connection;
};

} // namespace statistics::mtbf
