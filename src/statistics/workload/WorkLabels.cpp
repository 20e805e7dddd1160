/*
 * Composes the printed week and month labels; a week takes its year from the ISO week, a month
 * from the calendar date.
 */
#include "statistics/workload/WorkLabels.h"

#include "core/services/IsoWeek.h"

#include <QLocale>

namespace statistics::workload {

namespace {

QString twoDigits(int year)
{
    // 2005 leaves 5, which is padded to "05".
    return QString::number(year % 100).rightJustified(2, u'0');
}

} // namespace

QString WorkLabels::week(QDate day)
{
    return QString::number(core::services::CisloTydneISO(day)) + tr(".týden")
        + twoDigits(core::services::RokTydneISO(day));
}

QString WorkLabels::month(QDate day)
{
    return QLocale().standaloneMonthName(day.month(), QLocale::LongFormat) + twoDigits(day.year());
}

} // namespace statistics::workload
