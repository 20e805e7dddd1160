#pragma once

#include <QDate>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace maintenance::planning {

// The calendar rules of non-stepped maintenance on day values: the next date
// by the kind's frequency word or by the interval, and the free day nearest
// to a date that falls on a plan exception day.
class CalendarSeries
{
public:
    struct Step
    {
        QString frequency;    // Frekvence of the kind
        quint32 interval = 0; // StrojeProf.Interval, days
        double hours = 0;     // NapocHod of the kind, a fraction of a day
        bool planByCip = false;
        bool monthEnd = false; // the series started on the last day of a month
    };

    // Whether the series steps by interval (no frequency word it knows).
    static bool byInterval(const QString &frequency);
    // Whether the start date is the last day of its month.
    static bool endOfMonth(double start);
    static double next(const Step &step, double cursor);

    // The day that replaces an exception day: the day before, else the day
    // after, out to 2 days for an interval of 2 and 30 otherwise; a day
    // before must lie after the last execution, and a day taken by the kind
    // (taken) is not free. None when every day is blocked.
    static std::optional<double> freeDay(double date, quint32 interval, double last,
                                         const QSet<QDate> &exceptions,
                                         const std::function<bool(double)> &taken);
    static bool isException(double date, const QSet<QDate> &exceptions);
};

} // namespace maintenance::planning
