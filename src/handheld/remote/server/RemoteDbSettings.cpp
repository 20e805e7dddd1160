/*
 * Reads the RemoteDb group of a QSettings into one RemoteDbSettings value and answers lookups on
 * the databases listed there. A key missing from the settings leaves the field at the default its
 * declaration gives it. The databases come from a nested group with one child group per alias, and
 * aliases are held in upper case, so a lookup has to fold its alias the same way. load only reads;
 * ensureTokenSecret may also write a new key back, and it returns that key without touching any
 * loaded value.
 */
#include "handheld/remote/server/RemoteDbSettings.h"

#include "core/db/CommittedWrites.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace handheld::remote {

// Folds the alias first, so "stock" and "Stock" both find the entry "STOCK". An unknown alias
// gives null. The pointer leads into the hash itself, so it holds only while this object lives and
// its databases stay unchanged.
const core::db::ConnectionParams *RemoteDbSettings::database(const QString &alias) const
{
    const auto it = databases.constFind(alias.toUpper());
    return it == databases.constEnd() ? nullptr : &*it;
}

// Each begun group is ended before the return, which leaves the caller's settings at the group
// they came in with.
RemoteDbSettings RemoteDbSettings::load(QSettings &settings)
{
    RemoteDbSettings s;
    settings.beginGroup(u"RemoteDb"_s);
    s.certificateFile = settings.value(u"Certificate"_s).toString();
    s.keyFile = settings.value(u"Key"_s).toString();
    // The fallback repeats the default of the field, so the two have to change together. The cast
    // keeps the low 16 bits: 65537 would become 1.
    s.port = quint16(settings.value(u"Port"_s, 2001).toUInt());
    // An absent or empty address keeps the default, which listens on every interface.
    const QString listen = settings.value(u"ListenAddress"_s).toString();
    if (!listen.isEmpty())
        s.listenAddress = QHostAddress(listen);
    // Without an entry this is an empty array; making a key is left to ensureTokenSecret.
    s.tokenSecret = QByteArray::fromBase64(settings.value(u"TokenSecret"_s).toByteArray());
    // From here on the field itself is the fallback. It covers a missing entry only: text that is
    // no number reads as 0.
    s.lockWaitMs = settings.value(u"LockWaitMs"_s, s.lockWaitMs).toInt();
    s.idleTransactionMs = settings.value(u"IdleTransactionMs"_s, s.idleTransactionMs).toInt();
    s.idleConnectionMs = settings.value(u"IdleConnectionMs"_s, s.idleConnectionMs).toInt();
    s.maxTransactionMs = settings.value(u"MaxTransactionMs"_s, s.maxTransactionMs).toInt();
    s.sqliteMaxTransactionMs =
        settings.value(u"SqliteMaxTransactionMs"_s, s.sqliteMaxTransactionMs).toInt();
    s.userCheckMs = settings.value(u"UserCheckMs"_s, s.userCheckMs).toInt();
    s.maxRequestBytes = settings.value(u"MaxRequestBytes"_s, s.maxRequestBytes).toLongLong();
    s.maxRequestBytesWithoutSession =
        settings.value(u"MaxRequestBytesWithoutSession"_s, s.maxRequestBytesWithoutSession)
            .toLongLong();
    s.maxBufferedBytes = settings.value(u"MaxBufferedBytes"_s, s.maxBufferedBytes).toLongLong();
    s.maxConnections = settings.value(u"MaxConnections"_s, s.maxConnections).toInt();
    s.maxConnectionsPerAddress =
        settings.value(u"MaxConnectionsPerAddress"_s, s.maxConnectionsPerAddress).toInt();
    s.socketIdleSeconds = settings.value(u"SocketIdleSeconds"_s, s.socketIdleSeconds).toInt();
    s.requestSeconds = settings.value(u"RequestSeconds"_s, s.requestSeconds).toInt();
    s.maxPhotoBytes = settings.value(u"MaxPhotoBytes"_s, s.maxPhotoBytes).toLongLong();
    s.maxVoiceBytes = settings.value(u"MaxVoiceBytes"_s, s.maxVoiceBytes).toLongLong();
    s.clearLoginCodes = settings.value(u"ClearLoginCodes"_s, s.clearLoginCodes).toBool();
    s.maxReportItems = settings.value(u"MaxReportItems"_s, s.maxReportItems).toInt();
    s.maxReportItemBytes =
        settings.value(u"MaxReportItemBytes"_s, s.maxReportItemBytes).toLongLong();
    s.maxReportBytesPerUserDay =
        settings.value(u"MaxReportBytesPerUserDay"_s, s.maxReportBytesPerUserDay).toLongLong();
    s.maxMaintenanceBytesPerUserDay =
        settings.value(u"MaxMaintenanceBytesPerUserDay"_s, s.maxMaintenanceBytesPerUserDay)
            .toLongLong();
    s.maxStagedItemBytes =
        settings.value(u"MaxStagedItemBytes"_s, s.maxStagedItemBytes).toLongLong();
    s.maxDocumentRows = settings.value(u"MaxDocumentRows"_s, s.maxDocumentRows).toInt();
    s.maxSessions = settings.value(u"MaxSessions"_s, s.maxSessions).toInt();
    s.maxSessionsPerUser = settings.value(u"MaxSessionsPerUser"_s, s.maxSessionsPerUser).toInt();
    s.maxSessionsPerDevice =
        settings.value(u"MaxSessionsPerDevice"_s, s.maxSessionsPerDevice).toInt();
    s.loginFreeFailures = settings.value(u"LoginFreeFailures"_s, s.loginFreeFailures).toInt();
    s.loginFreeFailuresPerAddress =
        settings.value(u"LoginFreeFailuresPerAddress"_s, s.loginFreeFailuresPerAddress).toInt();
    s.loginDelayMs = settings.value(u"LoginDelayMs"_s, s.loginDelayMs).toInt();
    s.loginMaxDelayMs = settings.value(u"LoginMaxDelayMs"_s, s.loginMaxDelayMs).toInt();
    settings.beginGroup(u"Databases"_s);
    // Inside the loop keys are relative to the alias, as in RemoteDb/Databases/STOCK/Backend.
    for (const QString &alias : settings.childGroups()) {
        settings.beginGroup(alias);
        core::db::ConnectionParams params;
        params.backend =
            core::db::backendNamed(settings.value(u"Backend"_s, u"SQLite"_s).toString());
        params.database = settings.value(u"Database"_s).toString();
        params.host = settings.value(u"Host"_s).toString();
        params.port = settings.value(u"Port"_s, 0).toInt();
        params.user = settings.value(u"User"_s).toString();
        // One lock wait serves every database, so LockWaitMs has to be read before this loop.
        params.busyTimeoutMs = s.lockWaitMs;
        // Groups whose names differ only in case share one entry, and the one read last wins.
        s.databases.insert(alias.toUpper(), params);
        settings.endGroup();
    }
    settings.endGroup();
    settings.endGroup();
    return s;
}

