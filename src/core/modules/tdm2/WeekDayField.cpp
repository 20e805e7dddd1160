/*
 * Adds a calculated week-day text to a dataset; the handler passes Datum through weekDayName,
 * where an invalid date gives an empty string instead of a formatted one.
 */
#include "core/modules/tdm2/WeekDayField.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

#include <QLocale>

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;

void addWeekDayField(data::Dataset &rows)
{
    rows.addCalculatedField(u"calcDen"_s, data::FieldType::String, 10);
    rows.events.onCalcFields += [](data::Dataset &row) {
        row[u"calcDen"_s] = weekDayName(row[u"Datum"_s].asDateTime().date());
    };
}

QString weekDayName(const QDate &date)
{
    return date.isValid() ? QLocale().toString(date, u"ddd"_s) : QString();
}

} // namespace core::modules::tdm2
