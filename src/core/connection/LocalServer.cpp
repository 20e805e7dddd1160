/*
 * Recognises a local PostgreSQL server in two ways: by the loopback address in its name, or by a
 * socket file in one of the known folders.
 */
#include "core/connection/LocalServer.h"

#include <QFileInfo>
#include <QStringList>

namespace core::connection {

// The comparison is textual and nothing is resolved, so "localhost" does not count as local.
bool JeLokalniAdresa(const QString &serverName)
{
    const qsizetype at = serverName.indexOf(u'@');
    const QString address = at < 0 ? serverName : serverName.mid(at + 1);
    return address.trimmed() == u"127.0.0.1";
}

bool JeLokalniServer(quint8, const QString &serverName)
{
    return JeLokalniAdresa(serverName);
}

QStringList localSocketFolders()
{
    return {QStringLiteral("/var/run/postgresql"), QStringLiteral("/tmp")};
}

QString NazevLokalnihoServeru(int port)
{
    // Port 5432 gives "/.s.PGSQL.5432". The first folder holding that file wins; no connection is
    // attempted.
    const QString socketName = QStringLiteral("/.s.PGSQL.%1").arg(port);
    for (const QString &folder : localSocketFolders())
        if (QFileInfo::exists(folder + socketName))
            return folder;
    return {};
}

bool JeSpustenLokalniServer(int port)
{
    return !NazevLokalnihoServeru(port).isEmpty();
}

} // namespace core::connection
