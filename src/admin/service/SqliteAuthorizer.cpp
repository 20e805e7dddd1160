/*
 * Narrows what a connection's statements may do for as long as one object lives. The constructor
 * sets query_only for reading and installs a callback, which SQLite asks about each action while
 * it compiles a statement. The answer allows the action, fails the statement or turns a column
 * read into null. The destructor lifts both again, so the object has to outlive the statements
 * prepared under it.
 */
#include "admin/service/SqliteAuthorizer.h"

#include "admin/service/SecretColumns.h"

#include <QString>

#include <sqlite3.h>

namespace admin::service {

SqliteAuthorizer::SqliteAuthorizer(sqlite3 *handle, Mode mode)
    : m_handle(handle)
    , m_mode(mode)
{
    if (m_mode == Mode::Reading)
        sqlite3_exec(m_handle, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    // SQLite keeps the address of m_mode, not its value, so the object has to stay where it is.
    sqlite3_set_authorizer(m_handle, &SqliteAuthorizer::authorize, &m_mode);
}

SqliteAuthorizer::~SqliteAuthorizer()
{
    sqlite3_set_authorizer(m_handle, nullptr, nullptr);
    if (m_mode == Mode::Reading)
        sqlite3_exec(m_handle, "PRAGMA query_only = 0", nullptr, nullptr, nullptr);
}

int SqliteAuthorizer::authorize(void *mode, int action, const char *first, const char *second,
                                const char *, const char *)
{
    const bool changing = *static_cast<const Mode *>(mode) == Mode::Changing;
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE: return SQLITE_OK;
    case SQLITE_READ:
        // IGNORE lets the statement compile with null in place of the column, where DENY would
        // fail it whole.
        return first && second
                && SecretColumns::isSecret(QString::fromUtf8(first), QString::fromUtf8(second))
            ? SQLITE_IGNORE
            : SQLITE_OK;
    case SQLITE_FUNCTION: {
        const QString name = QString::fromUtf8(second ? second : "");
        for (const char *unsafe :
             {"load_extension", "readfile", "writefile", "edit", "fts3_tokenizer"})
            if (name.compare(QLatin1StringView(unsafe), Qt::CaseInsensitive) == 0)
                return SQLITE_DENY;
        return SQLITE_OK;
    }
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_VIEW:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_ALTER_TABLE:
    case SQLITE_REINDEX:
    case SQLITE_ANALYZE: return changing ? SQLITE_OK : SQLITE_DENY;
    default:
        // Attaching files, pragmas, transactions and savepoints, temporary
        // objects, virtual tables.
        return SQLITE_DENY;
    }
}

} // namespace admin::service
