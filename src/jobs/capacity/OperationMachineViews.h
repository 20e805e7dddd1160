#pragma once

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace core::data {
struct DataContext;
class TableDataset;
} // namespace core::data

namespace jobs::capacity {

// The screen's own cursors of "Evidence OperStroje / ZakOpPrac": the machines
// of the operation types (OperStroje, only edited here: the operation-type
// code list makes and deletes the rows) with the names of type and machine,
// and the workers allowed for each type (ZakOpPrac, read only) with the
// type's and the worker's names. A main operation must be an operation type.
// The name sources come along; whoever shows the views keeps them all.
struct OperationMachineViews
{
    Q_DECLARE_TR_FUNCTIONS(jobs::capacity::OperationMachineViews)

public:
    static OperationMachineViews make(const core::data::DataContext &context);

    std::unique_ptr<core::data::TableDataset> machines;
    std::unique_ptr<core::data::TableDataset> workers;
    std::vector<std::unique_ptr<core::data::TableDataset>> sources;
};

} // namespace jobs::capacity
