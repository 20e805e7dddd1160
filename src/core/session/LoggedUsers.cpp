/*
 * Answers questions about the registered clients by walking the list and judging each one by its
 * description, which ClientDescription takes apart.
 */
#include "core/session/LoggedUsers.h"

#include "core/messaging/RegisteredClientList.h"
#include "core/session/ClientDescription.h"

#include <algorithm>

namespace core::session {

int LoggedUsers::countOnAlias(const messaging::RegisteredClientList &clients, const QString &alias)
{
    // Counts registrations, not people: a user with a desktop copy and a handheld session counts
    // as two.
    return int(
        std::ranges::count_if(clients.items(), [&](const messaging::RegisteredClientItem &item) {
            return ClientDescription::onAlias(item.description, alias);
        }));
}

bool LoggedUsers::desktopCopyOf(const messaging::RegisteredClientList &clients,
                                const QString &alias, int userCode)
{
    return std::ranges::any_of(clients.items(), [&](const messaging::RegisteredClientItem &item) {
        // A description without a readable code gives an empty optional, which equals no number,
        // so that client is not taken for the user's copy.
        return ClientDescription::onAlias(item.description, alias)
            && ClientDescription::userCode(item.description) == userCode
            && !ClientDescription::isHandheld(item.description);
    });
}

QString LoggedUsers::labelText(int count)
{
    return tr("Přihlášeno uživatelů : ", "IDS_96") + QString::number(count);
}

} // namespace core::session
