#pragma once

#include <QDate>
#include <QString>

namespace core::db {
class Connection;
}

namespace people::time {

// Writes of the shift calendar (KalendarSmen) over a range of days. Each run
// is one transaction: any error undoes the whole run. Existing rows are looked
// up by their key in the table itself, whatever a list of it shows.
class CalendarFill
{
public:
    explicit CalendarFill(core::db::Connection &connection);

    // Gives the team the shift on every day from `from` to `to` that lacks it;
    // nothing when `from` is not earlier than `to`. Answers the rows written.
    int fill(const QDate &from, const QDate &to, int shift, const QString &team);
    // Removes the calendar of the days, and with availableTime the team and
    // worker available time of those days too.
    void remove(const QDate &from, const QDate &to, bool availableTime);

private:
    core::db::Connection &m_connection;
};

} // namespace people::time
