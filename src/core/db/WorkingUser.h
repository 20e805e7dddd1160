#pragma once

#include <QString>

namespace core::db {

class Connection;

// The user who works on a connection (the code of his account; 0 before a
// login), by which another session refused a row this one holds is told who
// holds it (core::data::RowLock). On PostgreSQL the server lists him with the
// session as its application name, also with a session opened again after
// the server went away. Kept by the connection's name.
namespace workinguser {

void set(const Connection &connection, int userCode);
int of(const Connection &connection);
int of(const QString &connectionName);

// How the server lists a session of this program worked on by the user: the
// program's name, then "/" and the user's code once somebody logged in.
QString sessionName(int userCode);
// The user of a session the server lists by sessionName(), 0 for another.
int userOfSession(const QString &sessionName);

} // namespace workinguser

} // namespace core::db
