/*
 * Recalculates the listed jobs in one run, by one of two routes. Normally the job numbers are
 * collected first and handed on in batches; when something is still being edited, or no list of
 * numbers can be had, the cursor walks job by job instead. Both routes share one step function
 * that checks for cancelling, counts and reports progress.
 */
#include "jobs/MassRollUp.h"

#include "core/app/Prompt.h"
#include "core/data/ViewHold.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdmzak/JobRollUpBatch.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace jobs {

MassRollUp::MassRollUp(core::modules::TDMzak &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
{
}

int MassRollUp::run(const std::function<bool()> &cancelled,
                    const std::function<void(int)> &progress)
{
    core::data::TableDataset &jobs = m_dm.fftZakH;
    if (!jobs.isActive())
        jobs.open();
    const int count = jobs.recordCount();
    if (!m_prompt.confirm(tr("Chcete opravdu spustit?") + u" ["_s + QString::number(count)
                          + u"]"_s))
        return -1;
    int done = 0;
    {
        // The window showing the jobs follows once, after the walk.
        const core::data::ViewHold hold({&jobs, &m_dm.fftZakR});
        const core::data::Bookmark at = jobs.bookmark();
        core::data::TableDataset &rows = m_dm.fftZakR;
        if (!rows.isActive())
            rows.open();
        {
            const auto bulk = m_dm.bulkRecalculation();
            // An open edit, or a PuvodniPocetKs above zero, rules out the batches and sends the
            // run along the cursor.
            const bool pending = jobs.isEditing() || rows.isEditing() || m_dm.fftZakOp.isEditing()
                || m_dm.PuvodniPocetKs > 0;
            const std::optional<QVariantList> listed =
                pending ? std::nullopt : jobs.shownValues(u"CisZak"_s);
            const auto step = [&] {
                if (cancelled && cancelled())
                    return false;
                // Counted before the job is rolled up: with 3 jobs the percentages are 33, 67 and
                // 100, the last one reported while the third job is still to do.
                ++done;
                if (progress && count > 0)
                    progress(int(std::lround(double(done) / count * 100.0)));
                return true;
            };
            if (listed) {
                rollUpInBatches(*listed, step);
            } else {
                for (jobs.first(); !jobs.eof() && step(); jobs.next())
                    rollUpCurrent();
            }
        }
        jobs.gotoBookmark(at);
    }
    // A cancelled run falls short of count and ends without this message.
    if (done == count)
        m_prompt.message(tr("OK!"));
    return done;
}

void MassRollUp::rollUpCurrent()
{
    core::data::TableDataset &rows = m_dm.fftZakR;
    for (rows.first(); !rows.eof(); rows.next())
        m_dm.PrepocetDoRadku();
    m_dm.PrepocetDoHlavicky();
}

// The listed jobs a batch at a time by the grouped roll-up; those a rule must
// see record by record are rolled up on the list's cursor.
void MassRollUp::rollUpInBatches(const QVariantList &listed, const std::function<bool()> &step)
{
    constexpr qsizetype batchSize = 500;
    core::modules::tdmzak::JobRollUpBatch batch(m_dm);
    core::data::TableDataset &jobs = m_dm.fftZakH;
    QVariantList keys;
    const auto rollUp = [&] {
        for (const QVariant &job : batch.run(keys))
            if (jobs.locate(u"CisZak"_s, {job}))
                rollUpCurrent();
        keys.clear();
    };
    for (const QVariant &job : listed) {
        if (!step())
            break;
        keys.append(job);
        if (keys.size() == batchSize)
            rollUp();
    }
    // Rolls up the remainder, also after a cancel, since those jobs are already counted: 1200 jobs
    // go as 500, 500 and 200.
    rollUp();
    jobs.refresh();
}

} // namespace jobs
