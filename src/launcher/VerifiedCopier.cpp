#include "launcher/VerifiedCopier.h"

#include "launcher/FileError.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace launcher {

namespace {

const QString verifyError = u"VerifyError"_s;

QByteArray sha256Of(QFile &file, const QString &path)
{
    if (!file.seek(0))
        throw FileError(verifyError, path, file.errorString());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        throw FileError(verifyError, path, file.errorString());
    return hash.result();
}

bool sameTime(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// What tells that the source is still the file that was read, unchanged. The
// modified time can be set back by whoever rewrites the file; the change time
// cannot (every write and every setting of the times moves it on).
struct SourceState
{
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    timespec changed;

    explicit SourceState(const struct stat &info)
        : device(info.st_dev)
        , inode(info.st_ino)
        , size(info.st_size)
        , modified(info.st_mtim)
        , changed(info.st_ctim)
    {
    }
    bool operator==(const SourceState &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
            && sameTime(modified, other.modified) && sameTime(changed, other.changed);
    }
};

// Opened without waiting (a pipe or a device would block or never end) and
// refused unless it is a regular file; anyone may change a world-writable one.
int openSource(const QString &source, struct stat &info)
{
    const int fd =
        ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw FileError(u"OpenError"_s, source, qt_error_string(errno));
    if (::fstat(fd, &info) != 0) {
        const QString reason = qt_error_string(errno);
        ::close(fd);
        throw FileError(u"OpenError"_s, source, reason);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        throw FileError(u"OpenError"_s, source, u"Není to obyčejný soubor."_s);
    }
    if (info.st_mode & S_IWOTH) {
        ::close(fd);
        throw FileError(verifyError, source, u"Soubor smí měnit kdokoli."_s);
    }
    return fd;
}

// The copy may be changed by its owner only, whatever the share grants others.
QFileDevice::Permissions ownerPermissions(mode_t mode, bool executable)
{
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable || (mode & S_IXUSR))
        permissions |= QFileDevice::ExeOwner;
    return permissions;
}

} // namespace

VerifiedCopier::VerifiedCopier(ChunkObserver afterChunk, qint64 chunkSize)
    : m_afterChunk(std::move(afterChunk))
    , m_chunkSize(chunkSize)
{
}

void VerifiedCopier::copy(const QString &source, const QString &target, bool executable) const
{
    struct stat before
    { };
    QFile input;
    if (!input.open(openSource(source, before), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        throw FileError(u"OpenError"_s, source, input.errorString());
    const QDateTime sourceModified = QDateTime::fromMSecsSinceEpoch(
        qint64(before.st_mtim.tv_sec) * 1000 + before.st_mtim.tv_nsec / 1000000);

    // Beside the target, so the final rename stays on one file system and is atomic.
    QTemporaryFile temporary(QFileInfo(target).absolutePath() + u"/."_s
                             + QFileInfo(target).fileName() + u".XXXXXX"_s);
    if (!temporary.open())
        throw FileError(u"OpenError"_s, temporary.fileTemplate(), temporary.errorString());

    QCryptographicHash sourceHash(QCryptographicHash::Sha256);
    qint64 written = 0;
    for (;;) {
        const QByteArray chunk = input.read(m_chunkSize);
        if (input.error() != QFileDevice::NoError)
            throw FileError(u"ReadError"_s, source, input.errorString());
        if (chunk.isEmpty())
            break;
        sourceHash.addData(chunk);
        if (temporary.write(chunk) != chunk.size())
            throw FileError(u"WriteError"_s, temporary.fileName(), temporary.errorString());
        written += chunk.size();
        if (m_afterChunk)
            m_afterChunk(written);
    }
    if (!temporary.flush() || ::fsync(temporary.handle()) != 0)
        throw FileError(u"WriteError"_s, temporary.fileName(), temporary.errorString());

    // The hash below only shows that the copy is what was read; a source rewritten
    // in place, cut short or replaced meanwhile shows in its state.
    struct stat afterOpen
    { };
    struct stat afterPath
    { };
    if (::fstat(input.handle(), &afterOpen) != 0
        || ::stat(QFile::encodeName(source).constData(), &afterPath) != 0
        || !(SourceState(afterOpen) == SourceState(before))
        || !(SourceState(afterPath) == SourceState(before)))
        throw FileError(verifyError, source, u"Soubor se během kopírování změnil."_s);
    const qint64 sourceSize = before.st_size;
    if (written != sourceSize || temporary.size() != sourceSize)
        throw FileError(verifyError, source,
                        u"Kopie má %1 bajtů, zdroj %2."_s.arg(temporary.size()).arg(sourceSize));
    if (sha256Of(temporary, temporary.fileName()) != sourceHash.result())
        throw FileError(verifyError, source, u"Kopie se liší od zdroje (SHA-256)."_s);

    if (!temporary.setPermissions(ownerPermissions(before.st_mode, executable))
        || !temporary.setFileTime(sourceModified, QFileDevice::FileModificationTime))
        throw FileError(u"WriteError"_s, temporary.fileName(), temporary.errorString());
    temporary.close();

    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temporary.fileName()).toStdString(),
                            QFile::encodeName(target).toStdString(), error);
    if (error)
        throw FileError(u"RenameError"_s, target, QString::fromStdString(error.message()));
    temporary.setAutoRemove(false);
}

} // namespace launcher
