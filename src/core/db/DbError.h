#pragma once

#include <QSqlError>
#include <QString>

#include <exception>

namespace core::db {

// Everything about one failed database operation: what kind of failure it was
// (backend-independent), the backend's own code and text, the SQL that ran, and
// the message for the user.
class DbError : public std::exception
{
public:
    enum class Kind {
        Other,
        DuplicateKey,       // a unique key met twice
        RequiredMissing,    // a required field left empty
        RecordLocked,       // a row held by another session
        TableLocked,        // the table (or the whole file) held by another session
        TransactionActive,  // an active transaction blocks the action
        LockFailed,         // the attempt to lock a row failed
        ConnectionFailed,   // the database cannot be reached or opened
        TransactionRunning, // a second transaction was asked while one runs
    };

    DbError(Kind kind, QString serverText, QString nativeCode = {}, QString sql = {});

    Kind kind() const { return m_kind; }
    const QString &serverText() const { return m_serverText; }
    const QString &nativeCode() const { return m_nativeCode; }
    const QString &sql() const { return m_sql; }

    // The error code the program's messages are keyed by (0 when the kind has none).
    int code() const;
    // The readable text for the kind followed by the server's message, or the
    // server's message alone when the kind has no text of its own.
    QString userText() const;

    const char *what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    QString m_serverText;
    QString m_nativeCode;
    QString m_sql;
    QByteArray m_what;
};

// The refusal of a second transaction while one runs, for the places that
// refuse before they ask anything.
QString transactionRunningText();

} // namespace core::db
