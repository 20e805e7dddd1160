#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace statistics::downtime {

enum class PeriodKind { Day, Week, Month, Year };

// The text key of the period a day falls in; keys sort as their periods do.
// Day "2024_03_15"; ISO week "2020-53" (the year of the week's Thursday);
// month "2024-03" or "2024_03" after the separator; year "2024".
struct PeriodKey
{
    static QString of(QDate day, PeriodKind kind, QChar monthSeparator = u'-');
    // The day of a date or date and time as a backend gives it.
    static QDate dayOf(const QVariant &value);
};

} // namespace statistics::downtime
