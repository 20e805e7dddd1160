/*
 * Loads and saves the connection settings in a QSettings store and lets a program argument
 * override them. Loading takes the stored values or the defaults first and applies a bracketed
 * list on top, so a list that breaks off early leaves the stored port or protocol in force. The
 * list parser works from the front and drops each field once it is read, so the fields must come
 * in the order server, alias, port, protocol.
 */
#include "core/connection/ConnectionSettings.h"

#include <optional>

namespace core::connection {

namespace {

const QString keyProtocol = QStringLiteral("Protocol");
const QString keyServerName = QStringLiteral("ServerName");
const QString keyAliasName = QStringLiteral("AliasName");
const QString keyPort = QStringLiteral("Port");
const QString keyCompressType = QStringLiteral("CompressType");

// Substring by 1-based position and count, empty for a count below one, as the
// list format was defined with.
QString copy(const QString &text, qsizetype position, qsizetype count)
{
    if (count <= 0 || position > text.size())
        return {};
    position = std::max<qsizetype>(position, 1);
    return text.mid(position - 1, count);
}

// 1-based position of the first occurrence, 0 when missing.
qsizetype pos(const QString &what, const QString &text)
{
    return text.indexOf(what) + 1;
}

std::optional<int> toNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

void parseBracketedList(ConnectionSettings &settings, const QString &argument)
{
    QString work = argument;

    // The value starts at 13, after the 12 characters of "[ServerName=", and ends before the
    // semicolon: with "S" as server, AliasName= stands at 15 and the count is 15 - 14 = 1. A
    // missing marker gives position 0, a negative count and so an empty value.
    const QString server = copy(work, 13, pos(QStringLiteral("AliasName="), work) - 14);
    settings.ServerName = server;
    work.remove(QStringLiteral("[ServerName=") + server + u';');

    // With the server field gone, AliasName= is at the front and its value starts at 11; the later
    // fields rely on the same shift.
    const QString alias = copy(work, 11, pos(QStringLiteral("Port="), work) - 12);
    settings.AliasName = alias;
    work.remove(QStringLiteral("AliasName=") + alias + u';');

    const std::optional<int> port =
        toNumber(copy(work, 6, pos(QStringLiteral("Protocol="), work) - 7));
    if (!port)
        return;
    settings.Port = *port;
    work.remove(QStringLiteral("Port=") + QString::number(*port) + u';');

    const std::optional<int> protocol =
        toNumber(copy(work, 10, pos(QStringLiteral("]"), work) - 10));
    if (!protocol)
        return;
    settings.Protocol = static_cast<quint8>(*protocol);
}

bool NactiNastaveniSpojeni(ConnectionSettings &settings, QSettings &store, const QString &argument)
{
    if (!argument.isEmpty())
        settings.AliasName = argument;

    settings.Protocol =
        static_cast<quint8>(store.value(keyProtocol, ConnectionSettings::defaultProtocol).toInt());
    settings.ServerName =
        store.value(keyServerName, ConnectionSettings::defaultServerName).toString();
    // A given argument has already set the alias, so the stored one must not overwrite it.
    if (argument.isEmpty())
        settings.AliasName =
            store.value(keyAliasName, ConnectionSettings::defaultAliasName).toString();
    settings.Port = store.value(keyPort, ConnectionSettings::defaultPort).toInt();
    settings.CompressType = store.value(keyCompressType, 0).toInt();

    // Must come after the store is read, or the stored values would replace those of the list; the
    // parser also replaces the alias, which until now holds the whole argument.
    if (argument.contains(QStringLiteral("[ServerName=")))
        parseBracketedList(settings, argument);
    return true;
}

bool UlozNastaveniSpojeni(const ConnectionSettings &settings, QSettings &store)
{
    store.setValue(keyProtocol, int(settings.Protocol));
    store.setValue(keyServerName, settings.ServerName);
    store.setValue(keyAliasName, settings.AliasName);
    store.setValue(keyPort, settings.Port);
    store.sync();
    return true;
}

} // namespace core::connection
