#include "core/messaging/MessagingSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace core::messaging {

namespace {

const QString hostKey = QStringLiteral("Messaging/Host");
const QString portKey = QStringLiteral("Messaging/Port");
const QString secretKey = QStringLiteral("Messaging/Secret");
const QString listenKey = QStringLiteral("Messaging/ListenAddress");
const QString storageKey = QStringLiteral("Messaging/FileStorage");
const QString requestMemoryKey = QStringLiteral("Messaging/RequestMemoryMiB");

// Done before the secret is written: the settings file keeps its permissions when
// it is rewritten, so the secret is never readable by others, not even briefly.
void restrictToOwner(const QString &fileName)
{
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QFile file(fileName);
    if (file.exists()) {
        file.setPermissions(ownerOnly);
        return;
    }
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly);
}

} // namespace

MessagingSettings MessagingSettings::load(const QSettings &settings)
{
    MessagingSettings result;
    result.host = settings.value(hostKey, result.host).toString();
    bool ok = false;
    const uint port = settings.value(portKey, defaultPort).toUInt(&ok);
    result.port = ok && port > 0 && port <= 65535 ? quint16(port) : defaultPort;
    result.secret = settings.value(secretKey).toString().toUtf8();
    const QString listen = settings.value(listenKey).toString();
    if (!listen.isEmpty())
        result.listenAddress = QHostAddress(listen);
    result.fileStorage = settings.value(storageKey).toString();
    if (result.fileStorage.isEmpty())
        result.fileStorage =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/FileStorage";
    const qint64 requestMemory = settings.value(requestMemoryKey).toLongLong(&ok);
    if (ok && requestMemory > 0)
        result.requestMemory = std::max(requestMemory * mebibyte, leastRequestMemory);
    return result;
}

QByteArray MessagingSettings::ensureSecret(QSettings &settings)
{
    restrictToOwner(settings.fileName());
    QString secret = settings.value(secretKey).toString();
    if (secret.isEmpty()) {
        QByteArray random(32, Qt::Uninitialized);
        QRandomGenerator::system()->generate(random.begin(), random.end());
        secret = QString::fromLatin1(random.toBase64());
        settings.setValue(secretKey, secret);
        settings.sync();
    }
    return secret.toUtf8();
}

} // namespace core::messaging
