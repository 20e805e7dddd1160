#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

namespace machines::schemes {

// A node's background picture chosen from a file: outside input, so the file
// is refused above a size limit, and its content must be an image Qt reads
// within a bounded decoded size.
class NodePicture
{
    Q_DECLARE_TR_FUNCTIONS(machines::schemes::NodePicture)

public:
    static constexpr qint64 maxBytes = 16LL * 1024 * 1024;
    static constexpr int maxDecodedMegabytes = 256;

    // The file's bytes, or nothing with the reason in error.
    static std::optional<QByteArray> read(const QString &path, QString *error = nullptr);
};

} // namespace machines::schemes
