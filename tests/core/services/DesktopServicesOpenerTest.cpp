#include "core/services/forms/DesktopServicesOpener.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::services::DesktopOpener;

namespace {

// xdg-open replaced by a script that ends as told, first on the PATH.
class DesktopServicesOpenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        savedPath = qgetenv("PATH");
        qputenv("PATH", folder.path().toLocal8Bit() + ':' + savedPath);
        QFile log(folder.filePath(u"Upgrade.log"_s));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("upgraded\n");
    }
    // PATH belongs to the whole process, so later tests would otherwise keep searching a deleted
    // folder.
    void TearDown() override { qputenv("PATH", savedPath); }

    void opensWith(int exitCode)
    {
        QFile script(folder.filePath(u"xdg-open"_s));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\nexit " + QByteArray::number(exitCode) + "\n");
        // Closing flushes the text and ends the write access; Linux refuses to execute a file that
        // is still open for writing.
        script.close();
        // Without the execute bit the search along PATH would pass over the script and could reach
        // an installed xdg-open.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir folder;
    QByteArray savedPath;
};

TEST_F(DesktopServicesOpenerTest, AnOpenerThatFindsNoProgramIsAFailureNotASuccess)
{
    core::services::DesktopServicesOpener opener;
    const QString log = folder.filePath(u"Upgrade.log"_s);
    opensWith(3); // xdg-open: no program for the file
    EXPECT_EQ(opener.openFile(log), DesktopOpener::Result::NoAssociatedProgram);
    opensWith(0);
    EXPECT_EQ(opener.openFile(log), DesktopOpener::Result::Opened);
    // The script still exits with 0 here, so this result comes from the missing file and not from
    // the exit code.
    EXPECT_EQ(opener.openFile(folder.filePath(u"none.log"_s)), DesktopOpener::Result::FileNotFound);
}

} // namespace
