#include "ui/kit/PeriodChoice.h"

#include <algorithm>

namespace ui::kit {

PeriodChoice::PeriodChoice(const QDate &today, QString issuer_)
    : year(std::clamp(today.year(), firstYear, lastYear))
    , issuer(std::move(issuer_))
    , date(today)
    , otherDate(today)
{
}

QDate PeriodChoice::entryDate(const QDate &recordDate, const QDate &today) const
{
    switch (dateOfEntry) {
    case KeepDate: return recordDate;
    case Today: return today;
    case OtherDate: return otherDate;
    }
    return recordDate;
}

} // namespace ui::kit
