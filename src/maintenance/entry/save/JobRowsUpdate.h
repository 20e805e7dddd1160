#pragma once

#include <QVariant>

namespace core::data {
class DataModules;
}

namespace maintenance::entry {

struct SaveRecord;

// Inside the save's transaction, the job rows a job or deployment record
// writes off: the job's work report of the record's key takes the times and
// hours of the record's worker and leaves the plan as performed, and is saved
// again through the job module so that its operation, row and job add it up;
// the installation that plans whole operations finishes the operation
// instead; a deployment plan row leaves the plan as performed.
class JobRowsUpdate
{
public:
    // The record's current worker row (TDM2::fftUdrzbyPrac).
    struct Worker
    {
        QVariant from;  // CasOd
        QVariant to;    // CasDo
        QVariant hours; // Hodiny
    };

    // job: the job the entry was started for, 0 when none.
    JobRowsUpdate(core::data::DataModules &modules, int job);

    void run(const SaveRecord &record, const Worker &worker);

private:
    void finishOperation(const SaveRecord &record);
    void writeOffReport(const SaveRecord &record, const Worker &worker);
    // The report saved again on the job module's cursors, each positioned on
    // the report's job, row and operation.
    void postThroughJobs(int job, const QString &drawing, const QVariant &operation,
                         const SaveRecord &record);

    core::data::DataModules &m_modules;
    int m_job;
};

} // namespace maintenance::entry
