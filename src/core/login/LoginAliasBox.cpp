#include "core/login/LoginAliasBox.h"

#include "core/app/Prompt.h"
#include "core/connection/ConnectionSettings.h"
#include "core/login/LoginSettings.h"
#include "core/login/UserAccounts.h"

#include <QSettings>

namespace core::login {

LoginAliasBox::LoginAliasBox(db::Connection &connection, QSettings &store, Prompt &prompt,
                             QStringList aliases, QString commandLineDatabase,
                             std::function<bool()> reconnect)
    : m_connection(connection)
    , m_store(store)
    , m_prompt(prompt)
    , m_aliases(std::move(aliases))
    , m_commandLineDatabase(std::move(commandLineDatabase))
    , m_reconnect(std::move(reconnect))
{
    m_aliases.sort(Qt::CaseInsensitive);
}

bool LoginAliasBox::refuseChange()
{
    if (m_commandLineDatabase.isEmpty())
        return false;
    m_prompt.warning(tr("Databázi \"", "IDS_5") + m_commandLineDatabase
                     + tr("\" nelze změnit, protože je zadaná v příkazovém řádku!", "IDS_6"));
    return true;
}

std::optional<QString> LoginAliasBox::aliasOnLeave(const QString &typed) const
{
    if (m_aliases.size() <= 4)
        return std::nullopt;
    for (const QString &alias : m_aliases) {
        if (alias.compare(typed, Qt::CaseInsensitive) == 0)
            return alias;
    }
    return m_aliases.first();
}

std::optional<LoginAliasBox::Reloaded> LoginAliasBox::choose(const QString &alias)
{
    Q_ASSERT(changeable());
    connection::ConnectionSettings settings;
    connection::NactiNastaveniSpojeni(settings, m_store, QString());
    settings.AliasName = alias;
    connection::UlozNastaveniSpojeni(settings, m_store);
    if (!m_reconnect())
        return std::nullopt;
    const LoginSettings loginSettings = LoginSettings::read(m_connection);
    Reloaded reloaded;
    reloaded.installationCode = loginSettings.AdrKod;
    if (loginSettings.JeUISseznam) {
        for (const UserRow &user : UserAccounts(m_connection).all())
            reloaded.userList.append(user.JMENOUIS);
    }
    return reloaded;
}

} // namespace core::login
