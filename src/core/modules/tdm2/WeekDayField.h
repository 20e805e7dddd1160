#pragma once

#include <QDate>
#include <QString>

namespace core::data {
class Dataset;
}

namespace core::modules::tdm2 {

// Adds calcDen to rows: the short week-day name (format "ddd") of Datum in the
// workstation's format settings; empty without a date. Sets onCalcFields.
void addWeekDayField(data::Dataset &rows);

// The short week-day name ("ddd") of a date; empty for none.
QString weekDayName(const QDate &date);

} // namespace core::modules::tdm2
