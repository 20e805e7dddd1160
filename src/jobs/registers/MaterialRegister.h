#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <QVariant>

#include <memory>
#include <vector>

namespace core::data {
class DataModules;
class Dataset;
class TableDataset;
} // namespace core::data
namespace core::db {
class Connection;
}

namespace jobs {

// "Evidence materiálu podsestav": every material row of every sub-assembly
// with the material's name and unit, and its totals per material code.
struct MaterialRegister
{
    static inline const QString listTab = QStringLiteral("TabSheet1");

    struct Cursors
    {
        std::unique_ptr<core::data::TableDataset> catalogue;
        std::unique_ptr<core::data::TableDataset> material;
    };
    // One code's total: the quantities summed, the quality and size of its
    // first row, the name and unit of the catalogue.
    struct Total
    {
        QString code;
        double quantity = 0;
        QVariant quality;
        QVariant size;
        QVariant name;
        QVariant unit;
    };

    static Cursors cursors(core::db::Connection &connection, core::data::DataModules &modules);
    static ui::kit::RegisterDeclaration declaration(core::data::TableDataset &material);
    // "Součet za KodMat": the rows the list shows (its filter), in code order.
    static std::vector<Total> totals(core::data::Dataset &material);
};

} // namespace jobs
