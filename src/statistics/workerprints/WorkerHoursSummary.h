#pragma once

#include <QString>

#include <functional>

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

// "Export - výkony pracovníků sumář": the hours of each worker over the
// list's rows (its filter, narrowed to the period the print dialog asks for),
// written to the workbook the user names and opened. chooseFile gets the
// folder and the proposed name and returns the file; empty: nothing is
// written. Returns the file written, empty when none.
QString exportWorkerHoursSummary(
    core::AppContext &context, core::data::TableDataset &list,
    const std::function<QString(const QString &folder, const QString &name)> &chooseFile,
    core::services::DesktopOpener &opener);

} // namespace statistics::workerprints
