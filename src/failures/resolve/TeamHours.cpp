#include "failures/resolve/TeamHours.h"

#include "core/db/Connection.h"
#include "core/services/DayFraction.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::resolve {

namespace {

// Times of day compare to the second.
QTime toSecond(QTime time)
{
    return QTime(time.hour(), time.minute(), time.second());
}

} // namespace

double TeamHours::HodinyVDobeTymu(const core::db::Connection &connection, const QString &team,
                                  const QDateTime &from, const QDateTime &to)
{
    QSqlQuery rows =
        connection.exec(u"SELECT Datum, CasOd, CasDo FROM TeamDispCas "
                        u"WHERE Team = ? AND Datum >= ? AND Datum < ?"_s,
                        // The day is a date column: bound and read as days, never as
                        // date-times, which a store keeping days as text compares otherwise.
                        {team, from.date(), to.date().addDays(1)});
    const QTime fromTime = toSecond(from.time());
    const QTime toTime = toSecond(to.time());
    double sum = 0;
    while (rows.next()) {
        const QDate day = rows.value(0).toDate();
        // An empty start is midnight; the shift's hours as the day list shows them.
        const QTime start = rows.value(1).isNull() ? QTime(0, 0) : toSecond(rows.value(1).toTime());
        const QTime end = toSecond(rows.value(2).toTime());
        const bool first = day == from.date();
        const bool last = day == to.date();
        if (first && last) {
            if (start <= fromTime && end >= toTime)
                sum += from.msecsTo(to) / 3600000.0;
        } else if (first) {
            if (start <= fromTime && end >= fromTime)
                sum += fromTime.msecsTo(end) / 3600000.0;
        } else if (last) {
            if (start <= toTime && end >= toTime)
                sum += start.msecsTo(toTime) / 3600000.0;
        } else {
            sum += core::services::hoursBetween(start, end);
        }
    }
    return sum;
}

} // namespace failures::resolve
