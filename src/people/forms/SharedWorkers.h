#pragma once

#include "people/WorkerFilter.h"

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

} // namespace people
