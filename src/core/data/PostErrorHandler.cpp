#include "core/data/PostErrorHandler.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/db/Connection.h"

namespace core::data {

QString postErrorText(const db::DbError &error, const QString &identification)
{
    // Message lines are joined with LF followed by CR throughout the program.
    return error.userText() + QStringLiteral("\n\r") + identification;
}

PostErrorHandler::PostErrorHandler(db::Connection &connection, Prompt &prompt)
    : m_connection(&connection)
    , m_prompt(&prompt)
{
}

ErrorAction PostErrorHandler::operator()(Dataset &dataset, const db::DbError &error) const
{
    const QString text = postErrorText(error, dataset.identification());
    if (m_connection->inTransaction()) {
        try {
            m_connection->rollback();
        } catch (const db::DbError &) {
            // The connection reports its loss on the next statement.
        }
    }
    m_prompt->error(text);
    return ErrorAction::Abort;
}

} // namespace core::data
