#pragma once

#include <QString>

#include <functional>

namespace launcher {

// Copies a file so that the target is either the old file or a whole, checked
// copy: the bytes go to a temporary file beside the target, which must then
// equal the source in size and SHA-256, gets the source's modified time and the
// owner's rights only (read and write, execute as the source's owner has it)
// and only then replaces the target. The source must be a regular file nobody
// but its owner and group may change, and be the same file with the same size,
// modified time and change time after the copy as before it. Any failure
// throws FileError and leaves the target as it was.
class VerifiedCopier
{
public:
    // Called after each chunk written to the temporary file with the bytes
    // written so far; an exception it throws aborts the copy like a failed write.
    using ChunkObserver = std::function<void(qint64 bytesWritten)>;

    explicit VerifiedCopier(ChunkObserver afterChunk = {}, qint64 chunkSize = 1024 * 1024);

    // `executable`: the copy gets the owner's execute right even when the
    // source's permissions lack it (a share may not carry it).
    void copy(const QString &source, const QString &target, bool executable) const;

private:
    ChunkObserver m_afterChunk;
    qint64 m_chunkSize;
};

} // namespace launcher
