#pragma once

#include <QString>

namespace core {
struct AppContext;
}

namespace core::data {
class TableDataset;
}

namespace statistics::workerprints {

// The layout key of the cost-centre print.
inline const QString costCentrePrintKey = QStringLiteral("NSprac");

// "Nákladová střediska": the worker rows of the list, narrowed to the period
// the print dialog asks for, printed by cost centre with each centre's hours;
// the list is in the worker order again afterwards.
void printCostCentres(core::AppContext &context, core::data::TableDataset &rows);

} // namespace statistics::workerprints
