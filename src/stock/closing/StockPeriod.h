#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace stock::closing {

// An accounting period of the stores, "YYYYMM".
struct StockPeriod
{
    // The month after ("202412" → "202501"); a month outside 1 to 12 stays.
    static QString next(const QString &period);
    // The month before ("202401" → "202312"); a month outside 1 to 12 stays.
    static QString previous(const QString &period);
    // "MM/YYYY".
    static QString caption(const QString &period);
    // Days from `today` to the period's last day, February always counted at
    // 28 days; none for a month outside 1 to 12 (the period counts as ended).
    static std::optional<qint64> daysLeft(const QString &period, QDate today);
};

} // namespace stock::closing
