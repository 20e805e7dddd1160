#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTime>

namespace core::services {

// One calendar day's part of a span; an end of 00:00 is midnight at the end
// of the day, as worker rows count it.
struct DaySpan
{
    QDate day;
    QTime from;
    QTime to;
};

// A span split at every midnight it crosses: the first day from its start to
// midnight, whole days from midnight to midnight, the last day from midnight
// to its end. A span ending at 00:00 of the next day stays one part.
QList<DaySpan> splitByDay(const QDateTime &from, const QDateTime &to);

} // namespace core::services
