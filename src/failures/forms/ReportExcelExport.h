#pragma once

#include <QString>

#include <functional>

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}
namespace core::services {
class DesktopOpener;
}
namespace ui::grid {
class GridColumns;
}

namespace failures {

// "Export - Excel" of a list of failure reports: "Žádná hlášení pro export!"
// when it is empty; otherwise the workbook (sheet "Hlášení") of the columns
// as the grid shows them, into the file chosen (".xlsx" added), then offered
// to open.
void exportReportsToExcel(core::AppContext &context, core::services::DesktopOpener &opener,
                          core::data::Dataset &list, const ui::grid::GridColumns &columns,
                          const std::function<QString()> &chooseFile);

} // namespace failures
