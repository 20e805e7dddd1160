/*
 * Proposes start and end in three steps, later ones building on earlier: the kind's usual time,
 * the planned time, then the end from the duration. The caller sets entry.odDate first, as
 * RepairEntry::pickPlan does.
 */
#include "handheld/maintenance/entry/EntryTimes.h"

#include "handheld/maintenance/entry/EntryTexts.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

QString EntryTimes::NastavCasyDleDruhu(EntryState &entry, const Kind &kind, const PlanItem &item,
                                       bool dnes)
{
    if (kind.startTime.isValid())
        entry.odTime = QTime(kind.startTime.hour(), kind.startTime.minute());
    // A planned start time (not midnight) wins over the kind's usual one.
    if (!dnes && item.datumStart.isValid()) {
        // Only the clock time is taken from datumStart; the date comes from datumP. With dnes set
        // this step is skipped, so today's date stays.
        const QTime planned(item.datumStart.time().hour(), item.datumStart.time().minute());
        if (planned != QTime(0, 0) && item.datumStart != QDateTime(entry.odDate, entry.odTime)) {
            entry.odDate = item.datumP;
            entry.odTime = planned;
        }
    }
    // Without a duration the end stays as the caller left it.
    if (kind.trvaniMin <= 0)
        return {};
    if (entry.odTime.isValid() && entry.odDate.isValid()) {
        // Wall-clock arithmetic: a change of daylight saving moves no end.
        const QDateTime end =
            QDateTime(entry.odDate, entry.odTime, QTimeZone::utc()).addSecs(kind.trvaniMin * 60LL);
        // The date is taken from the sum too: 23:00 plus 120 minutes ends at 01:00 the next day.
        entry.doDate = end.date();
        entry.doTime = QTime(end.time().hour(), end.time().minute());
    }
    return EntryTexts::text(EntryTexts::NormovanyCas) + u' ' + QString::number(kind.trvaniMin)
        + u" min"_s;
}

} // namespace handheld::maintenance
