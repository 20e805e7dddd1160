#pragma once

struct sqlite3;

namespace admin::service {

// While it lives, the statements an SQLite connection prepares may do only
// what the mode allows, and reads of secret columns give null. Reading: a
// query of the data (and the connection refuses writes, query_only);
// changing: also writes and schema changes, never attaching files, pragmas,
// transactions of their own or loading code.
class SqliteAuthorizer
{
public:
    enum class Mode { Reading, Changing };

    SqliteAuthorizer(sqlite3 *handle, Mode mode);
    ~SqliteAuthorizer();
    SqliteAuthorizer(const SqliteAuthorizer &) = delete;
    SqliteAuthorizer &operator=(const SqliteAuthorizer &) = delete;

private:
    static int authorize(void *mode, int action, const char *first, const char *second,
                         const char *database, const char *trigger);

    sqlite3 *m_handle;
    Mode m_mode;
};

} // namespace admin::service
