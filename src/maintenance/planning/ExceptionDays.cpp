/*
 * Reads, fills and empties the calendar of exception days through one dataset. Both writing
 * methods hand their work to inOneTransaction, which commits once at the end and passes an
 * exception on to the caller. read walks the whole dataset and leaves its cursor at the end;
 * fillWeekends calls it first to learn which days exist.
 */
#include "maintenance/planning/ExceptionDays.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/SaveScope.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

namespace {

// Reads the days again after a failed transaction, so the list shows what
// the database holds.
template<typename Write>
void inOneTransaction(core::data::Dataset &days, core::db::Connection &connection, Write write)
{
    try {
        core::db::SaveScope scope(connection);
        write();
        scope.commit();
    } catch (...) {
        // The scope has already ended when this handler runs. A row still being edited is
        // cancelled first, then the rows are read again.
        if (days.isEditing())
            days.cancel();
        days.refresh();
        throw;
    }
}

} // namespace

QSet<QDate> ExceptionDays::read(core::data::Dataset &days)
{
    if (!days.isActive())
        days.open();
    QSet<QDate> dates;
    for (days.first(); !days.eof(); days.next())
        dates.insert(days[u"Datum"_s].asDateTime().date());
    return dates;
}

int ExceptionDays::fillWeekends(core::data::Dataset &days, core::db::Connection &connection,
                                const QDate &from, const QDate &to)
{
    if (!from.isValid() || !to.isValid() || to < from)
        return 0;
    QSet<QDate> known = read(days);
    int added = 0;
    inOneTransaction(days, connection, [&] {
        for (QDate day = from; day <= to; day = day.addDays(1)) {
            // Qt counts Monday as 1, so 6 and 7 are the weekend.
            if (day.dayOfWeek() < 6 || known.contains(day))
                continue;
            days.append();
            days[u"Datum"_s] = QDateTime(day, QTime(0, 0));
            days.post();
            known.insert(day);
            ++added;
        }
    });
    return added;
}

void ExceptionDays::clear(core::data::Dataset &days, core::db::Connection &connection)
{
    if (!days.isActive())
        days.open();
    inOneTransaction(days, connection, [&] {
        days.first();
        while (!days.isEmpty())
            days.remove();
    });
}

} // namespace maintenance::planning
