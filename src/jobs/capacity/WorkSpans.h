#pragma once

#include <QDateTime>

#include <vector>

namespace jobs::capacity {

// One work report's piece of a worked span: a date, the times of day, hours.
struct WorkSpan
{
    QDate date;
    QTime start;
    QTime end; // 00:00 for midnight at the day's end
    double hours = 0;
};

// A worked span from start to end cut at every midnight, so that each day
// gets a report of its own hours: 16:00 to 00:00 of the next day is one span
// of 8 hours on the start day. Hours are rounded to two decimals; an empty
// span gives none. An end before the start is the caller's to refuse.
std::vector<WorkSpan> workSpans(const QDateTime &start, const QDateTime &end);

} // namespace jobs::capacity
