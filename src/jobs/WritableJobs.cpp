/*
 * Clears the read-only state of the job header and row cursors, closing and reopening an active
 * one around the change and leaving a closed one closed.
 */
#include "jobs/WritableJobs.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMzak.h"

namespace jobs {

void makeJobsWritable(core::modules::TDMzak &dm)
{
    for (core::data::TableDataset *jobs : {&dm.fftZakH, &dm.fftZakR}) {
        if (!jobs->isReadOnly())
            continue;
        const bool active = jobs->isActive();
        if (active)
            jobs->close();
        jobs->setReadOnly(false);
        if (active)
            jobs->open();
    }
}

} // namespace jobs
