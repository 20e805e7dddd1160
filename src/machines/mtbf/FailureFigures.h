#pragma once

#include <QDate>
#include <QStringList>

#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace machines::mtbf {

// The availability figures of a period, in hours: what the MTBF tab shows and
// the weekly overview reads.
struct Figures
{
    double failureHours = 0; // total time lost to failures
    double intensity = 0;    // λ: failures per hour of operation
    double mtbfHours = 0;
    double mtbfMinutes = 0;
    std::optional<double> mttrHours; // none without a failure
    int failures = 0;

    // From the available time and the failure time (fractions of a day) and
    // the number of failures. With no operating time left λ is 0 and the MTBF
    // is the whole available time.
    static Figures of(double availableDays, double failureDays, int failures);
};

// Failure time and number of failures of each production day recomputed from
// the day's downtime rows and stored on its available-time row, and the
// period's figures. Each machine is computed alone: a day row never gets
// another machine's failures. A failure row continues the failure before it
// (and is not counted again) only when the machine's row before it is a
// failure ending at 23:59:59 on the previous day and it starts at 00:00:00.
class FailureFigures
{
public:
    // One production day of a machine as the recomputation wrote it, in
    // fractions of a day.
    struct DayTotals
    {
        QDate day;
        double available = 0;
        double failure = 0;
        int failures = 0;
        // The day's first failure row continues the failure of the day before
        // (so a period beginning on this day counts that failure once more).
        bool opensWithContinuation = false;
    };

    explicit FailureFigures(core::db::Connection &connection);

    // The machines' day rows of the period (both days included) in one
    // transaction; the figures sum over the machines. None when no machine
    // has an available-time row in the period or the dates are missing or
    // reversed: nothing is written then.
    std::optional<Figures> recompute(const QStringList &machines, QDate from, QDate to);

    // One machine's day rows of the period rewritten, in day order, inside the
    // caller's transaction; empty when it has none.
    std::vector<DayTotals> recomputeDays(const QString &machine, QDate from, QDate to);

private:
    struct Totals
    {
        double available = 0;
        double failure = 0;
        int failures = 0;
        bool anyDay = false;
    };
    Totals recomputeMachine(const QString &machine, QDate from, QDate to);

    core::db::Connection &m_connection;
};

} // namespace machines::mtbf
