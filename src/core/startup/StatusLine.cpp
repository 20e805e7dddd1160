/*
 * Builds the status bar's texts from the stored values at each call, giving an empty text where
 * there is nothing to name.
 */
#include "core/startup/StatusLine.h"

#include "core/login/ProgramLockMenu.h"

namespace core::startup {

QString StatusLine::databaseText() const
{
    if (alias.isEmpty())
        return {};
    return login::ProgramLockMenu::databaseLabelFor(alias, databaseLocked).text;
}

QString StatusLine::versionText() const
{
    // Either part is enough for a text; an invalid date formats as an empty string and leaves the
    // version alone.
    if (version.isEmpty() && !versionDate.isValid())
        return {};
    return tr("verze ", "IDS_89") + version + u' '
        + versionDate.toString(QStringLiteral("dd.MM.yyyy"));
}

QString StatusLine::lastLoginText() const
{
    if (!lastLogin.isValid())
        return {};
    return tr("Předchozí přihlášení : ", "IDS_32")
        + lastLogin.toString(QStringLiteral("dd.MM.yyyy H:mm:ss"));
}

} // namespace core::startup
