/*
 * Does month arithmetic on period texts, taking the year from the first four characters and the
 * month from the next two. Stepping over a year's end carries into the year, and results are
 * padded back to the same width.
 */
#include "stock/closing/StockPeriod.h"

namespace stock::closing {

namespace {

// Zero padding keeps six characters, so periods sort by time as text: 2025 and 1 give "202501".
QString periodOf(int year, int month)
{
    return QString::number(year).rightJustified(4, u'0')
        + QString::number(month).rightJustified(2, u'0');
}

} // namespace

QString StockPeriod::next(const QString &period)
{
    int year = period.left(4).toInt();
    int month = period.mid(4, 2).toInt();
    // Text that is no number reads as month 0, so it is caught here as well.
    if (month < 1 || month > 12)
        return period;
    if (++month > 12) {
        month = 1;
        ++year;
    }
    return periodOf(year, month);
}

QString StockPeriod::previous(const QString &period)
{
    int year = period.left(4).toInt();
    int month = period.mid(4, 2).toInt();
    if (month < 1 || month > 12)
        return period;
    if (--month < 1) {
        month = 12;
        --year;
    }
    return periodOf(year, month);
}

QString StockPeriod::caption(const QString &period)
{
    return period.mid(4, 2) + u'/' + period.left(4);
}

std::optional<qint64> StockPeriod::daysLeft(const QString &period, QDate today)
{
    // The closings' own table of month lengths: February has 28 days in leap
    // years too, so its 29th counts as after the month.
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool yearOk = false;
    bool monthOk = false;
    const int year = period.left(4).toInt(&yearOk);
    const int month = period.mid(4, 2).toInt(&monthOk);
    if (!yearOk || !monthOk || month < 1 || month > 12)
        return std::nullopt;
    // Negative once the period is over: for "202504" it is 0 on 30 April 2025 and -1 on 1 May.
    return today.daysTo(QDate(year, month, lengths[month - 1]));
}

} // namespace stock::closing
