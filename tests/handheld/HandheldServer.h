#pragma once

#include "core/db/Connection.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

namespace handheldtest {

// A throwaway certificate for 127.0.0.1 and localhost, made once per test program.
struct Certificate
{
    QString certificateFile;
    QString keyFile;
};
const Certificate &certificate();

// A real velmaris-server serving one database to the handheld over HTTPS.
class HandheldServer
{
public:
    static inline const QString alias = QStringLiteral("PLANT");
    static inline const QString secondAlias = QStringLiteral("PLANT2");

    // extra: further values of the group RemoteDb ("MaxSessions", ...).
    HandheldServer(const core::db::ConnectionParams &database, int idleTransactionMs = 30000,
                   int lockWaitMs = 1000, int idleConnectionMs = 300000,
                   const QVariantMap &extra = {});
    ~HandheldServer();

    // The server process's limit of open descriptors (0: inherited); before start().
    void setDescriptorLimit(int limit) { m_descriptorLimit = limit; }
    bool start();
    // Stops the server and starts it again on the same port, as a restart of
    // the service does: the devices' sessions are gone, their tokens stay valid.
    bool restart();
    // A value of the settings file ("Messaging/Secret"), before start(); an
    // invalid value removes it.
    void setSetting(const QString &key, const QVariant &value);
    quint16 port() const { return m_port; }
    // The port of the messaging server the program hosts beside the service,
    // with the secret "handheld test secret".
    quint16 messagingPort() const { return m_messagingPort; }
    // "https://127.0.0.1:<port>/nexusdb/PLANT"
    QString address(const QString &database = alias) const;
    QString log() const;
    // The server's peak resident memory so far (Linux), 0 when unknown.
    qint64 peakResidentKiB() const;
    // Processor time the server used so far (Linux), in milliseconds.
    qint64 cpuMs() const;
    QString configFile() const { return m_dir.filePath(QStringLiteral("server.conf")); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    quint16 m_messagingPort = 0;
    int m_descriptorLimit = 0;
};

// Makes the tables of the schema on the database.
void makeTables(core::db::Connection &connection, const QStringList &tables);

// The tables the handheld's login and writes use, with users, rights, a
// parameter row and machines: Novak/Heslo1 (role 2, machine filter A*),
// Svoboda/Heslo2 (not a handheld user), Blok/Heslo3 (blocked), Admin/Heslo4
// (role 1), Bezprav/Heslo5 (role 7 without rights), Operator1/Heslo6 (group Operator).
void seedHandheldDatabase(core::db::Connection &connection);

} // namespace handheldtest
