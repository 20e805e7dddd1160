/*
 * Exercises VerifiedCopier on real files in a temporary folder, where share holds the sources and
 * local the targets. Successful copies are compared by bytes, modified time or permissions.
 * Failures are provoked through the chunk observer, which runs in the middle of copy() and can
 * throw or change the source, or through a source that is unfit from the start. After a failure
 * the old target must be untouched and nothing else may lie in local.
 */
#include "launcher/VerifiedCopier.h"

#include "TestFiles.h"
#include "launcher/FileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using launcher::FileError;
using launcher::VerifiedCopier;
using namespace launcher::test;

namespace {

// Each test gets its own m_dir, removed with the fixture. SetUp() creates only local; share
// appears when writeFile() makes the source's folder.
class VerifiedCopierTest : public ::testing::Test
{
protected:
    QString source(const QString &name = u"velmaris"_s) const
    {
        return m_dir.filePath(u"share/"_s + name);
    }
    QString target(const QString &name = u"velmaris"_s) const
    {
        return m_dir.filePath(u"local/"_s + name);
    }
    // Lists the whole folder, so a temporary file left by the copier shows up beside the target.
    QStringList localEntries() const { return entries(m_dir.filePath(u"local"_s)); }

    // Larger than several chunks, with no repeating pattern a short copy could match.
    static QByteArray program()
    {
        // 65536 bytes make 16 chunks of 4096, so an observer can act after the first chunk,
        // half-way or after the last.
        QByteArray bytes;
        for (int i = 0; i < 64 * 1024; ++i)
            bytes.append(char((i * 7919) >> 3));
        return bytes;
    }

