#include "core/messaging/LocalServerLauncher.h"
#include "core/messaging/MessagingClient.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

#include <csignal>

using namespace core::messaging;

namespace {

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

TEST(LocalServerLauncher, StartsTheServerOnceAndSharesTheSettings)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("Velmaris.conf")), QSettings::IniFormat);
    const quint16 port = freePort();
    settings.setValue(QStringLiteral("Messaging/Port"), port);
    settings.sync();

    LocalServerLauncher launcher(QStringLiteral(VELMARIS_SERVER_BINARY));
    const LocalServerLauncher::Outcome first = launcher.ensureRunning(settings);
    ASSERT_TRUE(first.running);
    ASSERT_NE(first.startedPid, 0);
    struct Stop
    {
        qint64 pid;
        ~Stop() { ::kill(pid_t(pid), SIGTERM); }
    } stop{first.startedPid};

    EXPECT_FALSE(settings.value(QStringLiteral("Messaging/Secret")).toString().isEmpty());
    EXPECT_EQ(QFile::permissions(settings.fileName()) & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());

    const LocalServerLauncher::Outcome second = launcher.ensureRunning(settings);
    EXPECT_TRUE(second.running);
    EXPECT_EQ(second.startedPid, 0);

    MessagingClient client(MessagingSettings::load(settings));
    EXPECT_EQ(client.registerClient(QStringLiteral("local"), true), result::ok);
}

TEST(LocalServerLauncher, ReportsFailureWhenTheProgramIsMissing)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("Velmaris.conf")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Messaging/Port"), freePort());
    LocalServerLauncher launcher(dir.filePath(QStringLiteral("no-such-server")));
    launcher.setRetries(2, 50);
    EXPECT_FALSE(launcher.ensureRunning(settings).running);
}

} // namespace
