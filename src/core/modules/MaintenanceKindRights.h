#pragma once

#include <QString>

#include <optional>

namespace core::data {
class TableDataset;
}

namespace core::modules {

// Whether the logged user may work with a maintenance kind: a kind without
// rows in DrUdrRights is open to everyone, otherwise only to the users listed.
// The last answer is kept, so the guards of one record's rows read the table
// once; a new login starts empty.
class MaintenanceKindRights
{
public:
    explicit MaintenanceKindRights(data::TableDataset &drUdrRights);

    // The logged user's code (KODUIS); forgets the kept answer.
    void setUser(int userCode);

    bool KontrolaDrUdrRights(const QString &kind);

private:
    data::TableDataset &m_table;
    int m_user = 0;
    std::optional<std::pair<QString, bool>> m_cache;
};

} // namespace core::modules
