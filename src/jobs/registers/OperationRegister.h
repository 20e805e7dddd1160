#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <memory>

namespace core::data {
class DataModules;
class TableDataset;
} // namespace core::data
namespace core::db {
class Connection;
}

namespace jobs {

// "Evidence operací": every operation of every job with its job, its
// sub-assembly and its series looked up and the plan for all pieces computed.
struct OperationRegister
{
    static inline const QString listTab = QStringLiteral("TabSheet1");

    // The register's cursor on ZakOp and the tables its names are looked up
    // in; the sources outlive the cursor's look-ups when released first.
    struct Cursors
    {
        std::unique_ptr<core::data::TableDataset> jobs;
        std::unique_ptr<core::data::TableDataset> parts;
        std::unique_ptr<core::data::TableDataset> series;
        std::unique_ptr<core::data::TableDataset> operations;
    };
    static Cursors cursors(core::db::Connection &connection, core::data::DataModules &modules);
    static ui::kit::RegisterDeclaration declaration(core::data::TableDataset &operations);
};

} // namespace jobs
