#pragma once

#include <QString>

namespace core::login {

// The lock file "Gridy/<alias>.zam" under the base folder, which the start-up
// of every copy reads: two lines per lock (who locked, when and until when;
// the login name), code page 1250, appended when it exists.
class ProgramLockFile
{
public:
    ProgramLockFile(const QString &baseFolder, const QString &alias);

    const QString &path() const { return m_path; }
    bool exists() const;

    // Creates the "Gridy" folder when it is missing; false when that fails.
    bool ensureFolder() const;
    // Throws std::runtime_error when the file cannot be written.
    void append(const QString &whoAndWhen, const QString &loginName) const;
    // False when an existing file could not be deleted.
    bool remove() const;

private:
    QString m_folder;
    QString m_path;
};

} // namespace core::login
