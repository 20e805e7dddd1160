#pragma once

#include "people/WorkerFilter.h"
#include "people/time/CalendarTransfer.h"

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}

namespace people {

// The shared worker list of the logged user's data modules (TDM.fftPracovnici).
core::data::TableDataset &sharedWorkers(core::AppContext &context);

// Its filter through the main window's worker record filter, which the list
// is handed to first (the data modules are rebuilt at a re-login).
WorkerFilter sharedWorkerFilter(shell::Shell &shell, core::AppContext &context);

// Every worker the shared list shows with his current team, in its order;
// the list back on its first row.
QList<time::CalendarTransfer::Worker> shownWorkerTeams(core::AppContext &context);

} // namespace people
