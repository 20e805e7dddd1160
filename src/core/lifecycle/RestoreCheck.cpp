#include "core/lifecycle/RestoreCheck.h"

#include "core/app/AppContext.h"
#include "core/login/LoginDialogLogic.h"
#include "core/login/LoginLog.h"
#include "core/login/LoginSettings.h"
#include "core/login/LoginUi.h"
#include "core/login/UserAccounts.h"
#include "core/login/UserCheck.h"

namespace core::lifecycle {

RestoreCheck::RestoreCheck(AppContext &context, const login::PasswordHash &hasher,
                           login::LoginUi &ui, TakeOver takeOver)
    : m_context(context)
    , m_hasher(hasher)
    , m_ui(ui)
    , m_takeOver(std::move(takeOver))
{
}

bool RestoreCheck::run(const QString &loggedUser)
{
    login::UserAccounts accounts(m_context.connection);
    login::LoginLog log(m_context.baseFolder, m_context.clock);
    login::UserCheck check(accounts, log, m_context.prompt, m_hasher);
    login::LoginDialogLogic logic(accounts, check, m_context.prompt,
                                  login::LoginSettings::read(m_context.connection).RFID);
    if (!m_ui.showLoginDialog(logic, loggedUser, {}))
        return false;
    const QString name = logic.loggedInName();
    if (name.compare(loggedUser, Qt::CaseInsensitive) != 0)
        m_takeOver(name);
    log.loggedIn(name);
    return true;
}

} // namespace core::lifecycle
