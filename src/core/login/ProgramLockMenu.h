#pragma once

#include "core/login/UserRow.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace core::login {

class PasswordHash;
class ProgramUnlockUi;

// The main window's "Zamknout Velmaris" and "Odemknout Velmaris": the global
// program lock set with the logged user's password and lifted by the lock's
// login, with the database label that shows this copy holds the lock.
class ProgramLockMenu
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    struct DatabaseLabel
    {
        QString text;
        bool locked = false; // red and animated
        bool operator==(const DatabaseLabel &) const = default;
    };

    struct Environment
    {
        db::Connection &connection;
        Prompt &prompt;
        const Clock &clock;
        const PasswordHash &hasher;
        ProgramUnlockUi &unlockUi;
        QString baseFolder;
        QString alias;
    };

    explicit ProgramLockMenu(Environment environment);

    // Locks with the logged user's row (its stored password hash) when the
    // role has the right to lock.
    void ZamknoutClick(const UserRow &user, bool lockRight);
    // The menu item: the logged user's row and his role's right "Zamek";
    // nothing happens for a login name without a row.
    void ZamknoutClick(const QString &loginName);
    // Runs the lock's login; false when the program is to end.
    bool OdemknoutClick();

    const DatabaseLabel &databaseLabel() const { return m_label; }
    void setDatabaseLabelChanged(std::function<void(const DatabaseLabel &)> changed);

    static DatabaseLabel databaseLabelFor(const QString &alias, bool locked);

private:
    void setLabel(bool locked);

    Environment m_env;
    DatabaseLabel m_label;
    std::function<void(const DatabaseLabel &)> m_labelChanged;
};

} // namespace core::login
