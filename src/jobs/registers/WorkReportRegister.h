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

// "Evidence výkazů": every work report of every job, by worker, with the
// difference to the plan and its fulfilment.
struct WorkReportRegister
{
    static inline const QString listTab = QStringLiteral("TabSheet1");

    // The register's own cursor on ZakVyk with the names looked up and the
    // plan comparison computed.
    static std::unique_ptr<core::data::TableDataset> cursor(core::db::Connection &connection,
                                                            core::data::DataModules &modules);
    static ui::kit::RegisterDeclaration declaration(core::data::TableDataset &reports);
    // "0.00 %" of the plan met: 100 exactly, more for fewer hours; none
    // without a plan.
    static QVariant fulfilment(double planned, double hours);
};

} // namespace jobs
