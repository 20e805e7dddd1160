#pragma once

#include <QCoreApplication>
#include <QVariantList>

#include <functional>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMzak;
}

namespace jobs {

// "Hromadný přepočet": every listed job's rows rolled up, then the job, with
// the jobs module's bulk flag raised so a saved row does not roll its job up
// again. Asks first with the number of listed jobs; stops at once when
// cancelled() answers true before a job (Esc held); progress gets the percent
// done. The listed jobs are rolled up by grouped statements a batch at a time
// (core::modules::tdmzak::JobRollUpBatch), each left to its rules record by
// record where they must see it. An error ends the run and leaves the flag
// down; the caller shows it.
class MassRollUp
{
    Q_DECLARE_TR_FUNCTIONS(jobs::MassRollUp)

public:
    MassRollUp(core::modules::TDMzak &dm, core::Prompt &prompt);

    // The jobs done; -1 when the user said No.
    int run(const std::function<bool()> &cancelled, const std::function<void(int)> &progress);

private:
    // fftZakH's job: its rows, then the job, record by record.
    void rollUpCurrent();
    // step() answers false to stop before the next job.
    void rollUpInBatches(const QVariantList &listed, const std::function<bool()> &step);

    core::modules::TDMzak &m_dm;
    core::Prompt &m_prompt;
};

} // namespace jobs
