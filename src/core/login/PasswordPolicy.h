#pragma once

#include "core/app/Prompt.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

namespace core::login {

// One earlier password of a user: its running number and its hash.
struct PasswordHistoryEntry
{
    int Por = 0;
    QString Heslo;
};

// Why a new password is refused: the text and icon of the message.
struct PolicyViolation
{
    QString text;
    Prompt::Icon icon;
};

// The rules a new password must meet. At most 15 characters always; with the
// policy on (Param.KontrHesla) also at least 8 characters, none of the user's
// last ten passwords, and lower- and upper-case letters with a digit or a
// special character.
class PasswordPolicy
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    static constexpr int maxLength = 15;
    static constexpr int minLength = 8;
    static constexpr int historyDepth = 10;

    // `history` is the user's earlier passwords, in any order.
    static std::optional<PolicyViolation> check(const QString &newPassword, bool policyOn,
                                                const std::vector<PasswordHistoryEntry> &history);

    // The running number of the newest history entry, 0 without one.
    static int newestNumber(const std::vector<PasswordHistoryEntry> &history);
};

} // namespace core::login
