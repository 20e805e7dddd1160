/*
 * Answers whether a user's installation code is in a comma-separated list and derives the request
 * timeout and the tool tile from that.
 */
#include "handheld/shell/HandheldInstallations.h"

#include "handheld/shell/HandheldUser.h"

namespace handheld::shell {

namespace {

constexpr int storekeeperRole = 5;

} // namespace

bool HandheldInstallations::isInstallation(const HandheldUser &user, const QString &codes)
{
    const QString own = user.param(QStringLiteral("AdrKod")).toString().trimmed();
    // An empty key splits into one empty code, which would otherwise match a user without a code.
    if (own.isEmpty())
        return false;
    // Codes are compared whole, so "12" does not match "123".
    for (const QString &code : codes.split(u','))
        if (code.trimmed() == own)
            return true;
    return false;
}

int HandheldInstallations::timeoutMs(const HandheldUser &user) const
{
    return isInstallation(user, longTimeout) ? longRequestTimeoutMs : requestTimeoutMs;
}

bool HandheldInstallations::toolTile(const HandheldUser &user) const
{
    return isInstallation(user, toolScreen) && user.typUis != storekeeperRole;
}

} // namespace handheld::shell
