#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace maintenance::planprints {

// The decisions the plan's printed layouts make per band, as plain values:
// the layouts' callbacks only pass them the printed row's values.
class PlanBandRules
{
public:
    // The hours a worker can give in one day, and a profession's daily
    // capacity: its workers times that.
    static constexpr double workDayHours = 8.0;
    static double dailyCapacity(int workers) { return workers * workDayHours; }

    // "M12/R1/3": machine, maintenance kind and item number.
    static QString workOrderNumber(const QString &machine, const QString &kind, const QVariant &pc);
    // One summary item: date, machine, kind and number joined without
    // separators, so two items of one machine on two days stay apart.
    static QString summaryItemKey(const QVariant &date, const QString &machine, const QString &kind,
                                  const QVariant &pc);
    // "Není fixován datum údržby!": the planned date was never fixed.
    static bool dateNotFixed(const QVariant &datumZmena);
    // "Není fixován obsah údržby!".
    static bool contentNotFixed(const QVariant &jeFixObs);
    // "více jak 8 hod!": more than a work day, compared at the printed
    // hundredths (8.00 is a full day, 8.01 is too much).
    static bool overWorkDay(double hours);
    // "Množství na skladu nestačí!": the need is more than the stock.
    static bool stockShort(double need, double stock);
    static bool isWeekend(const QDate &day) { return day.isValid() && day.dayOfWeek() >= 6; }

    // A day of a profession as two stacked bars: the capacity used (silver)
    // and either the free capacity (green) or the overload (red).
    struct CapacityBars
    {
        double used = 0;
        double rest = 0;
        bool overload = false;
        bool operator==(const CapacityBars &) const = default;
    };
    static CapacityBars capacityBars(double planned, double capacity);
};

} // namespace maintenance::planprints
