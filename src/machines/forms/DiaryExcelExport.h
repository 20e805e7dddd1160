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

namespace machines {

// "Export - Excel" of both readings diaries: "Žádné věty pro export!" for an
// empty list; otherwise the rows as the list shows them (its filter and
// columns) on the sheet "Deník diagnostik" of the file chosen (".xlsx"
// added), then offered to open.
void exportDiaryToExcel(core::AppContext &context, core::services::DesktopOpener &opener,
                        core::data::Dataset &list, const ui::grid::GridColumns &columns,
                        const std::function<QString()> &chooseFile);

} // namespace machines
