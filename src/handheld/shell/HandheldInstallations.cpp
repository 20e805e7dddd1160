#include "handheld/shell/HandheldInstallations.h"

#include "handheld/shell/HandheldUser.h"

namespace handheld::shell {

namespace {

constexpr int storekeeperRole = 5;

bool isInstallation(const HandheldUser &user, const QString &code)
{
    return !code.isEmpty() && user.param(QStringLiteral("AdrKod")).toString().trimmed() == code;
}

} // namespace

int HandheldInstallations::timeoutMs(const HandheldUser &user) const
{
    return isInstallation(user, longTimeout) ? longRequestTimeoutMs : requestTimeoutMs;
}

bool HandheldInstallations::toolTile(const HandheldUser &user) const
{
    return isInstallation(user, toolScreen) && user.typUis != storekeeperRole;
}

} // namespace handheld::shell
