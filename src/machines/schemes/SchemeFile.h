#pragma once

#include "machines/schemes/SchemeModel.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace machines::schemes {

// Reads and writes scheme files (JSON). A file is outside input: it is
// refused above a size limit and its content never names a path.
class SchemeFile
{
    Q_DECLARE_TR_FUNCTIONS(machines::schemes::SchemeFile)

public:
    static constexpr qint64 mebibyte = 1024 * 1024;
    // Machine photos travel inside the file, hence the generous limit. A
    // file is read within about twice its size: its bytes and its pictures
    // decoded from them.
    static constexpr qint64 maxBytes = 256 * mebibyte;

    // The scheme, or nothing with the reason in error.
    static std::optional<Scheme> read(const QString &path, QString *error = nullptr);
    // Written under a temporary name and renamed, so a failed write leaves
    // the old file whole.
    static bool write(const Scheme &scheme, const QString &path, QString *error = nullptr);

    static QByteArray toJson(const Scheme &scheme);
    static std::optional<Scheme> fromJson(QByteArray bytes, QString *error = nullptr);
};

} // namespace machines::schemes
