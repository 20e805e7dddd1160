#pragma once

#include "statistics/overview/SourceCondition.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>
#include <vector>

namespace core::db {
class Connection;
}

namespace statistics::overview {

// Which records the period charts count.
enum class Period { AsOfToday = 0, TodayOnly = 1, Range = 2 };

struct PeriodChoice
{
    Period period = Period::AsOfToday;
    QDate from; // "od - do"; invalid: no date
    QDate to;
};

// The bounds the period statements bind, and the choice they stand for: a
// range that cannot be read falls back to "as of today" and says so.
struct PeriodBounds
{
    QDateTime from;
    QDateTime to;
    PeriodChoice applied;
    bool refused = false;

    static PeriodBounds of(const PeriodChoice &choice, QDate today);
    // Whether the choice can be counted without a message.
    static bool readable(const PeriodChoice &choice);
};

// A bar or slice: its label (two lines parted by "\r\n"), value and colour.
struct ChartRow
{
    QString text;
    double value = 0;
    QColor colour;
};

struct ChartFigure
{
    QStringList title; // one entry a line
    std::vector<ChartRow> rows;
};

enum class Chart { Actions = 0, Hours, Costs, Reports, Machines, Stock };
inline constexpr int chartCount = 6;

// The six figures of the management overview. Each is one aggregate
// statement the server counts (the window never reads the source rows);
// every statement carries the user's rights and, for the reports, machines
// and stock, the chart's own filter, all as bound conditions.
class OverviewFigures
{
    Q_DECLARE_TR_FUNCTIONS(statistics::TfrmManazPrehled)

public:
    OverviewFigures(core::db::Connection &connection, const SourceCondition &conditions);

    // The chart filters (empty: none), as the user entered them; their
    // compiled conditions are set with them (OverviewFilters).
    struct Filters
    {
        std::array<QString, 3> texts; // reports, machines, stock
        std::array<core::filter::SqlCondition, 3> conditions;
    };

    // Reads the period statements: maintenance and plan in the period,
    // maintenance written today; the stamp is now.
    void recalculate(const PeriodBounds &bounds, const QDateTime &now);
    const QString &stamp() const { return m_stamp; }

    // The rows and title of a chart; the report, machine and stock charts
    // run their statement again.
    ChartFigure figure(Chart chart, const Filters &filters) const;

    static QString baseTitle(Chart chart);
    // "Celkem: 12 300.00 Kč": as of today to whole hundreds, otherwise to cents.
    static QString costTotalLine(double total, Period period, const QString &currency,
                                 const QLocale &locale = QLocale());
    // Two decimals, a half to the even neighbour.
    static double cents(double value);

    QLocale locale;

private:
    struct PeriodTotals
    {
        qint64 preventive = 0;
        qint64 repairs = 0;
        double internalCosts = 0;
        double externalCosts = 0;
        double materialCosts = 0;
        double downtimeCosts = 0;
        double duration = 0;
        double manHours = 0;
        double downtime = 0;
    };

    QString periodTitle(Chart chart) const;
    ChartFigure reports(const Filters &filters) const;
    ChartFigure machines(const Filters &filters) const;
    ChartFigure stock(const Filters &filters) const;
    QString currency() const;

    core::db::Connection &m_connection;
    const SourceCondition &m_conditions;
    PeriodBounds m_bounds;
    QString m_stamp;
    PeriodTotals m_done;
    qint64 m_plannedPreventive = 0;
    qint64 m_plannedRepairs = 0;
    qint64 m_todayPreventive = 0;
    qint64 m_todayRepairs = 0;
};

} // namespace statistics::overview
