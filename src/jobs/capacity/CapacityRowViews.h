#pragma once

#include <memory>
#include <vector>

namespace core::data {
struct DataContext;
class TableDataset;
} // namespace core::data

namespace jobs::capacity {

// The screen's own cursors of "Evidence OperDny/OperMes": the day rows and the
// month rows of the capacity planning, each with the type's name
// (NazevOpCalc, empty for a type since deleted) and the machine hours still
// available (ZbyloDispHodinCalc = StrDispHodin − RealHodin). Read only.
struct CapacityRowViews
{
    static CapacityRowViews make(const core::data::DataContext &context);

    std::unique_ptr<core::data::TableDataset> days;
    std::unique_ptr<core::data::TableDataset> months;
    std::unique_ptr<core::data::TableDataset> types; // the names' source
};

} // namespace jobs::capacity
