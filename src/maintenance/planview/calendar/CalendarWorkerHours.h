#pragma once

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QString>

namespace core::db {
class Connection;
}

namespace maintenance::planview::calendar {

// The chosen worker's hours of each day: his available time (PracDispCas)
// against the hours he is planned for (PlanPrac).
class CalendarWorkerHours
{
public:
    struct Day
    {
        double available = 0;
        double planned = 0;
    };

    // "[a/ph]", or "[a/ph!!!]" when he is planned for more than he has; both
    // to two decimals in the locale's general form ("7,5" in Czech).
    static QString text(const Day &day, const QLocale &locale);

    // Reads his days from first to last.
    static QHash<QDate, Day> read(core::db::Connection &connection, quint32 worker, QDate first,
                                  QDate last);
};

} // namespace maintenance::planview::calendar
