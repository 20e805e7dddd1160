/*
 * Works in two steps: addLoggedUser adds the account through DomainUsers, and completeFromTemplate
 * later copies the template's settings to it. The link between them is m_pendingUser, which lives
 * in memory only, so both calls must go to the same object.
 */
#include "admin/directory/LoggedAccountTakeOver.h"

#include "admin/directory/DomainUsers.h"
#include "admin/directory/LocalAccounts.h"
#include "admin/directory/TemplateCopy.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Transaction.h"

namespace admin::directory {

LoggedAccountTakeOver::LoggedAccountTakeOver(core::db::Connection &connection, core::Prompt &prompt,
                                             const core::Clock &clock,
                                             const core::login::PasswordHash &hasher)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_hasher(hasher)
{
}

bool LoggedAccountTakeOver::addLoggedUser(const QString &loginName, const QString &domain)
{
    const DomainUsers::Result added = DomainUsers(m_connection, m_prompt, m_clock, m_hasher)
                                          .addLoggedUser(LocalAccounts::named(loginName), domain);
    // Any other outcome leaves an earlier pending user as it was.
    if (added.outcome != DomainUsers::Outcome::Added)
        return false;
    if (added.fromTemplate)
        m_pendingUser = added.code;
    return true;
}

void LoggedAccountTakeOver::completeFromTemplate()
{
    // The marker is cleared before the copy starts, so a copy that fails is not repeated by a
    // later call.
    const std::optional<int> user = std::exchange(m_pendingUser, std::nullopt);
    if (!user)
        return;
    core::data::runShowingErrors(&m_prompt, [&] {
        TemplateCopy copy(m_connection);
        const auto templateCode = copy.templateCode();
        if (!templateCode)
            return;
        core::db::Transaction transaction(m_connection);
        copy.complete(*templateCode, *user);
        transaction.commit();
    });
}

} // namespace admin::directory
