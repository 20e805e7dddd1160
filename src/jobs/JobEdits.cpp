/*
 * Posts the pending edits of the job's header, rows, operations, work reports and material; a
 * dataset not being edited is skipped.
 */
#include "jobs/JobEdits.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMzak.h"

namespace jobs {

void postJobEdits(core::modules::TDMzak &dm)
{
    for (core::data::TableDataset *dataset :
         {&dm.fftZakH, &dm.fftZakR, &dm.fftZakOp, &dm.fftZakVyk, &dm.nxZakMat})
        if (dataset->isEditing())
            dataset->post();
}

} // namespace jobs
