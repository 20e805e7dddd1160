#include "core/db/SqliteWriteLog.h"

#include <QString>

#include <sqlite3.h>

#include <cstring>

namespace core::db {

namespace {

std::string foldedName(const char *name, size_t length)
{
    std::string folded(name, length);
    for (char &c : folded)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return folded;
}

} // namespace

SqliteWriteLog::SqliteWriteLog(sqlite3 *handle)
    : m_handle(handle)
{
    sqlite3_update_hook(m_handle, &SqliteWriteLog::rowWritten, this);
    sqlite3_rollback_hook(m_handle, &SqliteWriteLog::transactionRolledBack, this);
}

SqliteWriteLog::~SqliteWriteLog()
{
    sqlite3_update_hook(m_handle, nullptr, nullptr);
    sqlite3_rollback_hook(m_handle, nullptr, nullptr);
    sqlite3_finalize(m_dataVersion);
}

quint64 &SqliteWriteLog::writesOf(const char *table)
{
    // The low four bits are dropped before the slot is chosen: address 0x1230 gives 0x123, 291,
    // and 291 % 8 is slot 3. Two tables sharing a slot just replace each other; their counts stay
    // in m_writes.
    Recent &recent = m_recent[(reinterpret_cast<quintptr>(table) >> 4) % m_recent.size()];
    if (recent.address != table || recent.name != table) {
        recent.address = table;
        recent.name = table;
        recent.writes = &m_writes[foldedName(table, std::strlen(table))];
    }
    return *recent.writes;
}

void SqliteWriteLog::rowWritten(void *log, int, const char *, const char *table, long long)
{
    auto &self = *static_cast<SqliteWriteLog *>(log);
    ++self.m_rows;
    ++self.writesOf(table);
}

void SqliteWriteLog::transactionRolledBack(void *log)
{
    static_cast<SqliteWriteLog *>(log)->rolledBack();
}

// PRAGMA data_version: it changes exactly when another connection committed
// to the database file.
qint64 SqliteWriteLog::otherCommits()
{
    if (!m_dataVersion
        && sqlite3_prepare_v2(m_handle, "PRAGMA data_version", -1, &m_dataVersion, nullptr)
            != SQLITE_OK) {
        sqlite3_finalize(m_dataVersion);
        m_dataVersion = nullptr;
        return -qint64(++m_failures);
    }
    const bool read = sqlite3_step(m_dataVersion) == SQLITE_ROW;
    const qint64 value = read ? sqlite3_column_int64(m_dataVersion, 0) : 0;
    // The reset ends the read, so the kept statement can run afresh next time. The value has to be
    // taken from the row before it.
    sqlite3_reset(m_dataVersion);
    // A failed read gives a value no stamp holds twice.
    return read ? value : -qint64(++m_failures);
}

TableStamp SqliteWriteLog::stamp(const QString &table)
{
    TableStamp stamp;
    const QByteArray name = table.toUtf8();
    // A lookup that adds nothing: a table not written yet keeps the stamp's zero.
    if (const auto found = m_writes.find(foldedName(name.constData(), size_t(name.size())));
        found != m_writes.end())
        stamp.writes = found->second;
    stamp.rollbacks = m_rollbacks;
    // Rows SQLite counts but names no table for: a table emptied whole.
    stamp.unattributed = qint64(sqlite3_total_changes64(m_handle)) - qint64(m_rows);
    stamp.commits = otherCommits();
    stamp.schema = qint64(m_schemaChanges);
    return stamp;
}

} // namespace core::db
