/*
 * Converts dates to six-digit period texts, checks such texts, and steps by month through the
 * first day of the period.
 */
#include "stock/closing/ClosingPeriod.h"

using namespace Qt::StringLiterals;

namespace stock::closing::period {

namespace {

QDate firstDay(const QString &period)
{
    return QDate(period.left(4).toInt(), period.mid(4, 2).toInt(), 1);
}

} // namespace

QString of(QDate date)
{
    return date.toString(u"yyyyMM"_s);
}

bool isValid(const QString &text)
{
    if (text.size() != 6)
        return false;
    // isDigit() also accepts digits of other scripts, hence the ASCII limit.
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    const int month = text.mid(4, 2).toInt();
    return month >= 1 && month <= 12;
}

QString next(const QString &period)
{
    // Date arithmetic carries the year: "202312" becomes 1 December 2023, then 1 January 2024, and
    // so "202401".
    return of(firstDay(period).addMonths(1));
}

QString previous(const QString &period)
{
    return of(firstDay(period).addMonths(-1));
}

} // namespace stock::closing::period
