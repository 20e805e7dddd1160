#pragma once

#include <QDateTime>
#include <QString>

namespace launcher {

// The file attributes the launcher reads and changes.
class FileAttributes
{
public:
    virtual ~FileAttributes() = default;

    // Makes a file the launcher cannot write writable again (links are
    // followed). True when the file is writable afterwards, and at once for a
    // writable or missing file.
    virtual bool clearReadOnly(const QString &path) const;

    // The file's last modification. Throws FileError when it cannot be read.
    QDateTime modifiedTime(const QString &path) const;
};

} // namespace launcher
