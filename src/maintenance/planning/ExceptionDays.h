#pragma once

#include <QDate>
#include <QSet>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace maintenance::planning {

// The plan exception days (KalVyj): days no planned maintenance of a kind
// that respects the calendar may fall on. Filling and clearing each run in
// one transaction.
class ExceptionDays
{
public:
    // Adds every Saturday and Sunday from..to (both included) that is not
    // yet in the calendar, with an empty description; a reversed period adds
    // nothing. Answers the number of days added.
    static int fillWeekends(core::data::Dataset &days, core::db::Connection &connection,
                            const QDate &from, const QDate &to);
    // Removes every day.
    static void clear(core::data::Dataset &days, core::db::Connection &connection);
    // The exception days, as the planning engine looks them up.
    static QSet<QDate> read(core::data::Dataset &days);
};

} // namespace maintenance::planning
