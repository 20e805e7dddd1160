/*
 * Creates a dataset over the named table on the context's connection, sets its index and hands
 * ownership to the caller, who also has to open it.
 */
#include "jobs/capacity/ViewCursor.h"

#include "core/data/DataContext.h"
#include "core/data/TableDataset.h"

namespace jobs::capacity {

std::unique_ptr<core::data::TableDataset> viewCursor(const core::data::DataContext &context,
                                                     const QString &table, const QString &name,
                                                     const QString &index)
{
    auto rows =
        std::make_unique<core::data::TableDataset>(context.connection, context.table(table), name);
    rows->setIndexName(index);
    return rows;
}

} // namespace jobs::capacity
