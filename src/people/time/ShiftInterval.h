#pragma once

#include <QDateTime>
#include <QTime>

namespace people::time {

// When a shift of a calendar day starts and ends, from the start and end time
// of its definition. An end not later than the start lies on the next day
// (22:00-06:00, and 06:00-06:00 lasts a whole day); an end of 00:00 is the
// midnight that closes the day, so 14:00-00:00 ends on the next day at 00:00.
// A shift with neither time starts and ends at the beginning of its day.
class ShiftInterval
{
public:
    ShiftInterval(const QDate &day, const QTime &start, const QTime &end);

    const QDateTime &start() const { return m_start; }
    const QDateTime &end() const { return m_end; }
    // Whether the shift ends on a later day than it starts.
    bool crossesMidnight() const { return m_end.date() > m_start.date(); }

private:
    QDateTime m_start;
    QDateTime m_end;
};

} // namespace people::time
