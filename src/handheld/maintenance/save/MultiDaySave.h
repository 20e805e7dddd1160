#pragma once

#include "handheld/maintenance/save/EntryRecord.h"

#include <QDateTime>
#include <QJsonObject>

namespace core::db {
class Connection;
}

namespace handheld::maintenance {

struct EntryState;

// ZapisVicedenni on the server: a further work period of an open multi-day
// record (the repair kind of the entry, else its plan kind, and its number),
// then the linked report, the downtime journal and the automatic issue, in
// one transaction.
class MultiDaySave
{
public:
    MultiDaySave(core::db::Connection &connection, EntryRecord::User user, QDateTime now);

    QJsonObject save(const EntryState &entry, const EntryRecord::Issue &issue);

private:
    core::db::Connection &m_connection;
    EntryRecord::User m_user;
    QDateTime m_now;
};

} // namespace handheld::maintenance
