#include "core/db/Transaction.h"

#include "core/db/Connection.h"

namespace core::db {

Transaction::Transaction(Connection &connection)
    : m_connection(connection)
{
    m_connection.beginTransaction();
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        m_connection.rollback();
    } catch (const DbError &) {
        // A destructor must not throw; the connection reports a lost
        // connection on its next statement.
    }
}

void Transaction::commit()
{
    // A post-error handler may have rolled the work back already; committing
    // what was run after it would store half of it.
    if (!m_connection.inTransaction())
        throw DbError(DbError::Kind::Other,
                      QStringLiteral("The transaction was rolled back before its commit"));
    m_connection.commit();
    m_open = false;
}

void Transaction::rollback()
{
    m_open = false;
    m_connection.rollback();
}

} // namespace core::db
