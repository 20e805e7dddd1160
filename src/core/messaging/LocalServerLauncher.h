#pragma once

#include <QString>

class QSettings;

namespace core::messaging {

// Makes sure a messaging server answers on this computer, for installations on
// the embedded database where no shared server exists: when nothing answers on
// the configured port of 127.0.0.1, starts the server program detached with the
// same settings file (its log, "velmaris-server.log", beside it) and waits until
// it answers. The server keeps running after the last client has gone.
class LocalServerLauncher
{
public:
    struct Outcome
    {
        bool running = false;
        qint64 startedPid = 0; // 0 when a server was already answering
    };

    explicit LocalServerLauncher(QString serverProgram = defaultServerProgram());

    // The server program beside the running one.
    static QString defaultServerProgram();
    // True when a messaging server greets a connection on 127.0.0.1:port.
    static bool answers(quint16 port, int timeoutMs);

    void setRetries(int attempts, int delayMs);
    // Creates the shared secret in the settings when there is none.
    Outcome ensureRunning(QSettings &settings) const;

private:
    QString m_serverProgram;
    int m_attempts = 40;
    int m_delayMs = 250;
};

} // namespace core::messaging
