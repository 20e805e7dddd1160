#pragma once

namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
}
namespace core::filter {
struct SqlCondition;
}

namespace core::modules::plan {

// Deletes every record the cursor shows (its master's range and its filter)
// in one call, in one transaction (or the caller's): the planning engine
// clears a machine's resources that are not fixed before it plans again.
// A failure deletes nothing.
void deleteAllRecords(data::TableDataset &cursor, db::Connection &connection);

// The rows of the cursor's table that `chosen` names deleted by a few
// statements, inside the caller's write transaction, and announced to the
// table's cursors; false, having deleted nothing, where another session
// holds one of them for editing (deleting it through the cursor would be
// refused, naming its machine).
bool deleteAtOnce(const data::TableDataset &cursor, const filter::SqlCondition &chosen);

} // namespace core::modules::plan
