#pragma once

#include <QString>
#include <QtGlobal>

namespace core::db {
class Connection;
class SaveScope;
} // namespace core::db

namespace core::services {

// The one numbering of a machine's performed maintenance of a kind outside
// its plan (a repair written on the handheld, a fixed permit, a repair from
// an invoice), and the one lock every writer of a machine's numbers holds:
// the machine's row (PostgreSQL FOR UPDATE; on SQLite the writing transaction
// holds the file). It is taken inside the record's save scope, so a second
// server or workstation numbering the same machine waits until the first
// commits and then reads the number it wrote. Without a scope there is no
// number: a lock outside a transaction would hold nothing.
class MaintenanceRecordNumber
{
public:
    explicit MaintenanceRecordNumber(const db::SaveScope &record);

    // Locks the machine's numbers until the transaction ends; a machine
    // without its row locks nothing and numbers as before.
    void lock(const QString &machine) const;
    // 1 + the larger of the kind's last plan row of the machine not skipped
    // and its last performed record, each 0 when there is none; the machine
    // locked first.
    qint64 next(const QString &machine, const QString &kind) const;

private:
    db::Connection &m_connection;
};

} // namespace core::services
