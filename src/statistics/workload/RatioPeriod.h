#pragma once

#include "statistics/workload/SqlCondition.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace statistics::workload {

enum class RatioPeriodKind { Year, Quarter, Month, Week, FromTo };

// What the user entered for one period: the year and the quarter, month or
// week as typed, or the two dates.
struct RatioPeriodEntry
{
    QString year;
    QString part;
    QDate from;
    QDate to;
};

// One period of the repairs-against-preventive comparison as ranges of the
// records' date and time: a year, a quarter, a month, the days of a calendar
// year that lie in an ISO week (week 53 of 2021 is 1 to 3 January 2021), or
// from a day's midnight to the last day's midnight, both included.
class RatioPeriod
{
    Q_DECLARE_TR_FUNCTIONS(statistics::TfrmGrafPomerOprav)

public:
    // Every entry is checked as a number of its range ("3" and "03" are the
    // same month); none when an entry is missing or wrong.
    static std::optional<RatioPeriod> of(RatioPeriodKind kind, const RatioPeriodEntry &entry);
    // "Chybně zadané období!"
    static QString refusal();
    // The label of a period as its entries show ("3/2024", "01.03.2024-31.03.2024").
    static QString labelOf(RatioPeriodKind kind, const RatioPeriodEntry &entry);
    // The chart's period title from the ticked periods' labels.
    static QString titleOf(RatioPeriodKind kind, const QString &label1, const QString &label2,
                           bool first, bool second);

    // Datum within the period.
    SqlCondition condition(const QString &column) const;

private:
    struct Range
    {
        QDateTime from;
        QDateTime to;
        bool toIncluded = false;
    };
    std::vector<Range> m_ranges;
};

} // namespace statistics::workload
