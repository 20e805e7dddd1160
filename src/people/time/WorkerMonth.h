#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace core::db {
class Connection;
}

namespace people::time {

// One month of the workers' available time under their teams: a row per team
// (the team code list and the teams of the month's shift calendar), then per
// worker of the team the hours of each day in the user's locale ("7,5"), a
// day with a restriction between bars: the hours left ("|6|") or the
// restriction's first letter ("|N|" for "Nemoc").
class WorkerMonth
{
    Q_DECLARE_TR_FUNCTIONS(people::time::WorkerMonth)

public:
    static constexpr int maxDays = 31;

    struct Row
    {
        QString team;
        QString description; // team rows only
        quint32 worker = 0;  // 0 on a team row
        QString name;
        std::array<QString, maxDays> cells{};
        std::array<int, maxDays> shifts{}; // of the last row placed in the day
    };

    // Throws core::data::DatasetError for an available-time row without a
    // team, naming the worker and the day.
    WorkerMonth(core::db::Connection &connection, int year, int month);

    // Gives every available-time row of the worker, day and team the reason
    // he is not available (cut to the field's 10 characters).
    static void restrict(core::db::Connection &connection, quint32 worker, const QDate &day,
                         const QString &team, const QString &reason);

    int days() const { return m_first.daysInMonth(); }
    QDate day(int number) const { return m_first.addDays(number - 1); }
    const std::vector<Row> &rows() const { return m_rows; }
    // Whether the shift calendar has any row in the month.
    bool hasCalendar() const { return m_hasCalendar; }

private:
    void readTeams(core::db::Connection &connection);
    void readDay(core::db::Connection &connection, int dayNumber);

    QDate m_first;
    std::vector<Row> m_rows;
    bool m_hasCalendar = false;
};

} // namespace people::time
