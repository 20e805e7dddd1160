#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QTime>

#include <vector>

namespace core::data {
class DataModules;
}

namespace core::modules {

// The cost and hour totals of the maintenance record on which DM.fftUdrzbyAll
// stands, derived from its rows on the shared cursors: labour from the worker
// rows, material from the material rows, external costs from the invoice rows
// assigned to it, downtime from the record itself, person-hours and elapsed
// hours. The caller positions the record first.
class MaintenanceCosts
{
    Q_DECLARE_TR_FUNCTIONS(MaintenanceCosts)

public:
    explicit MaintenanceCosts(data::DataModules &modules);

    // Recomputes and stores every total and the hours and worker count of each
    // profession row, in one transaction (a savepoint inside the caller's). A
    // failure is shown and leaves the record and its rows as they were. In the
    // read-only mode nothing happens.
    void PrepocetNakladuUdrzby();
    // Recomputes and stores only the elapsed hours (SumaClovHod2). An error
    // goes to the caller.
    void MergeUdrzbyPracTimes();

    struct WorkInterval
    {
        QDateTime day;
        QTime from;
        QTime to; // 00:00 or invalid: midnight at the end of the day
    };
    // The union of the intervals, day by day, in time order; an end of 00:00
    // is midnight. Intervals that end before they start count nothing.
    static std::vector<WorkInterval> merged(std::vector<WorkInterval> intervals);
    // The hours of the union.
    static double unionHours(std::vector<WorkInterval> intervals);

private:
    struct Totals;

    void sumProfessions(Totals &totals);
    void sumMaterial(Totals &totals);
    void sumExternal(Totals &totals);
    // Fills DM.rxUdrzbyPrac with the merged intervals of the record's workers
    // and sums their hours there; noWorkers tells a record without worker rows.
    double mergedHours(bool &noWorkers);
    void showFailure(const QString &reason) const;

    data::DataModules &m_modules;
};

} // namespace core::modules
