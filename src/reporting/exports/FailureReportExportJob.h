#pragma once

namespace core {
struct AppContext;
}
namespace shell::jobs {
struct JobOwners;
}

namespace reporting {

// The timed export of the failure reports into the folder `Param.HlasExpPath`;
// the customer's columns where the workstation setting
// "Reporting/FailureExportCustomerInstallation" names this installation.
void attachFailureReportExport(shell::jobs::JobOwners &owners, core::AppContext &context);

} // namespace reporting
