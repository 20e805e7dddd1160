/*
 * Sets up a dataset of its own for the caller: index, condition and read-only state are in place
 * before it is opened, so the first read already follows them. The caller owns the returned
 * dataset.
 */
#include "machines/codetrees/ReadOnlyList.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/schema/tables/SchemaTables.h"
#include "machines/SubtreeMembers.h"

namespace machines::codetrees {

std::unique_ptr<core::data::TableDataset> readOnlyList(core::db::Connection &connection,
                                                       const QString &table, const QString &name,
                                                       const QString &index, const QString &field,
                                                       const QString &value)
{
    // The table must be one the schema knows, because the lookup's result is dereferenced at once.
    auto list = std::make_unique<core::data::TableDataset>(connection,
                                                           *core::schema::findTable(table), name);
    list->setIndexName(index);
    if (!value.isEmpty()) {
        list->setRequiredCondition(
            std::make_shared<SubtreeMembers>(connection.dialect(), field, QStringList{value}));
        list->setFiltered(true);
    }
    list->setReadOnly(true);
    list->open();
    return list;
}

} // namespace machines::codetrees
