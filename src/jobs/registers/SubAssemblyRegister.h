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

// "Evidence podsestav (řádků zakázek)": every sub-assembly of every job with
// its job's data beside it, on the register's own cursors.
struct SubAssemblyRegister
{
    static inline const QString listTab = QStringLiteral("TabSheet1");
    static inline const QString userFilterList = QStringLiteral("ZakR");

    struct Cursors
    {
        // The sources first: the rows look their values up in them.
        std::unique_ptr<core::data::TableDataset> jobs;
        std::unique_ptr<core::data::TableDataset> partners;
        std::unique_ptr<core::data::TableDataset> analysisTypes;
        std::unique_ptr<core::data::TableDataset> rows;
    };
    static Cursors cursors(core::db::Connection &connection, core::data::DataModules &modules);
    static ui::kit::RegisterDeclaration declaration(core::data::TableDataset &rows);
    // "Naplnit Zadavatele z hlavičky zakázky": every row's orderer from its
    // job, by one statement. The rows changed.
    static int fillOrderers(core::db::Connection &connection);
};

} // namespace jobs
