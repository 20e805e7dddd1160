#pragma once

namespace core {
struct AppContext;
}
namespace shell::jobs {
struct JobOwners;
}

namespace stock {

// The spare-parts file import of the folder Param.RavellaTXT names, as the
// catalogue's "Import Ravella" and the hourly job run it: the catalogue and
// code lists the shared datasets show are read again afterwards. A stopped
// run is told to the user, the log holding its counters.
void runRavellaImport(core::AppContext &context);

// The hourly job's owner.
void attachRavellaImport(shell::jobs::JobOwners &owners, core::AppContext &context);

} // namespace stock
