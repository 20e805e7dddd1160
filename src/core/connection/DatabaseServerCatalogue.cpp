/*
 * Answers the server search: which servers to try for a protocol, which databases one of them
 * offers, and what this computer itself has. Database lists take one of two paths: embedded ones
 * come from file names in the data folder, server ones from a short-lived connection that queries
 * pg_database. Whatever needs the settings runs on the calling thread; serverAliases gets finished
 * parameters by value and so can run on a worker.
 */
#include "core/connection/DatabaseServerCatalogue.h"

#include "core/connection/LocalServer.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"

#include <QDir>
#include <QHostInfo>
#include <QUuid>

#include <future>

namespace core::connection {

namespace {
// Limits one connection attempt; when serverAliases falls back to a second attempt, the limit
// applies to that one anew.
constexpr int searchTimeoutSeconds = 5;
const QString maintenanceDatabase = QStringLiteral("postgres");
} // namespace

DatabaseServerCatalogue::DatabaseServerCatalogue(QSettings &store)
    : m_store(store)
    , m_locator(store)
{
}

// The names are not tried here. The local socket falls under default and yields an empty list,
// which ServerDetection then fills from localServerRuns and localServerName.
QStringList DatabaseServerCatalogue::findServers(quint8 protocol, int)
{
    switch (protocol) {
    case ConnectionSettings::TcpIp:
        return m_store.value(QStringLiteral("KnownServers")).toStringList();
    case ConnectionSettings::Embedded: return {ConnectionSettings::defaultServerName};
    default: return {};
    }
}

QStringList DatabaseServerCatalogue::listAliases(quint8 protocol, const QString &server, int port,
                                                 const QString &through)
{
    if (protocol == ConnectionSettings::Embedded)
        return embeddedAliases();
    return serverAliases(serverParams(protocol, server, port, through));
}

std::future<QStringList> DatabaseServerCatalogue::listAliasesAhead(quint8 protocol,
                                                                   const QString &server, int port,
                                                                   const QString &through)
{
    if (protocol == ConnectionSettings::Embedded) {
        // An already fulfilled promise gives the caller the same future type without starting a
        // thread.
        std::promise<QStringList> files;
        files.set_value(embeddedAliases());
        return files.get_future();
    }
    // The arguments are evaluated before the thread starts, which keeps the locator and the
    // settings off the worker. Destroying the returned future waits for the worker to end.
    return std::async(std::launch::async, &DatabaseServerCatalogue::serverAliases,
                      serverParams(protocol, server, port, through));
}

QStringList DatabaseServerCatalogue::embeddedAliases() const
{
    QStringList aliases;
    const QDir folder(m_locator.dataFolder());
    // Cut off again below: if the suffix were ".db", the file sklad.db would be offered as sklad.
    const QString suffix = DatabaseLocator::embeddedSuffix();
    for (const QString &file : folder.entryList({u'*' + suffix}, QDir::Files, QDir::Name))
        aliases.append(file.chopped(suffix.size()));
    return aliases;
}

core::db::ConnectionParams DatabaseServerCatalogue::serverParams(quint8 protocol,
                                                                 const QString &server, int port,
                                                                 const QString &through)
{
    ConnectionSettings settings;
    settings.Protocol = protocol;
    settings.ServerName = server;
    settings.Port = port;
    settings.AliasName = through.isEmpty() ? maintenanceDatabase : through;
    core::db::ConnectionParams params = m_locator.locate(settings);
    params.connectTimeoutSeconds = searchTimeoutSeconds;
    return params;
}

QStringList DatabaseServerCatalogue::serverAliases(core::db::ConnectionParams params)
{
    // The random id keeps the names of simultaneous probes distinct. The probe is declared before
    // the query so that it is destroyed after it.
    core::db::Connection probe(QStringLiteral("detect-")
                               + QUuid::createUuid().toString(QUuid::Id128));
    try {
        probe.open(params);
    } catch (const core::db::DbError &) {
        // A database the server does not have (or the role may not open) is
        // no failure of the server: its list then tells so.
        if (params.database == maintenanceDatabase)
            throw;
        // A failure of this second attempt is not caught and reaches the caller.
        params.database = maintenanceDatabase;
        probe.open(params);
    }
    // Only the databases the role may open are offered.
    QSqlQuery query = probe.exec(
        QStringLiteral("SELECT datname FROM pg_database WHERE NOT datistemplate AND datallowconn "
                       "AND datname <> 'postgres' AND has_database_privilege(oid, 'CONNECT') "
                       "ORDER BY datname"));
    QStringList aliases;
    while (query.next())
        aliases.append(query.value(0).toString());
    return aliases;
}

bool DatabaseServerCatalogue::localServerRuns(int port)
{
    return JeSpustenLokalniServer(port);
}

QString DatabaseServerCatalogue::localServerName(int port)
{
    return NazevLokalnihoServeru(port);
}

QString DatabaseServerCatalogue::computerName()
{
    return QHostInfo::localHostName();
}

} // namespace core::connection
