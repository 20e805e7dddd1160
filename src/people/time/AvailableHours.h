#pragma once

#include <QTime>

#include <optional>

namespace people::time {

// The hours of an available-time window of one day: an end of 00:00 is the
// midnight that closes the day. A window whose end lies before its start
// (a night shift typed into one row) has no hours: it is two rows, one to
// midnight and one from midnight.
class AvailableHours
{
public:
    static std::optional<double> of(const QTime &from, const QTime &to);
};

} // namespace people::time
