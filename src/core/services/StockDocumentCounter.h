#pragma once

#include <QtGlobal>

namespace core::db {
class Connection;
class SaveScope;
}

namespace core::services {

// The one program-wide counter of final stock document numbers
// (Param.CisSkladDokl), shared by the desktop's fix and the handheld's
// writer. It is made inside the document's save scope, whose transaction
// holds the lock take() places on the settings row (PostgreSQL FOR UPDATE;
// on SQLite the writing transaction already holds the file), so a second
// writer waits until the first commits and then reads the advanced counter.
// Without a scope there is no counter: a lock outside a transaction would
// hold nothing.
class StockDocumentCounter
{
public:
    explicit StockDocumentCounter(const db::SaveScope &document);

    // The next final number, the settings row locked until the transaction
    // ends.
    qint64 take() const;
    // Leaves the counter at number + 1.
    void advance(qint64 number) const;

private:
    const db::Connection &m_connection;
};

} // namespace core::services
