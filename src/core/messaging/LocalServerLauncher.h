#pragma once

#include <QByteArray>
#include <QString>

class QSettings;

namespace core::messaging {

// Makes sure this installation's own messaging server answers on this computer,
// for installations on the embedded database where no shared server exists.
// Each embedded database of each settings store (each operating-system account)
// gets a server of its own: its port is derived from the settings file and the
// database file and recorded in the settings ("LocalMessaging/<key>/Port"). A
// port where another account's server (one that cannot prove this secret) or
// another program answers is passed over for the next one. When nothing answers
// the server program is started detached with the same settings file (its log,
// "velmaris-server.log", beside it) and the launcher waits until it answers. The
// server keeps running after the last client has gone.
class LocalServerLauncher
{
public:
    struct Outcome
    {
        bool running = false;
        qint64 startedPid = 0; // 0 when a server was already answering
        quint16 port = 0;      // where this installation's server listens
    };

    // Derived ports lie in [firstPort, firstPort + portRange), below the
    // range the system hands out for outgoing connections.
    static constexpr quint16 firstPort = 17000;
    static constexpr quint16 portRange = 15000;
    // Ports tried after the derived one before giving up.
    static constexpr int portCandidates = 16;

    explicit LocalServerLauncher(QString serverProgram = defaultServerProgram());

    // The server program beside the running one.
    static QString defaultServerProgram();

    // Where the port of the database's server is recorded in the settings.
    static QString portKey(const QSettings &settings, const QString &databaseFile);

    void setRetries(int attempts, int delayMs);
    // Creates the shared secret in the settings when there is none.
    Outcome ensureRunning(QSettings &settings, const QString &databaseFile) const;

private:
    enum class Answer { Nobody, Ours, Other };
    static Answer greet(quint16 port, const QByteArray &secret, int timeoutMs);
    qint64 start(QSettings &settings, quint16 port) const;

    QString m_serverProgram;
    int m_attempts = 40;
    int m_delayMs = 250;
};

} // namespace core::messaging