// Several aliases may lead to one database, so entries are compared by location. The order of the
// result is that of the hash, not of the settings; no match gives an empty list.
QStringList RemoteDbSettings::aliasesAt(const QString &location) const
{
    QStringList aliases;
    for (auto it = databases.cbegin(); it != databases.cend(); ++it)
        if (core::db::CommittedWrites::location(it.value()) == location)
            aliases.append(it.key());
    return aliases;
}

QByteArray RemoteDbSettings::ensureTokenSecret(QSettings &settings)
{
    // The key is a full path, so this has to be called with no group open.
    const QString key = u"RemoteDb/TokenSecret"_s;
    QByteArray secret = QByteArray::fromBase64(settings.value(key).toByteArray());
    // A key shorter than 32 bytes counts as none and is replaced: a stored one of 16 bytes does
    // not survive this call.
    if (secret.size() >= 32)
        return secret;
    // The file is made readable by its owner only before the key goes in.
    settings.sync();
    QFile::setPermissions(settings.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    secret.resize(32);
    // The generator fills whole 32-bit words, here 8 of them for 32 bytes, so the size has to stay
    // a multiple of 4.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(secret.data()),
                                         reinterpret_cast<quint32 *>(secret.data() + 32));
    settings.setValue(key, QString::fromLatin1(secret.toBase64()));
    // Writes the key out now instead of at some later turn of the event loop, so a restart finds
    // the same one.
    settings.sync();
    return secret;
}

} // namespace handheld::remote
