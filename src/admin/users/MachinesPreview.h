#pragma once

#include <memory>

namespace core {
class Clock;
}
namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data
namespace core::db {
class Connection;
}

namespace admin::users {

// The machines a user sees under his rights filter (the first rights row of
// the user, with its case and whole-value options), read only.
class MachinesPreview
{
public:
    MachinesPreview(core::db::Connection &connection, const core::Clock &clock);
    ~MachinesPreview();

    core::data::Dataset &machines() const;

    // A user without a filter leaves the list closed and empty; a filter the
    // machines do not take throws its filter error and leaves it closed too.
    void showFor(int kodUis);
    void close();

private:
    core::db::Connection &m_connection;
    std::unique_ptr<core::data::TableDataset> m_machines;
};

} // namespace admin::users
