#include "core/db/SaveScope.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Transaction.h"

#include <atomic>
#include <exception>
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

SaveScope::SaveScope(Connection &connection, AfterRollback afterRollback, Undo undo)
    : m_connection(connection)
    , m_afterRollback(std::move(afterRollback))
{
    if (!connection.inTransaction()) {
        m_transaction = std::make_unique<Transaction>(connection);
        return;
    }
    if (undo == Undo::ByCaller)
        return;
    m_savepoint = nextSavepointName();
    connection.exec(u"SAVEPOINT "_s + m_savepoint);
}

std::optional<QString> SaveScope::runningRefusal(const Connection &connection)
{
    if (!connection.inTransaction())
        return std::nullopt;
    return transactionRunningText();
}

bool SaveScope::refusesRunning(const Connection &connection, core::Prompt &prompt)
{
    const std::optional<QString> refusal = runningRefusal(connection);
    if (refusal)
        prompt.warning(*refusal);
    return refusal.has_value();
}

SaveScope::~SaveScope()
{
    try {
        rollback();
    } catch (const std::exception &) {
        // A destructor must not throw (it mostly runs while the error that
        // failed the writes is on its way up); the connection reports a lost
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
    if (m_savepoint.isEmpty())
        return;
    // A post-error handler may have rolled the caller's transaction back; the
    // savepoint stays named, so the rollback to come runs the undo step.
    if (!m_connection.inTransaction())
        throw DbError(DbError::Kind::Other, u"The transaction was rolled back before its commit"_s);
    m_connection.exec(u"RELEASE SAVEPOINT "_s + m_savepoint);
    m_savepoint.clear();
}

void SaveScope::rollback()
{
    const bool open = m_transaction || !m_savepoint.isEmpty();
    // The undo step runs even when the rollback itself failed: the cursors
    // show undone rows either way.
    struct AfterUndo
    {
        SaveScope &scope;
        bool run;
        ~AfterUndo()
        {
            if (!run || !scope.m_afterRollback)
                return;
            try {
                std::exchange(scope.m_afterRollback, {})();
            } catch (const std::exception &) {
                // The failure that rolled the writes back is the one to
                // report; a cursor that could not read again does so itself
                // on its next use.
            }
        }
    } afterUndo{*this, open};
    undoWrites();
}

void SaveScope::undoWrites()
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
