#pragma once

#include <QCoreApplication>
#include <QTime>

#include <optional>

namespace people::time {

// The hours of an available-time window of one day: an end of 00:00 is the
// midnight that closes the day. A window whose end lies before its start
// (a night shift typed into one row) has no hours: it is two rows, one to
// midnight and one from midnight.
class AvailableHours
{
    Q_DECLARE_TR_FUNCTIONS(people::time::AvailableHours)

public:
    static std::optional<double> of(const QTime &from, const QTime &to);
    // Refuses (DatasetError) a window typed into one row that ends before it
    // starts: it belongs in two rows.
    static void requireOneDay(const QTime &from, const QTime &to);
};

} // namespace people::time
