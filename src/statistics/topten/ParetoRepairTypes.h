#pragma once

#include "core/filter/SqlCondition.h"

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace statistics::topten {

// One repair type's downtime within a machine: its rank (1 = the largest;
// every bucket is ranked, those without downtime last) and its share of
// the machine's repair downtime (none while that is 0).
struct TypeBucket
{
    QString code; // empty: the repairs without a usable type ("Typ2_Empty")
    QString name;
    std::optional<QColor> colour;
    double hours = 0;
    int rank = 0;
    std::optional<double> percent;
};

// A machine's repair downtime of one month by repair type of level 2, beside
// its comparative downtime and production time.
struct ParetoRow
{
    int order = 0; // 1, 2, ... in machine order: the chart page of the row
    QString machine;
    QString name;
    double sum = 0;
    double comparative = 0;
    double production = 0;
    std::optional<double> comparativeShare; // comparative / production x 100
    QString shutdownPoint;
    QString costCentre;
    std::vector<TypeBucket> buckets; // the empty bucket first, then the types in list order
    // The buckets with downtime, by rank.
    std::vector<TypeBucket> ranked() const;
};

// A year and month the Pareto can read; the message for texts that name none.
struct ParetoMonth
{
    int year = 0;
    int month = 0;

    static std::optional<ParetoMonth> of(const QString &year, const QString &month);
    static QString refusal();
    QDate first() const { return QDate(year, month, 1); }
    // The day before the first of the next month: 31 December for December.
    QDate last() const { return first().addMonths(1).addDays(-1); }
};

// The Pareto of repair types: one grouped statement over the repairs (TypUdr
// exactly "Oprava") that the condition selects, per machine and type, and one
// over the comparative downtimes of the month.
class ParetoRepairTypes
{
    Q_DECLARE_TR_FUNCTIONS(statistics::TfrmTopTen)

public:
    explicit ParetoRepairTypes(core::db::Connection &connection);

    // withMonth: the repairs of the month only (otherwise the condition alone).
    std::vector<ParetoRow> read(const core::filter::SqlCondition &where, const ParetoMonth &month,
                                bool withMonth) const;

    static QString title(const ParetoMonth &month, double sum);

private:
    core::db::Connection &m_connection;
};

} // namespace statistics::topten
