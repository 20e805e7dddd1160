#pragma once

#include <QString>
#include <QStringList>

namespace core::connection {

// What the server search asks of the world: which servers answer on a
// transport, and which databases a server offers. Both throw DbError on failure.
// The databases are read through a connection to `through` (the database the
// user named, which his role may open) or, when that is empty, to the server's
// maintenance database.
class ServerCatalogue
{
public:
    virtual ~ServerCatalogue() = default;
    virtual QStringList findServers(quint8 protocol, int port) = 0;
    virtual QStringList listAliases(quint8 protocol, const QString &server, int port,
                                    const QString &through) = 0;
    virtual bool localServerRuns(int port) = 0;
    virtual QString localServerName(int port) = 0;
    virtual QString computerName() = 0;
};

} // namespace core::connection
