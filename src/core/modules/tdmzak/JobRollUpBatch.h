#pragma once

#include <QString>
#include <QVariantList>

#include <map>
#include <utility>

namespace core::modules {
class TDMzak;
}

namespace core::modules::tdmzak {

// The bulk roll-up of many jobs at once: the rows' hours, money and scrap
// from their operations, work reports and material, then the jobs' totals and
// periods, leaving the tables as rolling up each job's rows and then the job
// record by record (JobRollUps in bulk) would. The stored rows are read by a
// few grouped statements a batch of jobs, each sum made as the record-by-
// record roll-up makes it (money products rounded one by one), and only the
// rows that change are written, by statements prepared once, in one save
// scope a batch. A job whose roll-up a rule must see record by record is left
// to the caller: operations to be finished (their planned hours go to the
// reports), work reports lacking their period or type, a job without its
// visible number or without rows and type (the job's save completes them),
// a value its field refuses, and a record another session holds for editing.
class JobRollUpBatch
{
public:
    explicit JobRollUpBatch(TDMzak &dm);

    // Rolls the jobs up (their keys, CisZak); answers those left to the
    // record-by-record roll-up, in the order given. The cursors of the three
    // tables learn of the writes; a failure rolls the batch back whole.
    QVariantList run(const QVariantList &jobs);

private:
    struct Batch;
    // The batch's jobs, rows, operations, reports and material, as stored.
    void read(Batch &batch, const QVariantList &keys);
    void rollUpRows(Batch &batch);
    void leaveHeld(Batch &batch);
    void writeRows(Batch &batch);
    void writeJobs(Batch &batch, const QVariantList &keys);
    // A statement's text quoted for the backend, with `(?…)` as many
    // placeholders as keys; made once a text and count.
    const QString &sql(const QString &text, qsizetype keys = 0);

    TDMzak &m_dm;
    std::map<std::pair<QString, qsizetype>, QString> m_sql;
};

} // namespace core::modules::tdmzak
