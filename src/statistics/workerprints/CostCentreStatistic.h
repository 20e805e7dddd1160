#pragma once

#include <QString>

namespace core {
struct AppContext;
}

namespace core::data {
class TableDataset;
}

namespace core::services {
class DesktopOpener;
}

namespace statistics::workerprints {

// The installations (Param.AdrKod codes) whose matrix lines are machine
// groups (the first four characters of the machine number) in place of
// cost centres.
inline const QString machineLinesSetting = QStringLiteral("WorkerRows/MachineMatrixInstallation");

// "Statistika dle střediska a pracovníka (xlsx)": the hours of the worker
// rows the list holds under its filter, by cost centre and active worker,
// written to "QVX_Strediska_Prac.xlsx" in the documents folder of the
// parameters (else the user's own documents folder) and opened. The list
// itself is left where it stands. Returns the file written; empty after an
// error, which is shown. The header names the quick period the list shows
// (periodLabel), else the list's filter.
QString exportCostCentreMatrix(core::AppContext &context, core::data::TableDataset &list,
                               core::services::DesktopOpener &opener,
                               const QString &periodLabel = {});

} // namespace statistics::workerprints
