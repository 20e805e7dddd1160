#pragma once

#include <QString>

namespace handheld::shell {

// The address of the remote-database service: scheme, server, ":2001/"
// (unless the server names a port of its own: "host:8080"), service name,
// "/", database name. The settings screen edits the three
// parts; "https://" is accepted wherever "http://" is.
struct ServiceAddress
{
    QString scheme = QStringLiteral("http://");
    QString server;
    QString service;
    QString database;

    static inline const QString addressTemplate =
        QStringLiteral("https://[IPaddress]:2001/velmaris/[DB]");

    static ServiceAddress split(const QString &address);
    // An empty server becomes "[IPaddress]".
    QString compose() const;

    // The text after the last "/".
    static QString databaseName(const QString &address);
    // Empty or still the template: nothing to connect to.
    static bool isUnset(const QString &address);
};

} // namespace handheld::shell
