#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace core::db {
class Connection;
}

namespace core::login {

// The global program lock, table `ZamekG`: the program counts as locked while
// the table holds any row. At most one row per login name (the name index is
// unique and ignores letter case). `Heslo` holds the locking user's password
// hash of the moment of locking, never the password itself.
class ProgramLock
{
public:
    struct Row
    {
        int KdoZamkKod = 0;
        QString KdoZamkJmeno;
        QString KdoZamkCeleJmeno;
        QDateTime KdyZamknuto;
        QString DoKdy; // "hh:mm" as typed, at most 5 characters; may be empty
    };

    explicit ProgramLock(db::Connection &connection);

    bool isLocked() const;
    // The first lock row, the one the start-up names.
    std::optional<Row> first() const;
    std::optional<Row> findByName(const QString &loginName) const;

    // Throws DbError (kind DuplicateKey) when the user already holds a lock.
    void insert(const Row &row, const QString &passwordHash);

    // Whether the password is the one the row of this login name was locked
    // with. A row whose stored value is not a hash unlocks with nothing.
    bool checkPassword(const QString &loginName, const QString &password) const;

    // Deletes the row of this login name; answers whether there was one.
    bool remove(const QString &loginName);

private:
    db::Connection &m_connection;
};

} // namespace core::login
