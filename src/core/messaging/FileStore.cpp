#include "core/messaging/FileStore.h"

#include "core/messaging/FileStoreUpload.h"
#include "core/messaging/Frame.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace core::messaging {

namespace {

qint32 dosDateTime(const QDateTime &time)
{
    const QDate d = time.date();
    const QTime t = time.time();
    const auto value = quint32(d.year() - 1980) << 25 | quint32(d.month()) << 21
        | quint32(d.day()) << 16 | quint32(t.hour()) << 11 | quint32(t.minute()) << 5
        | quint32(t.second() / 2);
    return qint32(value);
}

// Empty for a refused name; `missing` when the file is absent or a symbolic link.
template<typename Describe>
std::optional<qint32> describePresent(const std::optional<QString> &path, Describe describe)
{
    if (!path)
        return std::nullopt;
    const QFileInfo info(*path);
    if (!info.exists() || info.isSymLink())
        return FileStore::missing;
    return describe(info);
}

} // namespace

bool FileStore::isPlainName(QStringView name)
{
    if (name.isEmpty() || name == u"." || name.contains(u".."))
        return false;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20)
            return false;
    return true;
}

std::optional<QString> FileStore::pathOf(QStringView name) const
{
    if (!isPlainName(name))
        return std::nullopt;
    return m_folder + u'/' + name;
}

std::optional<qint32> FileStore::attributes(QStringView name) const
{
    return describePresent(pathOf(name), [name](const QFileInfo &info) {
        qint32 bits = 0;
        const QFile::Permissions permissions = info.permissions();
        if (!permissions.testFlag(QFile::WriteOwner))
            bits |= readOnlyBit;
        if (name.startsWith(u'.'))
            bits |= hiddenBit;
        if (info.isDir())
            bits |= directoryBit;
        else if (permissions.testFlag(QFile::ExeOwner))
            bits |= archiveBit;
        return bits == 0 ? normalBit : bits;
    });
}

std::optional<qint32> FileStore::fileAge(QStringView name) const
{
    return describePresent(pathOf(name), [](const QFileInfo &info) {
        return dosDateTime(info.lastModified().toLocalTime());
    });
}

bool FileStore::clearArchiveAttribute(QStringView name)
{
    const auto path = pathOf(name);
    if (!path)
        return false;
    const QFileInfo info(*path);
    if (info.isFile() && !info.isSymLink() && info.permissions().testFlag(QFile::ExeOwner))
        QFile::setPermissions(
            *path, info.permissions() & ~QFile::Permissions(QFile::ExeOwner | QFile::ExeUser));
    return true;
}

bool FileStore::upload(QStringView name, QByteArrayView content) const
{
    FileStoreUpload file(*this, name);
    return file.write(content) && file.commit();
}

std::optional<QByteArray> FileStore::download(QStringView name) const
{
    const auto path = pathOf(name);
    if (!path)
        return std::nullopt;
    const QFileInfo info(*path);
    if (!info.isFile() || info.isSymLink() || info.size() > Frame::maxPayload)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace core::messaging
