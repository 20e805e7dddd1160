#include "TestFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::StringLiterals;
using namespace launcher::test;

namespace {

// Stands in for the desktop program: notes its working folder and arguments,
// then stays running until killed.
const QByteArray fakeProgram = "#!/bin/sh\n"
                               "pwd > started.txt\n"
                               "for a in \"$@\"; do printf '%s\\n' \"$a\" >> started.txt; done\n"
                               "echo $$ > pid.tmp && mv pid.tmp pid.txt\n"
                               "exec sleep 60\n";

} // namespace

// The real launcher, copied beside the settings and an up-to-date local copy:
// it starts the copy detached in its folder and ends without waiting for it.
TEST(FetchletProgram, StartsTheLocalCopyDetachedAndEndsAtOnce)
{
    QTemporaryDir dir;
    const QString share = dir.filePath(u"share"_s) + u'/';
    const QString local = dir.filePath(u"local folder"_s) + u'/';
    const QDateTime built(QDate(2024, 3, 26), QTime(14, 30));
    ASSERT_TRUE(QDir().mkpath(share));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FETCHLET_BINARY), share + u"fetchlet"_s));
    writeFile(share + u"Fetchlet.ini"_s, QFile::encodeName(local) + "\r\n");
    for (const QString &program : QStringList{share + u"velmaris"_s, local + u"velmaris"_s}) {
        writeFile(program, fakeProgram, built);
        ASSERT_TRUE(QFile::setPermissions(
            program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        setModified(program, built);
    }
    ASSERT_FALSE(HasFatalFailure());

    QProcess fetchlet;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    fetchlet.setProcessEnvironment(environment);
    fetchlet.start(share + u"fetchlet"_s,
                   {u"/alias=Hlavní závod"_s, u"druhý"_s, u"třetí"_s, u"čtvrtý"_s});
    ASSERT_TRUE(fetchlet.waitForFinished(30000)) << "the launcher waits";
    EXPECT_EQ(fetchlet.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(fetchlet.exitCode(), 0) << fetchlet.readAllStandardError().toStdString();

    QDeadlineTimer deadline(30000);
    while (!QFile::exists(local + u"pid.txt"_s) && !deadline.hasExpired())
        QThread::msleep(20);
    const pid_t program = readFile(local + u"pid.txt"_s).trimmed().toInt();
    ASSERT_GT(program, 0) << "the program did not start";
    EXPECT_EQ(::kill(program, 0), 0) << "the program ended with the launcher";
    ::kill(program, SIGTERM);

    EXPECT_EQ(QString::fromUtf8(readFile(local + u"started.txt"_s)),
              local.chopped(1) + u"\n/alias=Hlavní závod\ndruhý\ntřetí\n"_s);
}
