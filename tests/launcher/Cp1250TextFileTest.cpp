#include "launcher/Cp1250TextFile.h"

#include "TestFiles.h"
#include "launcher/FileError.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

using namespace Qt::StringLiterals;
using launcher::Cp1250TextFile;
using launcher::FileError;

TEST(Cp1250TextFile, TheLastLineCountsAndAFinalLineEndStartsNoLine)
{
    struct Case
    {
        QByteArray bytes;
        std::optional<QString> lastLine;
    };
    const Case cases[] = {
        {"/opt/a\r\n/opt/b\r\n", u"/opt/b"_s},
        {"/opt/a\r\n/opt/b", u"/opt/b"_s},
        {"/opt/a\n/opt/b\n", u"/opt/b"_s},
        {"/opt/a\r\n\r\n", u""_s},
        {"\r\n", u""_s},
        {"", std::nullopt},
        {" /opt/a \r\n", u" /opt/a "_s},
        {"/srv/\xE8\x9A\x9E/\r\n", u"/srv/čšž/"_s},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Fetchlet.ini"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        launcher::test::writeFile(path, c.bytes);
        EXPECT_EQ(Cp1250TextFile::lastLine(path), c.lastLine);
    }
}

TEST(Cp1250TextFile, AMissingFileIsAnError)
{
    QTemporaryDir dir;
    EXPECT_THROW(Cp1250TextFile::lastLine(dir.filePath(u"Fetchlet.log"_s)), FileError);
}

TEST(Cp1250TextFile, WritesOneLineInCodePage1250EndedByCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Fetchlet.log"_s);
    launcher::test::writeFile(path, "/old/one\r\n/old/two\r\n/old/three\r\n");

    Cp1250TextFile::writeLine(path, u"/srv/sdílená složka/"_s);

    EXPECT_EQ(launcher::test::readFile(path), QByteArray("/srv/sd\xEDlen\xE1 slo\x9Eka/\r\n"));
}

TEST(Cp1250TextFile, ATextOutsideTheCodePageIsRefusedAndTheFileKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Fetchlet.log"_s);
    launcher::test::writeFile(path, "/old/\r\n");

    EXPECT_THROW(Cp1250TextFile::writeLine(path, u"/srv/\u4E2D/"_s), FileError);
    EXPECT_EQ(launcher::test::readFile(path), QByteArray("/old/\r\n"));
}

// A write that fails part-way (here: the process may write no more than 8 bytes
// into a file) leaves the old line whole, not a cut one.
TEST(Cp1250TextFile, AFailedWriteKeepsTheOldLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Fetchlet.log"_s);
    launcher::test::writeFile(path, "/old/\r\n");

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        Cp1250TextFile::writeLine(path, u"/mnt/a longer shared folder/"_s);
    } catch (const FileError &) {
        threw = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    EXPECT_TRUE(threw);
    EXPECT_EQ(launcher::test::readFile(path), QByteArray("/old/\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"Fetchlet.log"_s});
}
