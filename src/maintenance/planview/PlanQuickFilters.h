#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace core::db {
class Connection;
}

namespace maintenance::planview {

// The quick filters of the plan list: the user's part of the filter each
// applies (the list joins it to "JeVynech = false" and the user's rights),
// the description the prints show, the month items' captions, and the
// refresh's move of a day's filter to the next day.
class PlanQuickFilters
{
public:
    enum class Item { Repairs, Preventive, Today, Tomorrow, CurrentMonth, NextMonth };

    PlanQuickFilters(QDate today, QString dateFormat);

    QString filterText(Item item) const;
    QString description(Item item) const;
    // "month/year" without a leading zero ("7/2025"; in December "1/" and the next year).
    QString monthCaption(Item item) const;
    // The date items replace a filter of the SQL kind by a simple one.
    static bool isDate(Item item) { return item != Item::Repairs && item != Item::Preventive; }

    // The filter with every occurrence of the stamped day (quoted, in the
    // short format, any case) written as today; none when the filter holds no
    // such day (the stamp then stays).
    static std::optional<QString> rolledOver(const QString &filter, QDate stamp, QDate today,
                                             const QString &dateFormat);

private:
    QString quoted(QDate day) const;
    QDate monthStart(Item item) const;

    QDate m_today;
    QString m_dateFormat;
};

// The plan exceptions calendar as a filter: every plan row that is not
// skipped gets JeVyb set when an exception day (KalVyj) is its planned day,
// cleared otherwise, in one transaction; the list then shows the set ones.
class ExceptionDaysFilter
{
public:
    static inline const QString filter = QStringLiteral("JeVyb = true");

    static void mark(core::db::Connection &connection);
};

} // namespace maintenance::planview
