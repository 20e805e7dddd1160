#pragma once

#include "core/connection/DatabaseLocator.h"
#include "core/connection/ServerCatalogue.h"

#include <future>

namespace core::connection {

// The real catalogue: PostgreSQL servers named in the settings ("KnownServers")
// for TCP/IP, the local socket for the local transport, and the SQLite files of
// the data folder for the embedded database ("local server").
class DatabaseServerCatalogue final : public ServerCatalogue
{
public:
    explicit DatabaseServerCatalogue(QSettings &store);

    QStringList findServers(quint8 protocol, int port) override;
    QStringList listAliases(quint8 protocol, const QString &server, int port,
                            const QString &through) override;
    // The same list made on a worker thread while the caller goes on: a
    // server's takes a connection of its own. The settings are read now, on
    // the calling thread; get() answers the list or throws what listAliases
    // throws. The embedded files are listed at once.
    std::future<QStringList> listAliasesAhead(quint8 protocol, const QString &server, int port,
                                              const QString &through);
    bool localServerRuns(int port) override;
    QString localServerName(int port) override;
    QString computerName() override;

private:
    QStringList embeddedAliases() const;
    core::db::ConnectionParams serverParams(quint8 protocol, const QString &server, int port,
                                            const QString &through);
    // Touches no settings: runs on any thread.
    static QStringList serverAliases(core::db::ConnectionParams params);

    QSettings &m_store;
    DatabaseLocator m_locator;
};

} // namespace core::connection
