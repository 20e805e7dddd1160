#pragma once

#include "core/filter/SqlCondition.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace core::data {
class Dataset;
class QueryDataset;
} // namespace core::data
namespace core::db {
class Connection;
}

namespace maintenance::performed {

// "Náklady - sumáře": the costs, downtimes, durations, person-hours and
// counts of the performed maintenance of a period, grouped by one or two
// fields of the record, beside the same totals of repairs alone and the
// repairs' share of each. The groups are those of the user's rights filter;
// the period counts whole days. The grouping fields come only from the fixed
// list, never from typed text.
class CostSummary
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUdrzby)

public:
    // The 20 grouping entries in their order: the record's field and caption.
    struct Entry
    {
        const char16_t *field;
        const char *caption;
    };
    static const std::array<Entry, 20> &entries();

    // The entries chosen, 1-20 (0: none); the second counts only when it
    // differs from the first.
    struct Choice
    {
        int first = 0;
        int second = 0;
        bool twoLevels() const { return second > 0 && second != first; }
    };
    // The record's fields of the levels in use; empty without a first entry.
    static QStringList grouping(const Choice &choice);

    // The period in whole days; none, or either end missing, is the whole register.
    struct Period
    {
        std::optional<QDate> from;
        std::optional<QDate> to;
        bool whole() const { return !from || !to; }
    };

    // The SELECT of the sums, its grouping columns named Klic1 (and Klic2),
    // the parameters the period's start and the day after its end, then the
    // rights' values.
    static QString statement(const QStringList &grouping, const QString &rights);
    // The columns of the result after the grouping ones, in their order.
    static const QStringList &sumColumns();

    // The totals one result row derives from its sums.
    struct Sums
    {
        double internal = 0, external = 0, material = 0, downtimeCosts = 0;
        double downtime = 0, duration = 0, personHours = 0;
        qint64 plannedMinutes = 0, records = 0;
        double repairInternal = 0, repairExternal = 0, repairMaterial = 0, repairDowntimeCosts = 0;
        double repairDowntime = 0, repairDuration = 0;
        qint64 repairs = 0;
    };
    struct Derived
    {
        double sum1 = 0, sum2 = 0, repairSum1 = 0, repairSum2 = 0;
        // ProcOpr1-ProcOpr9, each only over a base above 0.
        std::array<std::optional<double>, 9> shares;
        qint64 personMinutes = 0;             // person-hours × 60, halves to even
        std::optional<double> plannedHours{}; // planned minutes / 60, two decimals
    };
    static Derived derive(const Sums &sums);
    // The calculated columns in their order (Sum1 ... PlanHodCelkem, Nazev).
    static const QStringList &calculatedColumns();

    explicit CostSummary(core::db::Connection &connection);

    // The summary as a query with its calculated columns, not open yet; none
    // without a first entry.
    std::unique_ptr<core::data::QueryDataset> query(const Choice &choice, const Period &period,
                                                    const core::filter::SqlCondition &rights);

private:
    core::db::Connection &m_connection;
    QHash<QString, QString> m_machineNames;
};

} // namespace maintenance::performed