    // The 250 ms catch a copy that keeps whole seconds only. The failure cases below repeat this
    // value because their lambdas capture nothing and cannot reach the fixture.
    const QDateTime sharedTime{QDate(2024, 3, 26), QTime(14, 30, 15, 250)};
    const QDateTime oldTime{QDate(2024, 3, 1), QTime(8, 0)};

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(m_dir.filePath(u"local"_s))); }

    void TearDown() override
    {
        // A read-only source must not stop the cleanup.
        QFile::setPermissions(source(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(VerifiedCopierTest, ReplacesTheTargetWithAnEqualCopyKeepingTheModifiedTime)
{
    writeFile(source(), program(), sharedTime);
    writeFile(target(), "old program", oldTime);

    VerifiedCopier(nullptr, 4096).copy(source(), target(), true);

    EXPECT_EQ(readFile(target()), program());
    // Compared with the time read back from the source, not with sharedTime, so a file system that
    // rounds times does not fail the test.
    EXPECT_EQ(QFileInfo(target()).lastModified(), QFileInfo(source()).lastModified());
    EXPECT_EQ(localEntries(), QStringList{u"velmaris"_s});
}

// Others' rights on the share are not carried over: only the owner may change
// (or, for a program, run) the copy.
TEST_F(VerifiedCopierTest, AReadOnlySourceGivesAWritableCopyOfTheOwnerOnlyAndAProgramIsExecutable)
{
    writeFile(source(), "program");
    writeFile(source(u"libssl.so.3"_s), "library");
    // The group may write and others may run the source, while the owner may only read it. Group
    // write does not make the copier refuse, unlike write for others in the failure cases.
    for (const QString &name : {u"velmaris"_s, u"libssl.so.3"_s})
        ASSERT_TRUE(QFile::setPermissions(source(name),
                                          QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                              | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                              | QFileDevice::ReadOther | QFileDevice::ExeOther));

    const VerifiedCopier copier;
    copier.copy(source(), target(), true);
    copier.copy(source(u"libssl.so.3"_s), target(u"libssl.so.3"_s), false);

    // The third argument of copy() decides the execute bit. The User flags are Qt's view of what
    // the current user may do; as the test owns the copy, they repeat the Owner flags.
    EXPECT_EQ(QFile::permissions(target()),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                  | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    EXPECT_EQ(QFile::permissions(target(u"libssl.so.3"_s)),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                  | QFileDevice::WriteUser);
}

TEST_F(VerifiedCopierTest, AFailedCopyLeavesTheTargetAsItWasAndNoTemporaryFile)
{
    enum class Source { Program, Missing, Pipe, LinkToDevice, WorldWritable };
    struct Case
    {
        const char *name;
        Source source;
        // Runs after each chunk with the source path and the bytes written so far.
        std::function<void(const QString &, qint64)> afterChunk;
        QString kind;
    };
    const Case cases[] = {
        {"interrupted half-way", Source::Program,
         [](const QString &path, qint64 written) {
             // Fires after 8 of the 16 chunks; the exception leaves copy() with its kind
             // unchanged.
             if (written >= 32 * 1024)
                 throw FileError(u"ReadError"_s, path, u"Spojení přerušeno."_s);
         },
         u"ReadError"_s},
        {"source grows while copied", Source::Program,
         [](const QString &path, qint64 written) {
             // Four bytes appended after the first chunk make the file longer than it was at the
             // start.
             if (written == 4096) {
                 QFile file(path);
                 ASSERT_TRUE(file.open(QIODevice::Append));
                 file.write("tail");
             }
         },
         u"VerifyError"_s},
        {"source rewritten in place with the same size", Source::Program,
         [](const QString &path, qint64 written) {
             if (written == 8192) {
                 // ReadWrite without Truncate overwrites from offset 0: size and identity stay,
                 // and the copy would mix 8192 old bytes with new ones.
                 QFile file(path);
                 ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                 file.write(QByteArray(program().size(), 'R'));
             }
         },
         u"VerifyError"_s},
        {"source rewritten in place with its modified time set back", Source::Program,
         [](const QString &path, qint64 written) {
             if (written == 8192) {
                 // Later than the file's last change by more than the file
                 // system's clock step, so the change time can move on.
                 QThread::msleep(20);
                 QFile file(path);
                 ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                 file.write(QByteArray(program().size(), 'R'));
                 // Size, identity and modified time are now as before; what still tells is the
                 // change time, which the system sets itself.
                 ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 3, 26), QTime(14, 30, 15, 250)),
                                              QFileDevice::FileModificationTime));
             }
         },
         u"VerifyError"_s},
        {"source cut short after its last byte was read", Source::Program,
         [](const QString &path, qint64 written) {
             // Reached only after the last chunk, so the bytes copied are all right and only a
             // check made after reading can notice.
             if (written == program().size()) {
                 ASSERT_TRUE(QFile::resize(path, 100));
             }
         },
         u"VerifyError"_s},
        {"source replaced by another file while copied", Source::Program,
         [](const QString &path, qint64 written) {
             if (written == 4096) {
                 // The same bytes and time: only the identity tells.
                 writeFile(path + u".new"_s, program(),
                           QDateTime(QDate(2024, 3, 26), QTime(14, 30, 15, 250)));
                 // The path now names the new file, while a handle opened before the rename still
                 // reads the old one.
                 ASSERT_EQ(std::rename(QFile::encodeName(path + u".new"_s).constData(),
                                       QFile::encodeName(path).constData()),
                           0);
             }
         },
         u"VerifyError"_s},
        {"source missing", Source::Missing, nullptr, u"OpenError"_s},
        {"source is a pipe", Source::Pipe, nullptr, u"OpenError"_s},
        {"source is a link to a device", Source::LinkToDevice, nullptr, u"OpenError"_s},
        {"source anyone may change", Source::WorldWritable, nullptr, u"VerifyError"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A pipe or link left from the case before would make mkfifo() or link() fail, or lead
        // writeFile() through the link into the device. The result is ignored because there may be
        // nothing to remove.
        QFile::remove(source());
        switch (c.source) {
        case Source::Program: writeFile(source(), program(), sharedTime); break;
        case Source::Missing: break;
        case Source::Pipe:
            // Nobody opens this pipe for writing, so a plain blocking open for reading would hang
            // instead of failing.
            ASSERT_EQ(::mkfifo(QFile::encodeName(source()).constData(), 0600), 0);
            break;
        case Source::LinkToDevice: ASSERT_TRUE(QFile::link(u"/dev/zero"_s, source())); break;
        case Source::WorldWritable:
            writeFile(source(), program(), sharedTime);
            ASSERT_TRUE(QFile::setPermissions(source(),
                                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadOther
                                                  | QFileDevice::WriteOther));
            break;
        }
        writeFile(target(), "old program", oldTime);
        // The execute bit gives the old target rights of its own, so the check after the copy can
        // see whether they were kept.
        ASSERT_TRUE(QFile::setPermissions(
            target(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QString sourcePath = source();
        VerifiedCopier::ChunkObserver observer;
        if (c.afterChunk)
            observer = [&c, sourcePath](qint64 written) { c.afterChunk(sourcePath, written); };

        try {
            VerifiedCopier(observer, 4096).copy(source(), target(), true);
            ADD_FAILURE() << "copy did not fail";
        } catch (const FileError &error) {
            EXPECT_EQ(error.kind(), c.kind);
        }

        EXPECT_EQ(readFile(target()), QByteArray("old program"));
        EXPECT_EQ(QFileInfo(target()).lastModified(), oldTime);
        EXPECT_TRUE(QFileInfo(target()).isExecutable());
        EXPECT_EQ(localEntries(), QStringList{u"velmaris"_s});
    }
}
