/*
 * Small file helpers for the launcher tests: the writers assert each step, while the readers
 * answer a missing file or folder with an empty result.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace launcher::test {

void writeFile(const QString &path, const QByteArray &bytes, const QDateTime &modified)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
    // Closed first so that the buffered bytes are written; a later flush would move the modified
    // time set below.
    file.close();
    if (modified.isValid())
        setModified(path, modified);
}

void setModified(const QString &path, const QDateTime &modified)
{
    QFile file(path);
    // Opened only because setFileTime() needs an open file; ReadOnly leaves the bytes alone.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace launcher::test
