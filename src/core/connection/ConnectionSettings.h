#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace core::connection {

// Which database a workstation works on: kept per user in the settings store
// (the "\Software\Velmaris" key), overridable by the first command-line argument.
struct ConnectionSettings
{
    enum Protocol : quint8 { TcpIp = 0, LocalSocket = 1, Embedded = 2 };

    quint8 Protocol = 0;
    QString ServerName;
    QString AliasName;
    qint32 Port = 0;
    qint32 CompressType = 0; // read and kept; nothing applies it

    static constexpr quint8 defaultProtocol = Embedded;
    static inline const QString defaultServerName = QStringLiteral("local server");
    static inline const QString defaultAliasName = QStringLiteral("Velmaris");
    static constexpr qint32 defaultPort = 16000;

    friend bool operator==(const ConnectionSettings &, const ConnectionSettings &) = default;
};

// Reads the settings from the store and the first program argument (empty
// when none was given). A plain argument is the alias; the bracketed list
// "[ServerName=S;AliasName=A;Port=P;Protocol=N]" sets all four. Always true.
bool NactiNastaveniSpojeni(ConnectionSettings &settings, QSettings &store, const QString &argument);

// Writes protocol, server, alias and port (not the compression type). Always true.
bool UlozNastaveniSpojeni(const ConnectionSettings &settings, QSettings &store);

// Applies the bracketed list to the settings, stopping silently at the first
// value that is not a number and keeping what was set before it.
void parseBracketedList(ConnectionSettings &settings, const QString &argument);

} // namespace core::connection
