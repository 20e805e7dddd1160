#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace core::db {
class Connection;
}

namespace core::lifecycle {

// The user's rows of table `Login`: one per login, `Od` written when he logs
// in, `Do` when he logs out. The user's last row is the one with the latest
// `Od`; a row without `Od` (a logout with no login seen) comes before all others.
class LoginRecord
{
public:
    explicit LoginRecord(db::Connection &connection);

    // The `Od` of the user's last row, shown as the last login.
    std::optional<QDateTime> lastLogin(int userCode) const;
    // Whether the user's last row has its logout; none when he has no row.
    std::optional<bool> loggedOut(int userCode) const;
    // A new row for this login.
    void open(int userCode, const QString &fullName, const QDateTime &now,
              const QString &note = {});
    // The logout at the end of the work: the last row gets its `Do`; when it
    // has one already, a row without `Od` is deleted, or else a row holding
    // only the logout is appended.
    void close(int userCode, const QString &fullName, const QDateTime &now);
    // The logout of a program that ends on a failed login: only an open last
    // row gets its `Do`.
    void closeOpen(int userCode, const QDateTime &now);

private:
    struct Last
    {
        QVariant od;
        bool closed = false;
    };
    std::optional<Last> last(int userCode) const;
    void setLogout(int userCode, const Last &row, const QDateTime &now);

    db::Connection &m_connection;
};

} // namespace core::lifecycle
