#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace core::db {
class Connection;
}

namespace people::time {

class ShiftDefinitions;

// One month of the shift calendar per team: every team of the team code list
// and every team the calendar names that month, with the shift of each day (the
// highest when a team has several). A shift typed for a team's day writes the
// calendar at once, found by its key whatever a list of it shows.
class ShiftMonth
{
public:
    static constexpr int maxDays = 31;

    struct Row
    {
        QString team;
        QString description;
        std::array<int, maxDays> shifts{}; // 0: no shift that day
    };

    ShiftMonth(core::db::Connection &connection, int year, int month);

    int year() const { return m_first.year(); }
    int month() const { return m_first.month(); }
    int days() const { return m_first.daysInMonth(); }
    QDate day(int number) const { return m_first.addDays(number - 1); }
    const std::vector<Row> &rows() const { return m_rows; }

    // Copying a run of days onto later days of the month: the source from
    // `from` for `count` days but ending before `to`, the target from `to` for
    // `count` days but not past the month.
    struct Copy
    {
        QDate sourceStart;
        QDate sourceEnd;
        QDate targetStart;
        QDate targetEnd;
    };
    // The most days that can be copied from `from` to `to`.
    int maxCopyDays(const QDate &from, const QDate &to) const;
    Copy copyRange(const QDate &from, const QDate &to, int count) const;
    // Whether the calendar holds any row at all.
    bool calendarHasRows() const;
    // Whether the source days hold any calendar row.
    bool hasRows(const Copy &copy) const;
    // Writes the source days' rows again on the target days, day by day, in
    // one transaction: a row already there stops the copy and undoes it whole.
    void copy(const Copy &copy);

    // Reads the month again.
    void read();
    // Writes what was typed in a team's day that showed `shown` (0: blank): a
    // defined shift replaces the shown one (or is added), a blank removes the
    // team's first shift of the day. False, and nothing written, for anything
    // that is not blank and not a defined shift.
    bool store(const ShiftDefinitions &shifts, const QString &team, int dayNumber, int shown,
               const QString &typed);

private:
    core::db::Connection &m_connection;
    QDate m_first;
    std::vector<Row> m_rows;
};

} // namespace people::time
