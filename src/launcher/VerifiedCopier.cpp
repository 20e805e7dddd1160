#include "launcher/VerifiedCopier.h"

#include "launcher/FileError.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace launcher {

namespace {

QByteArray sha256Of(QFile &file, const QString &path)
{
    if (!file.seek(0))
        throw FileError(u"VerifyError"_s, path, file.errorString());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        throw FileError(u"VerifyError"_s, path, file.errorString());
    return hash.result();
}

} // namespace

VerifiedCopier::VerifiedCopier(ChunkObserver afterChunk, qint64 chunkSize)
    : m_afterChunk(std::move(afterChunk)), m_chunkSize(chunkSize)
{
}

void VerifiedCopier::copy(const QString &source, const QString &target, bool executable) const
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        throw FileError(u"OpenError"_s, source, input.errorString());
    const QFileInfo sourceInfo(source);
    const qint64 sourceSize = sourceInfo.size();
    const QDateTime sourceModified = sourceInfo.lastModified();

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

    if (written != sourceSize || temporary.size() != sourceSize)
        throw FileError(u"VerifyError"_s, source,
                        u"Kopie má %1 bajtů, zdroj %2."_s.arg(temporary.size()).arg(sourceSize));
    if (sha256Of(temporary, temporary.fileName()) != sourceHash.result())
        throw FileError(u"VerifyError"_s, source, u"Kopie se liší od zdroje (SHA-256)."_s);

    QFileDevice::Permissions permissions = sourceInfo.permissions() | QFileDevice::ReadOwner
        | QFileDevice::WriteOwner;
    if (executable)
        permissions |= QFileDevice::ExeOwner;
    if (!temporary.setPermissions(permissions)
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
