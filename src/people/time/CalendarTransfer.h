#pragma once

#include "people/time/ShiftDefinitions.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

namespace core::db {
class Connection;
}

namespace people::time {

// Turns the shift calendar of a range of days into team available time
// (TeamDispCas) and then into the available time of the teams' workers
// (PracDispCas). A shift that crosses midnight becomes two rows, to midnight
// and from midnight; one that ends at 00:00 stays one row. Each step is one
// transaction: a duplicate or any other error undoes the whole step, naming
// the row.
class CalendarTransfer
{
    Q_DECLARE_TR_FUNCTIONS(people::time::CalendarTransfer)

public:
    struct Worker
    {
        quint32 number = 0;
        QString team; // the worker's current team
    };
    // Rows done and rows in all, after every row.
    using Progress = std::function<void(int done, int total)>;

    CalendarTransfer(core::db::Connection &connection, ShiftDefinitions shifts);

    // Replaces the team available time of the days by the calendar's.
    void teams(const QDate &from, const QDate &to, const Progress &progress = {});
    // Replaces the available time of every worker whose current team has any
    // team available time by his team's, from `from` to `to` (to the day after
    // it for a team whose shift of `to` ends after midnight). Call after teams().
    void workers(const QDate &from, const QDate &to, const QList<Worker> &workers,
                 const Progress &progress = {});

private:
    void writeTeamRow(const QString &team, const QDate &day, const QTime &from, const QTime &to,
                      int shift);

    core::db::Connection &m_connection;
    ShiftDefinitions m_shifts;
    // Per team the day after the range on which its last night shift ends.
    QHash<QString, QDate> m_lastDays;
    QString m_insertTeamRow;
};

} // namespace people::time
