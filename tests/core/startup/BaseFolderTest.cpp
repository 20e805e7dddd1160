/*
 * Checks how the program picks its base folder and its folder for working files, using real files
 * in temporary folders. The first test writes a launcher log beside the program and compares the
 * folder chosen; the second gives a program folder that can be written and one that cannot.
 */
#include "core/startup/BaseFolder.h"

#include "core/text/CodePage1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using core::startup::baseFolderFor;
using namespace Qt::StringLiterals;

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    // The file is closed on return, so the bytes are on disk before the code under test reads
    // them.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(BaseFolder, LauncherLogDecidesOnlyForALocalProgram)
{
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/program");
    QDir().mkpath(program);
    const QString log = program + QStringLiteral("/Fetchlet.log");
    const QString own = program + u'/';

    struct Case
    {
        const char *name;
        // No value means that no log file is made at all.
        std::optional<QByteArray> logContent;
        QString localRoot;
        QString expected;
    };
    // One closing line end does not count as an empty line: "/old/", then "/mnt/údržba/" and a
    // line end, gives the second folder. "/mnt/share/" followed by two line ends has an empty last
    // line and gives the program's own folder. The log counts only when the program lies under
    // localRoot.
    const Case cases[] = {
        {"no launcher file", std::nullopt, QStringLiteral("/"), own},
        {"network folder on the last line", QByteArray("/mnt/share/Velmaris/\r\n"),
         QStringLiteral("/"), QStringLiteral("/mnt/share/Velmaris/")},
        {"last of several lines, code page 1250",
         QByteArray("/old/\r\n") + core::text::encodeCp1250(u"/mnt/údržba/") + QByteArray("\r\n"),
         QStringLiteral("/"), QStringLiteral("/mnt/údržba/")},
        {"empty last line keeps the program folder", QByteArray("/mnt/share/\r\n\r\n"),
         QStringLiteral("/"), own},
        {"program outside the local root", QByteArray("/mnt/share/\r\n"),
         QStringLiteral("/opt/velmaris"), own},
        {"program under the local root", QByteArray("/mnt/share/"), dir.path(),
         QStringLiteral("/mnt/share/")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so the log of the case before must go, or the case without a
        // file would read it.
        QFile::remove(log);
        if (c.logContent)
            write(log, *c.logContent);
        EXPECT_EQ(baseFolderFor(program, c.localRoot), c.expected);
    }
}

} // namespace

TEST(BaseFolder, WorkingFilesGoToTheUserDataFolderWhereTheProgramFolderCannotTakeThem)
{
    QTemporaryDir dir;
    const QString program = dir.path() + u"/program/"_s;
    ASSERT_TRUE(QDir().mkpath(program));
    const QString userData = dir.path() + u"/data"_s;
    EXPECT_EQ(core::startup::workingFolderFor(program, userData), program);
    // The call also creates the Gridy subfolder in the folder it settles on.
    EXPECT_TRUE(QFileInfo(program + u"Gridy"_s).isDir());

    // A program folder that is a file in the way stands for one that cannot be written.
    write(dir.path() + u"/installed"_s, "not a folder");
    // The user data folder is passed without a closing slash and comes back with one.
    EXPECT_EQ(core::startup::workingFolderFor(dir.path() + u"/installed/"_s, userData),
              userData + u'/');
}
