/*
 * Turns plain row values into warnings, item keys and bar sizes, keeping no state between calls.
 * Dates pass through textOf, so the summary key and the missing-date test read them alike. Hours
 * are compared as whole hundredths and stock as whole ten-thousandths, so noise from
 * floating-point sums cannot raise a warning.
 */
#include "maintenance/planprints/PlanBandRules.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::planprints {

namespace {

// Hundredths as printed: 8.004 prints as 8.00 and is a full day, not more.
long long hundredths(double value)
{
    return std::llround(value * 100.0);
}

// The time of day is dropped: 14 March 06:00 and 14 March without a time both give 14.03 and the
// year.
QString textOf(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().toString(u"dd.MM.yyyy"_s);
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().toString(u"dd.MM.yyyy"_s);
    return value.toString();
}

} // namespace

QString PlanBandRules::workOrderNumber(const QString &machine, const QString &kind,
                                       const QVariant &pc)
{
    return machine + u'/' + kind + u'/' + pc.toString();
}

QString PlanBandRules::summaryItemKey(const QVariant &date, const QString &machine,
                                      const QString &kind, const QVariant &pc)
{
    return textOf(date) + machine + kind + pc.toString();
}

bool PlanBandRules::dateNotFixed(const QVariant &datumZmena)
{
    // A variant can hold an invalid date without being null itself; its text is then empty, which
    // the second test catches.
    return datumZmena.isNull() || textOf(datumZmena).trimmed().isEmpty();
}

bool PlanBandRules::contentNotFixed(const QVariant &jeFixObs)
{
    return !jeFixObs.toBool();
}

bool PlanBandRules::overWorkDay(double hours)
{
    return hundredths(hours) > hundredths(workDayHours);
}

bool PlanBandRules::stockShort(double need, double stock)
{
    // Quantities are exact to four decimals.
    return std::llround(need * 10000.0) > std::llround(stock * 10000.0);
}

PlanBandRules::CapacityBars PlanBandRules::capacityBars(double planned, double capacity)
{
    // Planned 10 against capacity 8 gives used 8, rest 2, overload; planned 6 gives used 6, rest
    // 2, free.
    if (hundredths(planned) > hundredths(capacity))
        return {capacity, planned - capacity, true};
    return {planned, capacity - planned, false};
}

} // namespace maintenance::planprints
