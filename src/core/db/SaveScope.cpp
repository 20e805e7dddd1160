#include "core/db/SaveScope.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Transaction.h"

#include <atomic>
#include <utility>

namespace core::db {

using namespace Qt::StringLiterals;

namespace {

// Nested scopes need distinct names: releasing an outer savepoint by a name
// an inner one shares would release the inner one instead.
QString nextSavepointName()
{
    static std::atomic<quint64> counter{0};
    return u"velmaris_save_"_s + QString::number(++counter);
}

} // namespace

SaveScope::SaveScope(Connection &connection)
    : m_connection(connection)
{
    if (!connection.inTransaction()) {
        m_transaction = std::make_unique<Transaction>(connection);
        return;
    }
    m_savepoint = nextSavepointName();
    connection.exec(u"SAVEPOINT "_s + m_savepoint);
}

SaveScope::~SaveScope()
{
    try {
        rollback();
    } catch (const DbError &) {
        // A destructor must not throw; the connection reports a lost
        // connection on its next statement.
    }
}

void SaveScope::commit()
{
    if (m_transaction) {
        m_transaction->commit();
        m_transaction.reset();
        return;
    }
    const QString savepoint = std::exchange(m_savepoint, QString());
    if (savepoint.isEmpty())
        return;
    // A post-error handler may have rolled the caller's transaction back.
    if (!m_connection.inTransaction())
        throw DbError(DbError::Kind::Other, u"The transaction was rolled back before its commit"_s);
    m_connection.exec(u"RELEASE SAVEPOINT "_s + savepoint);
}

void SaveScope::rollback()
{
    if (m_transaction) {
        m_transaction->rollback();
        m_transaction.reset();
        return;
    }
    const QString savepoint = std::exchange(m_savepoint, QString());
    if (!savepoint.isEmpty() && m_connection.inTransaction()) {
        m_connection.exec(u"ROLLBACK TO SAVEPOINT "_s + savepoint);
        m_connection.exec(u"RELEASE SAVEPOINT "_s + savepoint);
    }
}

} // namespace core::db
