#include "launcher/DetachedProcessStarter.h"

#include "TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DetachedProcessStarter, AProgramThatCannotStartGivesTheReason)
{
    QTemporaryDir dir;
    const QString notExecutable = dir.filePath(u"velmaris"_s);
    launcher::test::writeFile(notExecutable, "#!/bin/sh\n");
    ASSERT_TRUE(
        QFile::setPermissions(notExecutable, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    for (const QString &program : {dir.filePath(u"missing"_s), notExecutable}) {
        SCOPED_TRACE(program.toStdString());
        const std::optional<QString> failure =
            launcher::DetachedProcessStarter().start(program, {u"a b"_s}, dir.path());
        ASSERT_TRUE(failure.has_value());
        EXPECT_FALSE(failure->isEmpty());
    }
}
