#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace core::messaging {

// The server's file store: one folder of plain files. Every operation takes a
// plain file name and stays inside the folder; names with a drive, a path
// separator or ".." are refused, and so are symbolic links, which could lead out.
//
// Attribute bits follow the Windows values the clients expect: read-only (1) when
// the owner may not write, hidden (2) for names beginning with a dot, directory
// (16), archive (32) kept in the owner's execute bit as file servers commonly do,
// normal (128) when no other bit is set. A stored file gets the archive bit.
class FileStore
{
public:
    static constexpr qint32 readOnlyBit = 1;
    static constexpr qint32 hiddenBit = 2;
    static constexpr qint32 directoryBit = 16;
    static constexpr qint32 archiveBit = 32;
    static constexpr qint32 normalBit = 128;
    static constexpr qint32 missing = -1;

    explicit FileStore(QString folder)
        : m_folder(std::move(folder))
    {
    }

    const QString &folder() const { return m_folder; }
    static bool isPlainName(QStringView name);

    // Empty when the name is refused; `missing` when there is no such file.
    std::optional<qint32> attributes(QStringView name) const;
    // Last-write time as a DOS date and time (local time).
    std::optional<qint32> fileAge(QStringView name) const;
    // False when the name is refused.
    bool clearArchiveAttribute(QStringView name);
    // Replaces an existing file; false when the name is refused or writing fails.
    // Large uploads arrive in pieces through FileStoreUpload instead.
    bool upload(QStringView name, QByteArrayView content) const;
    // Empty when the name is refused or there is no such file.
    std::optional<QByteArray> download(QStringView name) const;

    // The path of a plain name in the folder; empty when the name is refused.
    std::optional<QString> pathOf(QStringView name) const;

private:
    QString m_folder;
};

} // namespace core::messaging
