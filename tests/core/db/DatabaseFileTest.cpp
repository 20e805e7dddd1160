/*
 * Checks the permissions of SQLite files opened through Connection: a file it creates is for the
 * owner alone, while one that was there before keeps its mode.
 */
#include "core/db/Connection.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using core::db::Backend;
using core::db::Connection;

core::db::ConnectionParams embedded(const QString &path)
{
    core::db::ConnectionParams params;
    params.backend = Backend::Sqlite;
    params.database = path;
    return params;
}

// The embedded database holds password hashes: no other local account may
// read the file or its journal, whatever the process's umask allows.
TEST(DatabaseFile, ANewEmbeddedDatabaseAndItsJournalAreOwnerOnly)
{
    // Under this umask a new file would normally be readable by everyone, so the result cannot
    // come from a strict umask. It applies to the whole process and is put back at the end.
    const mode_t previous = ::umask(022);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The data directory does not exist yet, so opening has to create it too.
    const QString path = dir.filePath(QStringLiteral("data/Velmaris.db"));
    {
        Connection connection(QStringLiteral("file-test"));
        connection.open(embedded(path));
        connection.exec(QStringLiteral("CREATE TABLE t (v INTEGER)"));
        connection.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
        // Qt reports the owner's bits and again those of the current user, who is the owner here,
        // so both pairs are expected.
        const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ReadUser | QFileDevice::WriteUser;
        // Checked while the connection is open, because SQLite normally deletes the -wal file when
        // the last connection closes.
        for (const QString &file : QStringList{path, path + QStringLiteral("-wal")}) {
            SCOPED_TRACE(file.toStdString());
            ASSERT_TRUE(QFile::exists(file));
            EXPECT_EQ(QFile::permissions(file), ownerOnly);
        }
    }
    ::umask(previous);
}

// An existing file keeps what its owner gave it.
TEST(DatabaseFile, AnExistingDatabaseFileKeepsItsPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velmaris.db"));
    // An empty file is a valid new database to SQLite, so only its existence sets it apart from
    // the case above.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup
        | QFileDevice::WriteGroup;
    ASSERT_TRUE(QFile::setPermissions(path, shared));
    Connection connection(QStringLiteral("file-test"));
    connection.open(embedded(path));
    EXPECT_EQ(QFile::permissions(path), shared);
}

} // namespace
