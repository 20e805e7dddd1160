#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <functional>

namespace core::db {
class Connection;
}

namespace people::time {

// Writes team available time (TeamDispCas) over a range of days: a window
// typed by hand or taken from a fill pattern, rows read from a sheet, and
// the removal of a range. A row of the same team, day and start takes the
// new end and shift; any other is added. A window crossing midnight is
// written as two rows, to midnight and from midnight on the next day. Each
// run is one transaction: a duplicate or any other error undoes the whole
// run and names the row.
class TeamTimeFill
{
    Q_DECLARE_TR_FUNCTIONS(people::time::TeamTimeFill)

public:
    struct Row
    {
        QString team;
        QDate day;
        QTime from;
        QTime to;
        int shift = 0;
    };
    // Rows done and rows in all.
    using Progress = std::function<void(int done, int total)>;

    explicit TeamTimeFill(core::db::Connection &connection);

    // The window on every day of from..to (both included), Saturdays and
    // Sundays left out when asked; nothing unless from lies before to. The
    // rows written.
    int fill(const Row &window, const QDate &from, const QDate &to, bool withoutWeekends);
    // The same from the pattern of that name, whose last use is stamped with
    // `now` once the whole fill is written.
    int fillFromPattern(const QString &pattern, const QDate &from, const QDate &to,
                        const QDateTime &now);
    // Rows as a sheet gives them, each written as by a fill.
    int write(const QList<Row> &rows, const Progress &progress = {});
    // Every team's rows of from..to.
    void removeRange(const QDate &from, const QDate &to);

private:
    void writeWindow(const Row &row);
    void writeOne(const Row &row);

    core::db::Connection &m_connection;
    QString m_update;
    QString m_insert;
};

} // namespace people::time
