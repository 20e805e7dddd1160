#include "jobs/MassRollUp.h"

#include "core/app/Prompt.h"
#include "core/data/ViewHold.h"
#include "core/modules/TDMzak.h"

#include <cmath>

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
            for (jobs.first(); !jobs.eof(); jobs.next()) {
                if (cancelled && cancelled())
                    break;
                ++done;
                if (progress && count > 0)
                    progress(int(std::lround(double(done) / count * 100.0)));
                for (rows.first(); !rows.eof(); rows.next())
                    m_dm.PrepocetDoRadku();
                m_dm.PrepocetDoHlavicky();
            }
        }
        jobs.gotoBookmark(at);
    }
    if (done == count)
        m_prompt.message(tr("OK!"));
    return done;
}

} // namespace jobs
