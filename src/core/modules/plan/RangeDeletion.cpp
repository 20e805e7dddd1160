#include "core/modules/plan/RangeDeletion.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

namespace core::modules::plan {

void deleteAllRecords(data::TableDataset &cursor, db::Connection &connection)
{
    db::SaveScope write(connection);
    if (!cursor.isActive())
        cursor.open();
    else
        cursor.refresh();
    cursor.first();
    while (!cursor.isEmpty())
        cursor.remove();
    write.commit();
}

} // namespace core::modules::plan
