#include "core/modules/plan/RangeDeletion.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"

#include <optional>

namespace core::modules::plan {

void deleteAllRecords(data::TableDataset &cursor, db::Connection &connection)
{
    std::optional<db::Transaction> write;
    if (!connection.inTransaction())
        write.emplace(connection);
    if (!cursor.isActive())
        cursor.open();
    else
        cursor.refresh();
    cursor.first();
    while (!cursor.isEmpty())
        cursor.remove();
    if (write)
        write->commit();
}

} // namespace core::modules::plan
