/*
 * Chooses a transport from the protocol number and builds the matching connection parameters,
 * either an embedded SQLite file or PostgreSQL over TCP or a local socket. The locator remembers
 * the transport of its last call, so the result for an unknown protocol depends on the calls
 * before it. Folder, login and reconnect time are read from the store on each request, so a
 * changed setting takes effect at the next call.
 */
#include "core/connection/DatabaseLocator.h"

#include "core/connection/LocalServer.h"

#include <QDir>
#include <QStandardPaths>

namespace core::connection {

DatabaseLocator::DatabaseLocator(QSettings &store)
    : m_store(store)
{
}

QString DatabaseLocator::dataFolder() const
{
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Velmaris");
    return m_store.value(QStringLiteral("DataFolder"), fallback).toString();
}

QString DatabaseLocator::sessionUser() const
{
    return m_store.value(QStringLiteral("DbUser"), QStringLiteral("velmaris")).toString();
}

int DatabaseLocator::reconnectSeconds() const
{
    return m_store.value(QStringLiteral("ReconnectSeconds"), 30).toInt();
}

QString DatabaseLocator::embeddedFile(const QString &alias) const
{
    return QDir(dataFolder()).filePath(alias + embeddedSuffix());
}

core::db::ConnectionParams DatabaseLocator::locate(const ConnectionSettings &settings)
{
    quint8 transport = settings.Protocol;
    // Protocol 7 after a call with protocol 0 gives TCP again; on a new locator it gives the local
    // socket.
    if (transport > ConnectionSettings::Embedded)
        transport = m_lastTransport;
    m_lastTransport = transport;

    if (transport == ConnectionSettings::Embedded)
        return core::db::ConnectionParams::sqliteFile(embeddedFile(settings.AliasName));
    auto params = core::db::ConnectionParams::postgresDatabase(settings.AliasName);
    params.port = quint16(settings.Port);
    params.user = sessionUser();
    if (transport == ConnectionSettings::TcpIp) {
        const qsizetype at = settings.ServerName.indexOf(u'@');
        params.host = (at < 0 ? settings.ServerName : settings.ServerName.mid(at + 1)).trimmed();
    } else {
        // A found local server is named "<socket folder>@<computer>".
        const QString folder = settings.ServerName.section(u'@', 0, 0).trimmed();
        // An absolute folder is used as it stands; otherwise a local server is looked up by port,
        // so params.port must be set before this. If that gives nothing, the first socket folder
        // is used, which needs a non-empty list.
        params.host = QDir::isAbsolutePath(folder) ? folder : NazevLokalnihoServeru(params.port);
        if (params.host.isEmpty())
            params.host = localSocketFolders().constFirst();
    }
    return params;
}

} // namespace core::connection
