#pragma once

#include <QString>

namespace core::login {

// The server name the login form shows: the database server's for a server
// database, the words "místní databáze" for the embedded one (protocol 2).
QString loginServerName(quint8 protocol, const QString &serverName);

} // namespace core::login
