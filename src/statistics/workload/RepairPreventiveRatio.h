#pragma once

#include "statistics/downtime/RepairTypeTrend.h"
#include "statistics/workload/RatioPeriod.h"
#include "statistics/workload/SqlCondition.h"

#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace statistics::workload {

inline constexpr int ratioProfessions = 10;

// One period's figures of a machine (or machine type 3).
struct RatioFigures
{
    bool fromRepairs = false;    // the repairs' source has records of the machine
    bool fromPreventive = false; // so has the preventive source
    int repairs = 0;
    int preventive = 0;
    double repairHours = 0;     // person-hours (SumaClovHod) of the repairs
    double preventiveHours = 0; // and of the preventive maintenance
    double repairDuration = 0;  // Trvani
    double preventiveDuration = 0;
    double downtime = 0; // Prostoj of both
    double mechanical = 0;
    double electrical = 0;
    std::array<double, ratioProfessions> professions{}; // downtime per numbered profession
    std::optional<double> ratio; // repair / preventive person-hours, where those are above 0

    // Shares of preventive and corrective time in per cent, two decimals;
    // none when both durations are 0.
    std::optional<double> preventiveShare() const;
    std::optional<double> correctiveShare() const;
};

struct RatioRow
{
    QString machine; // EvidCislo; the type code after the type-3 summary
    QString name;
    std::array<RatioFigures, 2> periods;
};

// What the sum lines show: period 1's totals.
struct RatioTotals
{
    double downtime = 0;
    double preventiveDuration = 0;
    double mechanical = 0;
    double electrical = 0;
};

struct RatioResult
{
    std::vector<RatioRow> rows;
    QStringList professions; // in the order first met; the first ten get columns
    RatioTotals totals;
    bool byType3 = false;
};

// Repairs against preventive maintenance per machine in two periods. A
// record is a repair when its TypUdr is exactly "Oprava" ("oprava" is
// preventive) and counts only in the repairs' source, any other in the
// preventive source only; downtime typed "Mpor" or "Epor" in any case is
// mechanical or electrical, and the whole downtime of a record goes to its
// first profession. Each source is read once per period, grouped by machine,
// kind, downtime type and first profession.
class RepairPreventiveRatio
{
public:
    explicit RepairPreventiveRatio(const core::db::Connection &connection);

    // Where a run stands: passes 1 to 8, four per period (collect the
    // repairs, sum them, collect the preventive source, sum it), each with the
    // percentage done.
    using PassShown = std::function<void(int pass, int percent)>;

    // None when the progress asked to stop.
    std::optional<RatioResult> compute(const std::array<RatioPeriod, 2> &periods,
                                       const SqlCondition &repairs, const SqlCondition &preventive,
                                       const downtime::FillProgress &progress = {},
                                       const PassShown &shown = {}) const;
    // Rows per machine type 3 (code-list order); machines without a known
    // type drop out.
    void sumByType3(RatioResult &result) const;

private:
    struct Group;
    std::vector<Group> read(const RatioPeriod &period, const SqlCondition &source) const;

    const core::db::Connection &m_connection;
};

} // namespace statistics::workload
