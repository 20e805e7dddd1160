#pragma once

#include <QDate>

namespace core::db {
class Connection;
}

namespace people::time {

// The working-day calendar (KalPrac): which days are worked, filled over a
// range with Saturdays and Sundays off, and checked against the available
// time that machines and workers still have on the days off. Each operation
// is one transaction.
class WorkingDays
{
public:
    explicit WorkingDays(core::db::Connection &connection);

    // Inserts the days of from..to (both included) the calendar lacks; the
    // days it holds stay as they are. The days inserted.
    int fill(const QDate &from, const QDate &to);
    // Every day of the calendar removed.
    void removeAll();
    // The error flags of from..to: a working day loses both, a day off gets
    // one for machines and one for workers with available time on it. The
    // flags set.
    int check(const QDate &from, const QDate &to);

private:
    core::db::Connection &m_connection;
};

} // namespace people::time
