#pragma once

#include <QDate>
#include <QString>

namespace ui::kit {

// The period picker's values: a year from 2000 to 2100 preset to this year, an
// issuer preset to the logged user's full name and a date preset to today;
// for the date of a maintenance record, which date to write. The choice holds
// however the picker closes.
struct PeriodChoice
{
    static constexpr int firstYear = 2000;
    static constexpr int lastYear = 2100;

    // 0 keeps the record's date, 1 sets today, 2 sets otherDate.
    enum DateOfEntry { KeepDate = 0, Today = 1, OtherDate = 2 };

    PeriodChoice(const QDate &today, QString issuer);

    int year;
    QString issuer;
    QDate date;
    DateOfEntry dateOfEntry = KeepDate;
    QDate otherDate;

    // The date a maintenance record gets under the choice.
    QDate entryDate(const QDate &recordDate, const QDate &today) const;
};

} // namespace ui::kit
