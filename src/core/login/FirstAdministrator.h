#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

class QTextStream;

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace core::login {

class PasswordHash;

// The first user of a new database: an administrator (role 1) with every
// right, whose password meets the full password policy. Once any user
// exists, nobody is created here.
class FirstAdministrator
{
    Q_DECLARE_TR_FUNCTIONS(FirstAdministrator)

public:
    FirstAdministrator(db::Connection &connection, const Clock &clock, const PasswordHash &hasher);

    // True while the database has no user.
    bool needed() const;

    // Creates the administrator; the text of what is wrong otherwise.
    std::optional<QString> create(const QString &loginName, const QString &fullName,
                                  const QString &password, const QString &confirmation);

    // The same without a window, for installation scripts: the password is the
    // first line of `input`, its confirmation the second. Answers the exit
    // code (0 created) and writes what is wrong to `errors`.
    int createFromInput(const QString &loginName, const QString &fullName, QTextStream &input,
                        QTextStream &errors);

    // The login name of the administrator created here; empty until then.
    const QString &created() const { return m_created; }

private:
    db::Connection &m_connection;
    const Clock &m_clock;
    const PasswordHash &m_hasher;
    QString m_created;
};

} // namespace core::login
