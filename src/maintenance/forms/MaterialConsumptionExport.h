#pragma once

class QWidget;

namespace core {
struct AppContext;
}

namespace maintenance {

// "Spotřeba materiálu aktuální údržby": the current record's material rows
// (date, code, name, quantity, unit) through the export wizard; a record
// without material is told so and no wizard opens.
void exportMaterialConsumption(core::AppContext &context, QWidget *parent);

} // namespace maintenance
