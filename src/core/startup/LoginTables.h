#pragma once

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace core::startup {

// The tables the login reads, checked before the login dialog: a users table
// with more fields than the program knows was upgraded by a newer program;
// otherwise the users and settings tables are brought to the program's
// structure, so the login never reads a field that is not there yet.
class LoginTables
{
public:
    LoginTables(db::Connection &connection, Prompt &prompt);

    // False when the users table is newer than the program.
    bool usersTableKnown() const;
    // Restructures Uis and Param where they differ from their definitions.
    void bringUp() const;
    // Both, in this order: false (and nothing restructured) for a newer users table.
    bool prepare() const;

private:
    db::Connection &m_connection;
    Prompt &m_prompt;
};

} // namespace core::startup
