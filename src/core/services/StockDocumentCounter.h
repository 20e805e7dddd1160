#pragma once

#include <QtGlobal>

namespace core::db {
class Connection;
}

namespace core::services {

// The one program-wide counter of final stock document numbers
// (Param.CisSkladDokl), shared by the desktop's fix and the handheld's
// writer. Both run inside the document's transaction: take() locks the
// settings row (PostgreSQL FOR UPDATE; on SQLite the writing transaction
// already holds the file), so a second writer waits until the first commits
// and then reads the advanced counter.
class StockDocumentCounter
{
public:
    explicit StockDocumentCounter(const db::Connection &connection);

    // The next final number, the settings row locked until the transaction
    // ends. Throws DbError outside a transaction.
    qint64 take() const;
    // Leaves the counter at number + 1.
    void advance(qint64 number) const;

private:
    const db::Connection &m_connection;
};

} // namespace core::services
