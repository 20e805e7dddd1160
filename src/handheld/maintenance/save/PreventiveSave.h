#pragma once

#include "handheld/maintenance/save/EntryRecord.h"

#include <QDateTime>
#include <QJsonObject>

namespace core::db {
class Connection;
}

namespace handheld::maintenance {

struct EntryState;

// ZapisPrevence on the server: the plan row picked on the device, looked up
// again, becomes a performed-maintenance record under its kind and number,
// with the planned material merged into the entered and the planned
// professions added; then the linked report, the downtime journal, the
// series and plan, and the automatic issue, all in one transaction.
class PreventiveSave
{
public:
    PreventiveSave(core::db::Connection &connection, EntryRecord::User user, QDateTime now);

    // {"planMissing": true} with nothing written when the plan row is no
    // longer there (written off elsewhere meanwhile); else the answer of the
    // repair save. Throws maintenance::entry::SaveAbandoned when the plan
    // row's further series is missing, nothing written either.
    QJsonObject save(const EntryState &entry, const EntryRecord::Issue &issue);

private:
    core::db::Connection &m_connection;
    EntryRecord::User m_user;
    QDateTime m_now;
};

} // namespace handheld::maintenance
