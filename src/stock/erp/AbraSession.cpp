/*
 * Asks for the ERP user name and password and remembers a success, so every import action can call
 * logOn() first and goes straight on once it has succeeded.
 */
#include "stock/erp/AbraSession.h"

#include "core/app/Prompt.h"
#include "stock/erp/AbraClient.h"

namespace stock::erp {

AbraSession::AbraSession(AbraClient &client, core::Prompt &prompt)
    : m_client(client)
    , m_prompt(prompt)
{
}

bool AbraSession::logOn()
{
    // Checked before the remembered logon, so an ERP that is no longer available is reported even
    // then.
    if (!m_client.available()) {
        m_prompt.warning(tr("ABRA není na této stanici k dispozici."));
        return false;
    }
    if (m_loggedIn)
        return true;
    const std::optional<QString> user = m_prompt.input(tr("ABRA"), tr("Uživatelské jméno"));
    if (!user)
        return false;
    const std::optional<QString> password = m_prompt.secret(tr("ABRA"), tr("Heslo"));
    if (!password)
        return false;
    if (!m_client.logIn(*user, *password)) {
        m_prompt.message(tr("Přístup odepřen! Neplatné přihlašovací údaje."),
                         core::Prompt::Icon::Warning, QString());
        return false;
    }
    // A cancelled or refused logon never gets here, so the next action asks again.
    m_loggedIn = true;
    return true;
}

} // namespace stock::erp
