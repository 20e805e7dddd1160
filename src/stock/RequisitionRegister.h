#pragma once

#include "core/data/FilterExpression.h"
#include "ui/kit/RegisterDeclaration.h"

#include <memory>

namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
}

namespace stock {

// The cursors of a requisition register: the heads newest last and their
// lines, a detail of the head by its number. Each register has its own; the
// heads take the user's filters through the program's filter compiler.
struct RequisitionCursors
{
    RequisitionCursors(core::db::Connection &connection,
                       const core::data::FilterCompiler &filterCompiler);
    ~RequisitionCursors();

    std::unique_ptr<core::data::TableDataset> heads;
    std::unique_ptr<core::data::TableDataset> lines;
};

// The registers' one tab by the name the declaration gives it.
struct RequisitionTabs
{
    static inline const QString Heads = QStringLiteral("TabSheet1");
};

// "Evidence Žádanky" (read-only) and "Potvrzování výdeje na žádankách" as
// the register piece sees them: one tab with the heads' list above the lines.
ui::kit::RegisterDeclaration requisitionRegisterDeclaration(const QString &formName,
                                                            RequisitionCursors &cursors);

} // namespace stock
