#pragma once

namespace core::db {
class Connection;
}

namespace stock::taking {

// The connections to this database now: on the shared server its sessions
// of client programs, the application server's (velmaris-server, or an
// older "QvxAppServ") left out; the embedded file knows only its own.
int connectedClients(const core::db::Connection &connection);

} // namespace stock::taking
