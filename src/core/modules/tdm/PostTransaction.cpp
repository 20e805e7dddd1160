/*
 * Keeps a transaction open from run, called before a dataset's post, until that dataset reports
 * success or failure, so that the extra writes and the record stand or fall together. Handlers
 * already set on the dataset are kept and called in turn.
 */
#include "core/modules/tdm/PostTransaction.h"

#include "core/data/Dataset.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Transaction.h"

namespace core::modules::tdm {

PostTransaction::PostTransaction(data::Dataset &dataset, db::Connection &connection)
    : m_connection(connection)
{
    dataset.events.afterPost = [this, next = dataset.events.afterPost](data::Dataset &d) {
        // Moved out before the commit, so a failing commit or a post made by the next handler
        // finds no old transaction.
        if (const auto write = std::move(m_transaction))
            write->commit();
        if (next)
            next(d);
    };
    dataset.events.onPostError =
        [this, next = dataset.events.onPostError](data::Dataset &d, const db::DbError &error) {
            const data::ErrorAction action = next ? next(d, error) : data::ErrorAction::Fail;
            // A retry keeps the writes already made for the next attempt.
            if (action != data::ErrorAction::Retry)
                m_transaction.reset();
            return action;
        };
}

PostTransaction::~PostTransaction() = default;

void PostTransaction::run(const std::function<void()> &writes,
                          std::initializer_list<data::Dataset *> cursors)
{
    // Inside a caller's transaction the writes simply join it.
    if (!m_transaction && !m_connection.inTransaction())
        m_transaction = std::make_unique<db::Transaction>(m_connection);
    try {
        writes();
    } catch (...) {
        // Does nothing for joined writes; the caller decides about its own transaction.
        m_transaction.reset();
        release(cursors);
        throw;
    }
}

void PostTransaction::release(std::initializer_list<data::Dataset *> cursors)
{
    for (data::Dataset *cursor : cursors) {
        try {
            cursor->cancel();
        } catch (const db::DbError &) {
            // Still inside the caller's failed transaction: the caller's
            // error is the one to report.
        }
    }
}

} // namespace core::modules::tdm
