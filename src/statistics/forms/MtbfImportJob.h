#pragma once

namespace core {
struct AppContext;
}
namespace shell::jobs {
struct JobOwners;
class JobLog;
} // namespace shell::jobs

namespace statistics {

// The nightly job's unattended import of the available time from the stored
// import (Param.MTBFpath): each refused line, "Total Errors" and
// "Total Imported=0" go to the job log's "MTBFerror.log"; the failure totals
// of the machines and days it wrote are then recomputed.
void attachMtbfImport(shell::jobs::JobOwners &owners, core::AppContext &context,
                      shell::jobs::JobLog &log);

} // namespace statistics
