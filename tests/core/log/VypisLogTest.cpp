/*
 * Checks that VypisLog collects lines in memory, appends them to a file on request, and signals
 * when it is cleared.
 */
#include "core/log/VypisLog.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using core::log::VypisLog;

TEST(VypisLogTest, FileReceivesOneBlockPerCallAfterTheEarlierOnes)
{
    QTemporaryDir dir;
    // The Gridy folder does not exist yet, so writing has to create it.
    const QString path = dir.filePath(QStringLiteral("Gridy/Upgrade.log"));
    VypisLog log;
    log.append(QStringLiteral("první"));
    log.append();
    ASSERT_TRUE(log.appendToFile(path));
    // Without this the second write would repeat the first block, because writing does not empty
    // the log.
    log.clear();
    log.append(QStringLiteral("druhý\nřádek"));
    ASSERT_TRUE(log.appendToFile(path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("první\n\ndruhý\nřádek\n"));
}

TEST(VypisLogTest, UnwritableFolderIsReportedNotThrown)
{
    VypisLog log;
    log.append(QStringLiteral("x"));
    // Folders cannot be created under /proc, not even by root.
    EXPECT_FALSE(log.appendToFile(QStringLiteral("/proc/no-such-place/Gridy/Upgrade.log")));
}

TEST(VypisLogTest, ClosingTheWindowClearsTheLines)
{
    VypisLog log;
    int cleared = 0;
    QObject::connect(&log, &VypisLog::cleared, [&cleared] { ++cleared; });
    log.append(QStringLiteral("a"));
    log.clear();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(cleared, 1);
}
