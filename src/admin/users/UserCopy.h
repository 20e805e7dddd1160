#pragma once

#include "admin/users/UserAccountDraft.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace admin::users {

class UserAdministration;

// `KopieUIS`: one account's role, flags, parameters, menu, store and worker
// rights, visibility filter, saved filters and grid layouts given to another
// account, new or existing. Everything is written, layouts included, or
// nothing; the target keeps its identity (number, names, password, card,
// domain, sample mark, worker) and the last active administrator is never
// overwritten.
class UserCopy
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmUIS)

public:
    // `baseFolder` holds "Gridy" with the users' layout folders.
    UserCopy(core::db::Connection &connection, core::Prompt &prompt, const core::Clock &clock,
             UserAdministration &accounts, QString baseFolder);

    // A new account from the copy panel: it passes the account checks, then
    // takes the source's settings. False (with the message shown) when
    // refused or failed; nothing is then written.
    bool copyToNew(int source, const UserAccountDraft &target);
    // Onto an existing account, replacing its rights. The same user, or the
    // last active administrator losing the role, changes nothing.
    bool copyToExisting(int source, int target);

    // "Kopie práv na záložky": the source's tab rights to every listed user.
    void spreadTabRights(int source, const QList<int> &targets);

private:
    bool run(int source, int target, bool newTarget, const UserAccountDraft *draft);
    void copyAccount(int source, int target, bool newTarget);
    void copyOneRow(const QString &table, const QString &userField, const QStringList &skipped,
                    int source, int target);
    void replaceRows(const QString &table, const QString &userField, int source, int target);
    QString loginName(int koduis) const;

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    UserAdministration &m_accounts;
    QString m_baseFolder;
};

} // namespace admin::users
