#pragma once

#include <QString>

namespace core::connection {

// Recognising a database server on this computer.

// True when the part of the name after the first "@" (or the whole name),
// trimmed, is exactly "127.0.0.1".
bool JeLokalniAdresa(const QString &serverName);
// The server search asks this for TCP/IP names only.
bool JeLokalniServer(quint8 protocol, const QString &serverName);

// True when a PostgreSQL server accepts connections on this computer's local
// socket at the given port.
bool JeSpustenLokalniServer(int port);
// The local server's name for the local-socket transport: the folder of its
// socket; empty when none runs.
QString NazevLokalnihoServeru(int port);

// The folders where PostgreSQL servers put their local sockets.
QStringList localSocketFolders();

} // namespace core::connection
