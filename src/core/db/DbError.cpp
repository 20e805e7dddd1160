/*
 * Builds the exception for a failed database operation and derives two things from its kind: the
 * number that TextChybyDB() is keyed by, and the user's message made from that text and the
 * server's.
 */
#include "core/db/DbError.h"

#include "core/db/TextChybyDB.h"

#include <QCoreApplication>

namespace core::db {

// The text for what() is taken from the member, since the parameter is already moved from; this
// needs m_serverText declared before m_what.
DbError::DbError(Kind kind, QString serverText, QString nativeCode, QString sql)
    : m_kind(kind)
    , m_serverText(std::move(serverText))
    , m_nativeCode(std::move(nativeCode))
    , m_sql(std::move(sql))
    , m_what(m_serverText.toUtf8())
{
}

int DbError::code() const
{
    switch (m_kind) {
    case Kind::DuplicateKey: return ErrorCode::DuplicateKey;
    case Kind::RequiredMissing: return ErrorCode::RequiredMissing;
    case Kind::RecordLocked: return ErrorCode::RecordLocked;
    case Kind::TableLocked: return ErrorCode::TableLocked;
    case Kind::TransactionActive: return ErrorCode::TransactionActive;
    case Kind::LockFailed: return ErrorCode::LockFailed;
    case Kind::Other:
    case Kind::ConnectionFailed:
    case Kind::TransactionRunning: break;
    }
    return 0;
}

QString transactionRunningText()
{
    return QCoreApplication::translate("core::db::Connection",
                                       "Transakce je již jednou spuštěna! Zkuste znovu.");
}

QString DbError::userText() const
{
    // With only one of the two texts present, that one stands alone, without a separator.
    const QString own = TextChybyDB(code());
    if (own.isEmpty() || m_serverText.isEmpty())
        return own.isEmpty() ? m_serverText : own;
    // Message lines are joined with LF followed by CR throughout the program.
    return own + QStringLiteral("\n\r") + m_serverText;
}

} // namespace core::db
