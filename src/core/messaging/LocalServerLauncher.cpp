#include "core/messaging/LocalServerLauncher.h"

#include "core/messaging/FrameDecoder.h"
#include "core/messaging/Logging.h"
#include "core/messaging/MessagingSettings.h"
#include "core/messaging/SecretProof.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTcpSocket>
#include <QThread>
#include <QtEndian>

namespace core::messaging {

namespace {

// The settings group of one database's local server: a hash, since a path cannot be a key.
QString groupOf(const QSettings &settings, const QString &databaseFile)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QFileInfo(settings.fileName()).absoluteFilePath().toUtf8());
    hash.addData(QByteArrayView("\n"));
    hash.addData(QFileInfo(databaseFile).absoluteFilePath().toUtf8());
    return u"LocalMessaging/" + QString::fromLatin1(hash.result().toHex().left(16));
}

quint16 derivedPort(const QString &group)
{
    const QByteArray digest = QCryptographicHash::hash(group.toUtf8(), QCryptographicHash::Sha256);
    return quint16(LocalServerLauncher::firstPort
                   + qFromLittleEndian<quint32>(digest.constData())
                       % LocalServerLauncher::portRange);
}

quint16 nextCandidate(quint16 port)
{
    const int next = port + 1;
    return quint16(next >= LocalServerLauncher::firstPort + LocalServerLauncher::portRange
                       ? LocalServerLauncher::firstPort
                       : next);
}

} // namespace

LocalServerLauncher::LocalServerLauncher(QString serverProgram)
    : m_serverProgram(std::move(serverProgram))
{
}

QString LocalServerLauncher::defaultServerProgram()
{
    return QCoreApplication::applicationDirPath() + u"/velmaris-server";
}

// The handshake of MessagingClient, told apart by its end: refused connection
// (nobody listens), both proofs (our server), anything else (not ours).
LocalServerLauncher::Answer LocalServerLauncher::greet(quint16 port, const QByteArray &secret,
                                                       int timeoutMs)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    const QDeadlineTimer deadline(timeoutMs);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return socket.error() == QAbstractSocket::ConnectionRefusedError ? Answer::Nobody
                                                                         : Answer::Other;
    FrameDecoder decoder;
    auto nextFrame = [&]() -> std::optional<Frame> {
        while (!deadline.hasExpired()) {
            if (std::optional<Frame> frame = decoder.next())
                return frame;
            if (decoder.failed() || !socket.waitForReadyRead(int(deadline.remainingTime())))
                return std::nullopt;
            decoder.append(socket.readAll());
        }
        return std::nullopt;
    };
    const std::optional<Frame> challenge = nextFrame();
    if (!challenge || challenge->kind != Frame::Kind::Challenge
        || challenge->payload.size() != secret::challengeSize)
        return Answer::Other;
    const QByteArray ownChallenge = secret::newChallenge();
    socket.write(Frame{Frame::Kind::Authenticate, 0, 0,
                       secret::proof(secret, challenge->payload).append(ownChallenge)}
                     .encode());
    const std::optional<Frame> welcome = nextFrame();
    const bool ours = welcome && welcome->kind == Frame::Kind::Welcome
        && secret::verifyServerProof(secret, ownChallenge, challenge->payload, welcome->payload);
    return ours ? Answer::Ours : Answer::Other;
}

QString LocalServerLauncher::portKey(const QSettings &settings, const QString &databaseFile)
{
    return groupOf(settings, databaseFile) + u"/Port";
}

void LocalServerLauncher::setRetries(int attempts, int delayMs)
{
    m_attempts = attempts;
    m_delayMs = delayMs;
}

LocalServerLauncher::Outcome LocalServerLauncher::ensureRunning(QSettings &settings,
                                                                const QString &databaseFile) const
{
    const QByteArray secret = MessagingSettings::ensureSecret(settings);
    const QString group = groupOf(settings, databaseFile);
    const QString key = portKey(settings, databaseFile);
    bool recorded = false;
    const uint recordedPort = settings.value(key).toUInt(&recorded);
    quint16 port = recorded && recordedPort > 0 && recordedPort <= 65535 ? quint16(recordedPort)
                                                                         : derivedPort(group);
    auto record = [&](quint16 found) {
        settings.setValue(key, found);
        settings.setValue(group + u"/Database", QFileInfo(databaseFile).absoluteFilePath());
        settings.sync();
    };

    // Generous: a busy server of ours taken for a stranger would get a twin. A
    // port where nobody listens answers at once, whatever the time allowed.
    constexpr int greetingMs = 3000;
    for (int candidate = 0; candidate < portCandidates; ++candidate, port = nextCandidate(port)) {
        const Answer answer = greet(port, secret, greetingMs);
        if (answer == Answer::Ours) {
            record(port);
            return {true, 0, port};
        }
        if (answer == Answer::Other)
            continue;
        const qint64 pid = start(settings, port);
        if (pid == 0)
            return {false, 0, port};
        Answer started = Answer::Nobody;
        for (int attempt = 0; attempt < m_attempts && started == Answer::Nobody; ++attempt) {
            started = greet(port, secret, greetingMs);
            if (started == Answer::Nobody)
                QThread::msleep(m_delayMs);
        }
        if (started == Answer::Ours) {
            record(port);
            return {true, pid, port};
        }
        if (started == Answer::Nobody)
            return {false, pid, port};
        // Someone else took the port meanwhile, so ours could not listen there: the next one.
    }
    qCWarning(lcMessaging) << "no local messaging server for" << databaseFile;
    return {false, 0, port};
}

// The server outlives this program: its log goes beside the settings file.
qint64 LocalServerLauncher::start(QSettings &settings, quint16 port) const
{
    QProcess process;
    process.setProgram(m_serverProgram);
    process.setArguments({QStringLiteral("--config"), settings.fileName(),
                          QStringLiteral("--listen"), QStringLiteral("127.0.0.1"),
                          QStringLiteral("--port"), QString::number(port)});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(
        QFileInfo(settings.fileName()).absolutePath() + u"/velmaris-server.log", QIODevice::Append);
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        qCWarning(lcMessaging) << "cannot start" << m_serverProgram;
        return 0;
    }
    return pid;
}

} // namespace core::messaging
