#pragma once

#include "core/connection/DatabaseLocator.h"
#include "core/connection/ServerCatalogue.h"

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
    bool localServerRuns(int port) override;
    QString localServerName(int port) override;
    QString computerName() override;

private:
    QSettings &m_store;
    DatabaseLocator m_locator;
};

} // namespace core::connection
