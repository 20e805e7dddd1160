#include "core/login/ProgramLockFile.h"

#include "core/text/CodePage1250.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace core::login {

namespace {

// An alias can come from a server's list of databases: a separator in it
// must not move the file out of "Gridy".
QString fileNameOf(QString alias)
{
    return alias.replace(u'/', u'_').replace(u'\\', u'_') + u".zam"_s;
}

} // namespace

ProgramLockFile::ProgramLockFile(const QString &baseFolder, const QString &alias)
    : m_folder(QDir(baseFolder).filePath(u"Gridy"_s))
    , m_path(QDir(m_folder).filePath(fileNameOf(alias)))
{
}

bool ProgramLockFile::exists() const
{
    return QFile::exists(m_path);
}

bool ProgramLockFile::ensureFolder() const
{
    return QDir().mkpath(m_folder);
}

void ProgramLockFile::append(const QString &whoAndWhen, const QString &loginName) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw std::runtime_error("the lock file cannot be opened");
    const QByteArray bytes = text::encodeCp1250(QString(whoAndWhen + u'\n' + loginName + u'\n'));
    if (file.write(bytes) != bytes.size())
        throw std::runtime_error("the lock file cannot be written");
}

bool ProgramLockFile::remove() const
{
    return !exists() || QFile::remove(m_path);
}

} // namespace core::login
