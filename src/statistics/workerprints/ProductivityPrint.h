#pragma once

namespace core {
struct AppContext;
}

namespace core::data {
class TableDataset;
}

namespace statistics::workerprints {

// "Produktivita práce": the rows with a work type in the work-type order,
// printed in the list print's layout. With a period from the print dialog
// the rows are the list's own within it; without one every row with a work
// type, whatever the list's filter. The list keeps the work-type order and
// gets its filter back. list: the register's list of worker rows.
void printProductivity(core::AppContext &context, core::data::TableDataset &list);

} // namespace statistics::workerprints
