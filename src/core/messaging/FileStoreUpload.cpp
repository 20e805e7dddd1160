#include "core/messaging/FileStoreUpload.h"

#include "core/messaging/FileStore.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace core::messaging {

FileStoreUpload::FileStoreUpload(const FileStore &store, QStringView name)
{
    const std::optional<QString> target = store.pathOf(name);
    if (!target || !QFileInfo(store.folder()).isDir() || QFileInfo(*target).isSymLink())
        return;
    // The stored name may be as long as the file system allows; this one is short.
    auto file = std::make_unique<QTemporaryFile>(store.folder() + u"/.upload-XXXXXX");
    if (!file->open())
        return;
    m_target = *target;
    m_file = std::move(file);
}

FileStoreUpload::~FileStoreUpload() = default;
FileStoreUpload::FileStoreUpload(FileStoreUpload &&) noexcept = default;
FileStoreUpload &FileStoreUpload::operator=(FileStoreUpload &&) noexcept = default;

bool FileStoreUpload::write(QByteArrayView bytes)
{
    if (m_file && m_file->write(bytes.data(), bytes.size()) != bytes.size())
        m_file.reset(); // removes the temporary file
    return !failed();
}

bool FileStoreUpload::commit()
{
    if (!m_file)
        return false;
    const std::unique_ptr<QTemporaryFile> file = std::move(m_file);
    const QFile::Permissions archived = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    if (!file->flush() || ::fsync(file->handle()) != 0 || !file->setPermissions(archived))
        return false;
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(file->fileName()).toStdString(),
                            QFile::encodeName(m_target).toStdString(), error);
    if (error)
        return false;
    file->setAutoRemove(false);
    return true;
}

} // namespace core::messaging
