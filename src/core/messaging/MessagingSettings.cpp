#include "core/messaging/MessagingSettings.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

namespace core::messaging {

namespace {

const QString hostKey = QStringLiteral("Messaging/Host");
const QString portKey = QStringLiteral("Messaging/Port");
const QString secretKey = QStringLiteral("Messaging/Secret");
const QString listenKey = QStringLiteral("Messaging/ListenAddress");
const QString storageKey = QStringLiteral("Messaging/FileStorage");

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
        result.fileStorage = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             + u"/FileStorage";
    return result;
}

QByteArray MessagingSettings::ensureSecret(QSettings &settings)
{
    QString secret = settings.value(secretKey).toString();
    if (secret.isEmpty()) {
        QByteArray random(32, Qt::Uninitialized);
        QRandomGenerator::system()->generate(random.begin(), random.end());
        secret = QString::fromLatin1(random.toBase64());
        settings.setValue(secretKey, secret);
        settings.sync();
    }
    QFile::setPermissions(settings.fileName(), QFile::ReadOwner | QFile::WriteOwner);
    return secret.toUtf8();
}

} // namespace core::messaging
