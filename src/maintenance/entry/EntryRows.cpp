#include "maintenance/entry/EntryRows.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

std::unique_ptr<core::data::TableDataset> ownCursor(core::data::DataModules &modules,
                                                    const QString &table, const QString &index)
{
    core::data::DataContext &context = modules.context();
    auto rows = std::make_unique<core::data::TableDataset>(context.connection, context.table(table),
                                                           u"tbl"_s + table + u"Zapis"_s);
    rows->setIndexName(index);
    rows->open();
    return rows;
}

void reread(core::data::TableDataset &rows)
{
    if (rows.isEditing())
        rows.cancel();
    rows.refresh();
}

} // namespace maintenance::entry
