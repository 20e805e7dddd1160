/*
 * Groups writes into one unit, using its own transaction when none is open and a savepoint
 * otherwise. Just one of m_transaction and m_savepoint is set while the scope is open; commit and
 * rollback clear it, so the rollback in the destructor then finds nothing to do.
 */
#include "core/modules/tdm2/WriteScope.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Transaction.h"

#include <utility>

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;

namespace {

const QString savepointName = u"velmaris_write_scope"_s;

} // namespace

WriteScope::WriteScope(db::Connection &connection)
    : m_connection(connection)
{
    if (!connection.inTransaction()) {
        m_transaction = std::make_unique<db::Transaction>(connection);
        return;
    }
    connection.exec(u"SAVEPOINT "_s + savepointName);
    m_savepoint = true;
}

// Defined here because the header only forward-declares Transaction, and unique_ptr needs the full
// type to delete it.
WriteScope::~WriteScope()
{
    try {
        rollback();
    } catch (const db::DbError &) {
        // A destructor must not throw; the connection reports a lost
        // connection on its next statement.
    }
}

void WriteScope::commit()
{
    if (m_transaction) {
        // If this throws, the transaction is still held and the destructor rolls it back.
        m_transaction->commit();
        m_transaction.reset();
        return;
    }
    if (std::exchange(m_savepoint, false)) {
        // A post-error handler may have rolled the caller's transaction back.
        if (!m_connection.inTransaction())
            throw db::DbError(db::DbError::Kind::Other,
                              u"The transaction was rolled back before its commit"_s);
        m_connection.exec(u"RELEASE SAVEPOINT "_s + savepointName);
    }
}

void WriteScope::rollback()
{
    if (m_transaction) {
        m_transaction->rollback();
        m_transaction.reset();
        return;
    }
    // Without an open transaction the savepoint is gone as well, and there is nothing to undo.
    if (std::exchange(m_savepoint, false) && m_connection.inTransaction()) {
        m_connection.exec(u"ROLLBACK TO SAVEPOINT "_s + savepointName);
        // ROLLBACK TO undoes the writes but keeps the savepoint itself, so it has to be released
        // separately.
        m_connection.exec(u"RELEASE SAVEPOINT "_s + savepointName);
    }
}

} // namespace core::modules::tdm2
