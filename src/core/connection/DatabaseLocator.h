#pragma once

#include "core/connection/ConnectionSettings.h"
#include "core/db/ConnectionParams.h"

#include <QSettings>

namespace core::connection {

// Turns a workstation's connection settings into the parameters of the one
// database connection:
// - protocol 2: the embedded SQLite file "<alias>.sqlite" in the data folder;
// - protocol 0: PostgreSQL over TCP at the server (the part after "@" when the
//   name carries an address) and port, database = alias;
// - protocol 1, and any unknown protocol on the first attempt: PostgreSQL over
//   its local socket (the server name when it is a folder); an unknown protocol
//   later keeps the transport of the attempt before.
// The database session login is an installation setting ("DbUser"); its
// password is never stored here: libpq reads it from the user's password file.
class DatabaseLocator
{
public:
    explicit DatabaseLocator(QSettings &store);

    core::db::ConnectionParams locate(const ConnectionSettings &settings);

    QString dataFolder() const;
    QString sessionUser() const;
    // How long a lost server connection is waited for ("ReconnectSeconds", 30).
    int reconnectSeconds() const;

    // "<data folder>/<alias>.sqlite"
    QString embeddedFile(const QString &alias) const;
    static QString embeddedSuffix() { return QStringLiteral(".sqlite"); }

private:
    QSettings &m_store;
    quint8 m_lastTransport = ConnectionSettings::LocalSocket;
};

} // namespace core::connection
