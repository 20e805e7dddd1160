#pragma once

#include "admin/users/UserAccountDraft.h"
#include "core/app/Prompt.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}
namespace core::login {
class PasswordHash;
}

namespace admin::users {

class HelpDeskHook;

// Why a save is refused: the message, its icon and the field to put the focus on.
struct AccountRefusal
{
    QString text;
    core::Prompt::Icon icon = core::Prompt::Icon::Warning;
    QString field;
};

// The rules of the user accounts (`Uis`): a new user's number and defaults,
// the checks before a save, hashed passwords, the last active administrator,
// blocking with the linked worker, deleting with every dependent row, the
// sample account and the ten roles. Messages go through the prompt.
class UserAdministration
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmUIS)

public:
    UserAdministration(core::db::Connection &connection, core::Prompt &prompt,
                       const core::Clock &clock, const core::login::PasswordHash &hasher,
                       const HelpDeskHook *helpDesk = nullptr);

    // A new user's fields: the next number (9999 skipped), the least
    // privileged type and, in help-desk operation, the domain. None when
    // every number is taken.
    std::optional<UserAccountDraft> proposeNew() const;
    // The role with the fewest rights among those the program gives no
    // power of its own (the administrator's and the headman's have some),
    // the lower number on a tie.
    int leastPrivilegedRole() const;
    // A save that makes the account an administrator (new, or of another
    // type before) asks once; false when the user said No.
    bool confirmsAdministrator(const UserAccountDraft &draft, int previousType);

    // The checks before a save, in their order; none when the draft may be saved.
    std::optional<AccountRefusal> check(const UserAccountDraft &draft, bool inserting) const;

    // The checks with their message shown; true when the draft may be saved.
    bool passes(const UserAccountDraft &draft, bool inserting);

    struct SaveResult
    {
        bool saved = false;
        // A new user without a machine filter: the machine rights are to be set now.
        bool machineRightsWanted = false;
    };
    // Checks, then writes the account and its parameters row in one
    // transaction; a refusal or a database error is shown and writes nothing.
    SaveResult save(const UserAccountDraft &draft, bool inserting);
    // Writes without any message (the copy runs its own); throws on a refusal
    // of the database. The checks must have passed.
    bool write(const UserAccountDraft &draft, bool inserting);

    // Deletes the user with every dependent row in one transaction after the
    // administrator confirmed. False when refused, cancelled or failed.
    bool remove(int koduis);

    // Blocks or unblocks after the administrator confirmed: the linked worker
    // follows, a block voids the QR login token and, in Czech, may switch off
    // the user's notifications. False when refused or answered No.
    bool setBlocked(int koduis, bool blocked, bool czech);

    // The one sample account new directory users are copied from.
    void markSample(int koduis);
    void unmarkSample(int koduis);

    // "Handova": the user may log in to the handheld app.
    void setHandheld(int koduis, bool handheld);
    // "Potvrzování výdeje na žádankách": the user confirms issues on the
    // requisitions (UisParam.ZadankySklad, his row made when missing).
    bool confirmsRequisitions(int koduis) const;
    void setConfirmsRequisitions(int koduis, bool confirms);

    // Brings the roles (`Rights`) up to ten rows with their default names.
    void ensureRoleRows();

    // The login name proposed from a full name when the password policy is on.
    static QString loginNameFrom(const QString &fullName);

private:
    bool setting(const QString &field) const;
    QString userLabel(int koduis) const;
    void showDatabaseError(const std::exception &error, int koduis, const QString &loginName);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    const core::login::PasswordHash &m_hasher;
    const HelpDeskHook *m_helpDesk;
};

} // namespace admin::users
