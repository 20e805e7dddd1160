#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>

// A real velmaris-server on a free loopback port, with its own settings file and
// file store, for tests that talk to it over sockets.
class ServerProcess
{
public:
    static inline const QByteArray secret = QByteArrayLiteral("test secret 4f1c");

    ServerProcess();
    ~ServerProcess();

    // The most files the server may open (RLIMIT_NOFILE), from the next start on.
    void setDescriptorLimit(quint64 limit) { m_descriptorLimit = limit; }
    // Starts the server (on `port`, or a free one) and waits until it listens.
    bool start(quint16 port = 0);
    // SIGTERM; true when it ended by itself with exit code 0.
    bool stop();

    quint16 port() const { return m_port; }
    qint64 pid() const { return m_process.processId(); }
    QString storeFolder() const { return m_dir.filePath(QStringLiteral("store")); }
    QString configFile() const { return m_dir.filePath(QStringLiteral("server.conf")); }
    QString logFile() const { return m_dir.filePath(QStringLiteral("server.log")); }
    // Everything the server wrote to stderr so far.
    QString log() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    quint64 m_descriptorLimit = 0;
};

// Runs the event loop until the condition holds or the time is up.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);
