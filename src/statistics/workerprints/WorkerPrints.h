#pragma once

namespace core {
struct AppContext;
}

namespace statistics::workerprints {

// The worker statistics join the print menu of the register of worker rows
// (its contributed prints); call before any screen opens.
void registerWorkerPrints(core::AppContext &context);

} // namespace statistics::workerprints
