#pragma once

namespace core::db {
class Connection;
}
namespace maintenance::entry {
struct SaveRecord;
}

namespace handheld::maintenance {

// After a preventive maintenance, inside its save's transaction: the
// desktop's series update records the performed level or kind (throwing
// maintenance::entry::SaveAbandoned when the further series is missing),
// the written-off plan row goes with its rows (a planned repair's stays),
// and the machine's due plan rows are marked JeKzapisu.
class PreventiveReplanning
{
public:
    explicit PreventiveReplanning(core::db::Connection &connection);

    void run(const ::maintenance::entry::SaveRecord &record);

private:
    core::db::Connection &m_connection;
};

} // namespace handheld::maintenance
