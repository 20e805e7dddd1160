/*
 * Starts the real server program through LocalServerLauncher and checks which port it uses and
 * records. Each test has its own temporary folder with a settings file; ensureRunning() reads and
 * writes the port there under a key that depends on the database. Servers started by a test are
 * stopped in TearDown.
 */
#include "LocalServers.h"

#include "core/messaging/LocalServerLauncher.h"
#include "core/messaging/MessagingClient.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

using namespace core::messaging;

namespace {

class LocalServerLauncherTest : public ::testing::Test
{
protected:
    // TearDown runs before the members are destroyed, so the settings file still exists when the
    // servers are stopped by means of it.
    void TearDown() override { stopLocalServers(settingsFile()); }

    QString settingsFile() const { return m_dir.filePath(QStringLiteral("Velmaris.conf")); }
    QString database(const char *name = "Velmaris.sqlite") const
    {
        return m_dir.filePath(QString::fromLatin1(name));
    }

    // The folder must be declared before the settings, whose path is built from it during
    // construction.
    QTemporaryDir m_dir;
    QSettings settings{settingsFile(), QSettings::IniFormat};
    LocalServerLauncher launcher{QStringLiteral(VELMARIS_SERVER_BINARY)};
};

TEST_F(LocalServerLauncherTest, StartsTheServerOnceAndRecordsItsPort)
{
    const LocalServerLauncher::Outcome first = launcher.ensureRunning(settings, database());
    ASSERT_TRUE(first.running);
    // startedPid is nonzero only when this call started a process; the second call below finds the
    // running server and gets 0.
    ASSERT_NE(first.startedPid, 0);
    EXPECT_EQ(settings.value(LocalServerLauncher::portKey(settings, database())).toUInt(),
              first.port);

    EXPECT_FALSE(settings.value(QStringLiteral("Messaging/Secret")).toString().isEmpty());
    // The file holds the secret, so neither the group nor others may read it.
    EXPECT_EQ(QFile::permissions(settings.fileName()) & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());

    const LocalServerLauncher::Outcome second = launcher.ensureRunning(settings, database());
    EXPECT_TRUE(second.running);
    EXPECT_EQ(second.startedPid, 0);
    EXPECT_EQ(second.port, first.port);

    MessagingSettings client = MessagingSettings::load(settings);
    // The port is recorded per database, so it is taken from the outcome and put over the one
    // loaded from the general settings.
    client.port = first.port;
    MessagingClient messaging(client);
    EXPECT_EQ(messaging.registerClient(QStringLiteral("local"), true), result::ok);
}

TEST_F(LocalServerLauncherTest, EachDatabaseGetsAServerOfItsOwn)
{
    const LocalServerLauncher::Outcome first =
        launcher.ensureRunning(settings, database("A.sqlite"));
    const LocalServerLauncher::Outcome second =
        launcher.ensureRunning(settings, database("B.sqlite"));
    ASSERT_TRUE(first.running);
    ASSERT_TRUE(second.running);
    EXPECT_NE(second.startedPid, 0);
    // Both servers run at the same time, so sharing a port would send the clients of one database
    // to the other.
    EXPECT_NE(first.port, second.port);
}

// A program that accepts connections on the recorded port but never greets
// like our server: the next port is taken and recorded.
TEST_F(LocalServerLauncherTest, PassesOverAPortWhereAnotherProgramListens)
{
    QTcpServer other;
    // Port 0 lets the system choose a free port. It is then recorded as if a server for this
    // database had used it before, so the launcher tries it first.
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    settings.setValue(LocalServerLauncher::portKey(settings, database()), other.serverPort());

    const LocalServerLauncher::Outcome outcome = launcher.ensureRunning(settings, database());
    ASSERT_TRUE(outcome.running);
    EXPECT_NE(outcome.port, other.serverPort());
    EXPECT_EQ(settings.value(LocalServerLauncher::portKey(settings, database())).toUInt(),
              outcome.port);
}

TEST_F(LocalServerLauncherTest, ReportsFailureWhenTheProgramIsMissing)
{
    LocalServerLauncher missing(m_dir.filePath(QStringLiteral("no-such-server")));
    missing.setRetries(2, 50);
    // A program that cannot be started is reported in the outcome, not by an exception.
    EXPECT_FALSE(missing.ensureRunning(settings, database()).running);
}

} // namespace
