#pragma once

#include "statistics/mtbf/MtbfByMachine.h"

#include <QStringList>

#include <array>

namespace statistics::mtbf {

enum class PeriodKind { Week, Month };

// A week or month of the range, cut at the range's ends.
struct Period
{
    QString key; // "2025_1": the week's labelled year and ISO week, or year and month
    QDate from;
    QDate to;
};

// One period summed over the machines' rows.
struct PeriodRow
{
    Period period;
    int rows = 0; // machine rows summed
    int failures = 0;
    double availableHours = 0;
    double failureHours = 0;
    double mtbfTotal = 0;
    double mttrTotal = 0;
    // The picked machines' MTBF and MTTR in this period (none: no row).
    std::array<std::optional<double>, 10> pickedMtbf;
    std::array<std::optional<double>, 10> pickedMttr;

    // The mean of the machines' figures with mean, else the pooled MTBF of
    // the sums; the MTTR is the mean of the machines' MTTR either way.
    std::optional<double> mtbfSummary(bool mean) const;
    std::optional<double> mttrSummary() const;
};

struct PeriodResult
{
    std::vector<MtbfRow> rows; // one per machine and period with available time
    std::vector<PeriodRow> periods;
    std::array<bool, 10> pickedHasData{};
};

// MTBF and MTTR of every machine in every week or month of a range, summed
// per period, with up to ten picked machines followed on their own. The day
// totals are rewritten as MtbfByMachine writes them (one transaction); a
// failure that runs over a period's first midnight counts in both periods.
class MtbfByPeriod
{
    Q_DECLARE_TR_FUNCTIONS(statistics::MtbfByPeriod)

public:
    static constexpr int maxPicked = 10;

    explicit MtbfByPeriod(core::db::Connection &connection);

    // The periods of a range in date order; empty for missing or reversed dates.
    static std::vector<Period> periodsOf(QDate from, QDate to, PeriodKind kind);
    static QString keyOf(QDate day, PeriodKind kind);
    // The warning for too many picked machines, or empty.
    static QString pickedRefusal(int picked);

    // None for missing or reversed dates or more than ten picked machines.
    // withoutFailures keeps rows without failures in the period sums.
    std::optional<PeriodResult> compute(const std::vector<MachineRef> &machines, QDate from,
                                        QDate to, PeriodKind kind, const QStringList &picked,
                                        bool withoutFailures,
                                        const MtbfByMachine::Progress &progress = {});

private:
    core::db::Connection &m_connection;
};

} // namespace statistics::mtbf
