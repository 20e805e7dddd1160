/*
 * Maps a date to the text key of its day, week, month or year, and reads the date out of a
 * database value.
 */
#include "statistics/downtime/PeriodKey.h"

#include "core/db/IsoDateText.h"
#include "core/services/IsoWeek.h"

using namespace Qt::StringLiterals;

namespace statistics::downtime {

namespace {

QString twoDigits(int value)
{
    // Padding to two digits makes the keys sort as text in date order: "2024_03" comes before
    // "2024_11".
    return u"%1"_s.arg(value, 2, 10, QChar(u'0'));
}

} // namespace

QString PeriodKey::of(QDate day, PeriodKind kind, QChar monthSeparator)
{
    switch (kind) {
    case PeriodKind::Day:
        return QString::number(day.year()) + u'_' + twoDigits(day.month()) + u'_'
            + twoDigits(day.day());
    case PeriodKind::Week:
        // The week brings its own year, as day.year() would be wrong around New Year: by ISO, 30
        // December 2024 lies in week 1 of 2025.
        return QString::number(core::services::RokTydneISO(day)) + u'-'
            + twoDigits(core::services::CisloTydneISO(day));
    case PeriodKind::Month:
        return QString::number(day.year()) + monthSeparator + twoDigits(day.month());
    case PeriodKind::Year: return QString::number(day.year());
    }
    return {};
}

QDate PeriodKey::dayOf(const QVariant &value)
{
    // A date may arrive as text, so the type of the value decides how it is read.
    if (value.typeId() == QMetaType::QString)
        return core::db::isoDateTimeDay(QStringView(value.toString()));
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    return value.toDateTime().date();
}

} // namespace statistics::downtime
