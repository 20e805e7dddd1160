/*
 * Tests a file store that works on one folder and takes bare file names. The fixture puts a file
 * "x" beside the store folder, and the tests try to reach it by name or by symbolic link, then
 * read it back to prove that it is unchanged. The other tests cover the DOS-style attributes and
 * file age, and uploads that must either replace a file completely or leave the old one.
 */
#include "core/messaging/FileStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>

using namespace core::messaging;

namespace {

class FileStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("store")));
        writeFile(root.filePath(QStringLiteral("x")), "outside");
        writeFile(root.filePath(QStringLiteral("store/sub/b.txt")), "in a subfolder");
    }
    // The ASSERT needs a void function and, when it fails, leaves only this helper, not its
    // caller. mkpath() creates the missing parent folders, such as store/sub.
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir root;
    // The store object is built before SetUp creates its folder, so its constructor cannot rely on
    // the folder being there.
    FileStore store{root.filePath(QStringLiteral("store"))};
};

TEST_F(FileStoreTest, EveryOperationRefusesNamesThatLeaveTheStore)
{
    // The names cover both kinds of separator, a drive prefix, an absolute path, the two dot
    // folders, an empty name and a control character. "x..y" is refused too, although it would
    // stay inside the store.
    const QString refused[] = {QStringLiteral("a/b.txt"), QStringLiteral("../x"),
                               QStringLiteral(".."),      QStringLiteral("sub\\b.txt"),
                               QStringLiteral("C:x"),     QStringLiteral("/etc/passwd"),
                               QStringLiteral("x..y"),    QString(),
                               QStringLiteral("."),       QStringLiteral("a\nb")};
    for (const QString &name : refused) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(FileStore::isPlainName(name));
        EXPECT_FALSE(store.upload(name, "overwritten"));
        EXPECT_FALSE(store.download(name).has_value());
        // A refused name gives no value at all, whereas a plain name without a file gives
        // FileStore::missing. Callers can tell the two apart.
        EXPECT_FALSE(store.attributes(name).has_value());
        EXPECT_FALSE(store.fileAge(name).has_value());
        EXPECT_FALSE(store.clearArchiveAttribute(name));
    }
    QFile outside(root.filePath(QStringLiteral("x")));
    ASSERT_TRUE(outside.open(QIODevice::ReadOnly));
    EXPECT_EQ(outside.readAll(), QByteArray("outside"));
}

TEST_F(FileStoreTest, SymbolicLinksOutOfTheStoreAreNotFollowed)
{
    // The name "link" has none of the separators or dots refused above, so here the refusal has to
    // come from what the entry is, not from its name.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("x")), store.folder() + u"/link"));
    EXPECT_FALSE(store.download(QStringLiteral("link")).has_value());
    EXPECT_EQ(store.attributes(QStringLiteral("link")), FileStore::missing);
    EXPECT_EQ(store.fileAge(QStringLiteral("link")), FileStore::missing);
    EXPECT_FALSE(store.upload(QStringLiteral("link"), "overwritten"));
    QFile outside(root.filePath(QStringLiteral("x")));
    ASSERT_TRUE(outside.open(QIODevice::ReadOnly));
    EXPECT_EQ(outside.readAll(), QByteArray("outside"));
}

TEST_F(FileStoreTest, UploadReplacesAndSetsTheArchiveBitWhichCanBeCleared)
{
    ASSERT_TRUE(store.upload(QStringLiteral("report.pdf"), "one"));
    ASSERT_TRUE(store.upload(QStringLiteral("report.pdf"), "two"));
    EXPECT_EQ(store.download(QStringLiteral("report.pdf")), QByteArray("two"));
    // The comparisons are exact, so the archive bit stands alone. normalBit appears once no other
    // bit is left, and it is not combined with readOnlyBit below.
    EXPECT_EQ(store.attributes(QStringLiteral("report.pdf")), FileStore::archiveBit);

    EXPECT_TRUE(store.clearArchiveAttribute(QStringLiteral("report.pdf")));
    EXPECT_EQ(store.attributes(QStringLiteral("report.pdf")), FileStore::normalBit);

    QFile::setPermissions(store.folder() + u"/report.pdf", QFile::ReadOwner);
    EXPECT_EQ(store.attributes(QStringLiteral("report.pdf")), FileStore::readOnlyBit);
    EXPECT_EQ(store.attributes(QStringLiteral("sub")), FileStore::directoryBit);
    EXPECT_EQ(store.attributes(QStringLiteral("none")), FileStore::missing);
    // Clearing the bit of a file that does not exist counts as success, unlike the same call with
    // a refused name.
    EXPECT_TRUE(store.clearArchiveAttribute(QStringLiteral("none")));
}

TEST_F(FileStoreTest, FileAgeIsTheLastWriteAsDosDateAndTime)
{
    ASSERT_TRUE(store.upload(QStringLiteral("a.txt"), "x"));
    QFile file(store.folder() + u"/a.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The time is set through the open handle, and QDateTime without a zone means local time, so
    // the expected age is in local time too.
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 3, 26), QTime(14, 37, 59)),
                                 QFileDevice::FileModificationTime));
    file.close();
    // The fields are year since 1980, month, day, hour, minute and seconds halved: 2024 gives 44,
    // and 59 seconds give 29, so an odd second is lost. From 2044 on the year reaches the top bit
    // and the signed result turns negative.
    const quint32 expected =
        (2024u - 1980) << 25 | 3u << 21 | 26u << 16 | 14u << 11 | 37u << 5 | 29u;
    EXPECT_EQ(store.fileAge(QStringLiteral("a.txt")), qint32(expected));
    EXPECT_EQ(store.fileAge(QStringLiteral("none")), FileStore::missing);
}

// A write that fails part-way (here: the process may write no more than 8 bytes
// into a file, as on a full disk) is a failed upload that keeps the old file.
TEST_F(FileStoreTest, AnUploadThatCannotBeWrittenWholeFailsAndKeepsTheOldFile)
{
    ASSERT_TRUE(store.upload(QStringLiteral("a.txt"), "old"));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error that the store can report.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, because a process without privileges could not raise the
    // hard limit again.
    small.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked after the limit is restored, since the limit holds for the
    // whole process, including any test output written to a file.
    const bool uploaded = store.upload(QStringLiteral("a.txt"), "new content longer than 8 bytes");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    EXPECT_FALSE(uploaded);
    EXPECT_EQ(store.download(QStringLiteral("a.txt")), QByteArray("old"));
}

TEST_F(FileStoreTest, MissingStoreFolderFailsUploads)
{
    FileStore absent(root.filePath(QStringLiteral("absent")));
    EXPECT_FALSE(absent.upload(QStringLiteral("a.txt"), "x"));
    // A failed upload must not create the store folder as a side effect.
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("absent"))));
}

} // namespace

// The temporary file of an upload must not be longer than the stored name: a name
// at the file system's limit replaces itself as often as any other, and no
// temporary file stays behind.
TEST_F(FileStoreTest, NamesAtTheLengthLimitUploadAgainAndAgain)
{
    // 251 letters and ".txt" make 255 bytes, the usual limit for a file name on Linux, so even one
    // added character would be too long.
    const QString name = QString(251, u'n') + u".txt";
    for (const QByteArray &content :
         {QByteArray("first"), QByteArray("second"), QByteArray("third")}) {
        SCOPED_TRACE(content.constData());
        ASSERT_TRUE(store.upload(name, content));
        EXPECT_EQ(store.download(name), content);
    }
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // be noticed.
    EXPECT_EQ(QDir(store.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}
