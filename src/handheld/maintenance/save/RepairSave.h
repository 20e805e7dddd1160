#pragma once

#include "handheld/maintenance/save/EntryRecord.h"

#include <QDateTime>
#include <QJsonObject>

namespace core::db {
class Connection;
}

namespace handheld::maintenance {

struct EntryState;

// ZapisOpravy on the server: the repair entry becomes a performed-maintenance
// record of the machine's accepted kind, or the user's own, numbered after
// the kind's plan rows and records, with the linked report, the downtime
// journal and the automatic issue, all in one transaction. Nothing stays
// written when any step but the downtime journal fails.
class RepairSave
{
public:
    RepairSave(core::db::Connection &connection, EntryRecord::User user, QDateTime now);

    // The record's kind: the machine's accepted kind when it has it assigned,
    // else the user's own. Empty when he has none.
    QString kindOf(const EntryState &entry) const;

    // The answer to the device: {"ProfPC", "reportUpdated", "postponed",
    // "PorHlas", "mtbfError", "cDokl", "belowMinimum"...}.
    QJsonObject save(const EntryState &entry, const EntryRecord::Issue &issue);

private:
    core::db::Connection &m_connection;
    EntryRecord::User m_user;
    QDateTime m_now;
};

} // namespace handheld::maintenance
