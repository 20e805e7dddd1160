#pragma once

#include <QString>

#include <stdexcept>

namespace launcher {

// A file operation of the launcher failed. `kind` names the failed operation
// (shown to the user like an error class), `message` the system's reason.
class FileError : public std::runtime_error
{
public:
    FileError(QString kind, QString path, QString message);

    const QString &kind() const { return m_kind; }
    const QString &path() const { return m_path; }
    const QString &message() const { return m_message; }

private:
    QString m_kind;
    QString m_path;
    QString m_message;
};

} // namespace launcher
