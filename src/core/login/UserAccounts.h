#pragma once

#include "core/login/PasswordHash.h"
#include "core/login/PasswordPolicy.h"
#include "core/login/UserRow.h"

#include <QDate>
#include <QStringList>

#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace core::login {

// The users table `Uis` and the password history `PswUis` as the login reads
// and writes them. Login names compare without regard to letter case; card
// numbers exactly.
class UserAccounts
{
public:
    explicit UserAccounts(db::Connection &connection);

    bool isEmpty() const;
    std::optional<UserRow> findByName(const QString &loginName) const;
    std::optional<UserRow> findByNameAndDomain(const QString &loginName,
                                               const QString &domain) const;
    std::optional<UserRow> findByCard(const QString &card) const;
    // Every user in the order of the user code.
    std::vector<UserRow> all() const;
    // Login names of the users that are not blocked.
    QStringList unblockedNames() const;

    // Replaces a password kept in clear or with too few iterations by a fresh
    // hash of the same password; a first password keeps its mark.
    void upgradeStoredPassword(int koduis, const QString &password, const PasswordHash &hasher);
    // Stores a changed password (its hash in HESLO and HesloKon, the day in
    // DatZmenHesla) and, with `recordHistory`, appends it to the history; one
    // transaction. Answers the new hash.
    QString changePassword(int koduis, const QString &password, const QDate &today,
                           bool recordHistory, const PasswordHash &hasher);

    std::vector<PasswordHistoryEntry> history(int koduis) const;

    // Stored in HesloKon beside the hash of a first password handed out with a
    // new account: the user has not chosen a password yet.
    static inline const QString firstPasswordMark = QStringLiteral("(first)");
    // Whether the user still has to replace a first password.
    bool firstPasswordPending(int koduis) const;

    // The code kept for the service user; new accounts are numbered below it
    // while any account lies below it.
    static constexpr int reservedCode = 9999;
    // The largest code the 16-bit column holds.
    static constexpr int maxCode = 32767;
    // The code of a new account: the highest code plus one, where a highest
    // code of 9999 is passed over for the next lower one (only 9999 gives
    // 10000); none when that code is taken or beyond the column's range.
    std::optional<int> nextCode() const;

private:
    std::optional<UserRow> first(const QString &where, const QVariantList &values) const;
    void appendHistory(int koduis, const QString &hash);

    db::Connection &m_connection;
};

} // namespace core::login
