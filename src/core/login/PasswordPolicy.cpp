/*
 * Decides whether a new password is acceptable and returns the first rule it breaks, or nothing.
 * The order of the tests therefore decides which message the user sees. The maximum length holds
 * even with the policy off.
 */
#include "core/login/PasswordPolicy.h"

#include "core/login/PasswordHash.h"

#include <algorithm>

namespace core::login {

namespace {

bool hasRequiredClasses(const QString &password)
{
    static const QString special = QStringLiteral("#$%&*+-/?@_");
    bool lower = false;
    bool upper = false;
    bool digitOrSpecial = false;
    for (const QChar c : password) {
        // The ranges are plain ASCII; whatever matches neither of the first two branches falls to
        // the last.
        if (special.contains(c) || (c >= u'0' && c <= u'9'))
            digitOrSpecial = true;
        else if (c >= u'a' && c <= u'z')
            lower = true;
        else
            upper = true; // letters with diacritics and other punctuation count here
    }
    return lower && upper && digitOrSpecial;
}

} // namespace

int PasswordPolicy::newestNumber(const std::vector<PasswordHistoryEntry> &history)
{
    // Starting at 0 gives an empty history the number 0.
    int newest = 0;
    for (const auto &entry : history)
        newest = std::max(newest, entry.Por);
    return newest;
}

std::optional<PolicyViolation>
PasswordPolicy::check(const QString &newPassword, bool policyOn,
                      const std::vector<PasswordHistoryEntry> &history)
{
    if (newPassword.size() > maxLength)
        return PolicyViolation{tr("Heslo musí být na max.15 znaků!", "IDS_183"),
                               Prompt::Icon::Error};
    if (!policyOn)
        return std::nullopt;
    if (newPassword.size() < minLength)
        return PolicyViolation{tr("Heslo musí mít minimálně 8 znaků!", "IDS_122"),
                               Prompt::Icon::Warning};
    const int newest = newestNumber(history);
    const bool usedBefore =
        std::any_of(history.begin(), history.end(), [&](const PasswordHistoryEntry &e) {
            // Goes by running number, not position: with newest 14 the entries 5 to 14 count, with
            // newest 3 the bound is -7 and all do. The number is tested first because each
            // verify() of a hash costs a full PBKDF2 run. Entries still in clear text are compared
            // directly.
            return e.Por > newest - historyDepth
                && (PasswordHash::verify(newPassword, e.Heslo)
                    || PasswordHash::matchesClearText(newPassword, e.Heslo));
        });
    if (usedBefore)
        return PolicyViolation{tr("Heslo již bylo v minulosti použito!", "IDS_124"),
                               Prompt::Icon::Warning};
    if (!hasRequiredClasses(newPassword))
        return PolicyViolation{
            tr("Heslo neobsahuje kombinaci malých, velkých písmen a čísel nebo speciálních znaků!",
               "IDS_125"),
            Prompt::Icon::Warning};
    return std::nullopt;
}

} // namespace core::login
