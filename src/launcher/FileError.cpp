/*
 * Builds the what() text as "kind: path: message"; the base class is initialised before the
 * members, so the strings are still whole there.
 */
#include "launcher/FileError.h"

using namespace Qt::StringLiterals;

namespace launcher {

FileError::FileError(QString kind, QString path, QString message)
    : std::runtime_error(QString(kind + u": "_s + path + u": "_s + message).toStdString())
    , m_kind(std::move(kind))
    , m_path(std::move(path))
    , m_message(std::move(message))
{
}

} // namespace launcher
