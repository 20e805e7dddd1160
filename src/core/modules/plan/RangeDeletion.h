#pragma once

namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
}

namespace core::modules::plan {

// Deletes every record the cursor shows (its master's range and its filter)
// in one call, in one transaction (or the caller's): the planning engine
// clears a machine's resources that are not fixed before it plans again.
// A failure deletes nothing.
void deleteAllRecords(data::TableDataset &cursor, db::Connection &connection);

} // namespace core::modules::plan
