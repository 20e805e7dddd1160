#include "core/login/RoleRightsEdit.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/login/TdtmLogin.h"

using namespace Qt::StringLiterals;

namespace core::login {

RoleRightsEdit::RoleRightsEdit(db::Connection &connection, Prompt &prompt, QString serviceLoginName,
                               int typUis)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_serviceLoginName(std::move(serviceLoginName))
    , m_stored(RoleRights::load(connection, typUis))
    , m_pending(m_stored)
{
}

bool RoleRightsEdit::setRight(const QString &name, bool value)
{
    if (m_pending.TYPUIS == 1 && name.compare(u"mniServis"_s, Qt::CaseInsensitive) == 0
        && value != m_pending.right(name)) {
        m_prompt.message(
            tr("Typ uživatele %1 musí mít přístup do Servisu!!!", "IDS_34").arg(m_serviceLoginName),
            Prompt::Icon::None);
        cancel();
        return false;
    }
    m_pending.setRight(name, value);
    return true;
}

void RoleRightsEdit::cancel()
{
    m_pending = m_stored;
}

void RoleRightsEdit::post()
{
    const QStringList &names = RoleRights::names();
    QVariantList values;
    for (const QString &name : names)
        values.append(m_pending.right(name));
    if (m_stored.exists) {
        values.append(m_pending.TYPUIS);
        m_connection.exec(
            u"UPDATE Rights SET "_s + names.join(u" = ?, "_s) + u" = ? WHERE TYPUIS = ?"_s, values);
    } else {
        values.prepend(TdtmLogin::NazevCalc(m_pending.TYPUIS));
        values.prepend(m_pending.TYPUIS);
        QStringList marks(names.size() + 2, u"?"_s);
        m_connection.exec(u"INSERT INTO Rights (TYPUIS, Nazev, "_s + names.join(u", "_s)
                              + u") VALUES ("_s + marks.join(u", "_s) + u')',
                          values);
    }
    m_pending.exists = true;
    m_stored = m_pending;
}

} // namespace core::login
