#pragma once

#include <QByteArrayView>
#include <QString>
#include <QTemporaryFile>

#include <memory>

namespace core::messaging {

class FileStore;

// One file arriving in the store, written in pieces to a short temporary name in
// the store folder and renamed over the stored file only when whole. A name near
// the file system's length limit therefore uploads as often as any other, and a
// failed upload keeps the old file.
class FileStoreUpload
{
public:
    // Fails from the start (every write false) when the name is refused, the
    // store folder is missing or the stored name is a symbolic link.
    FileStoreUpload(const FileStore &store, QStringView name);
    ~FileStoreUpload();
    FileStoreUpload(FileStoreUpload &&) noexcept;
    FileStoreUpload &operator=(FileStoreUpload &&) noexcept;

    bool failed() const { return !m_file; }
    bool write(QByteArrayView bytes);
    // Makes the stored file the bytes written, with the archive bit; false (and
    // the old file kept) when anything failed.
    bool commit();

private:
    QString m_target;
    std::unique_ptr<QTemporaryFile> m_file;
};

} // namespace core::messaging
