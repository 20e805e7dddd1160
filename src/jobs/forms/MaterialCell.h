#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace jobs::forms {

// The material cell (KodMat) of a job's or a norm's material grid: its "…"
// opens the material card as a picker on the row's code (nothing while a
// card is open elsewhere) and writes the chosen material into the row (a new
// one when there is none), which is then saved.
void attachMaterialCell(ui::forms::DatasetGrid &grid, core::data::TableDataset &material,
                        core::AppContext &context, const core::ScreenRegistry &screens);

} // namespace jobs::forms
