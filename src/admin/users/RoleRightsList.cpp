/*
 * Loads the roles once and holds the pending own name and rights of a single current role.
 * moveTo() saves what is pending and then builds a new RoleRightsEdit for the next role, so
 * m_edit, m_ownName and m_modified always belong to m_current. With no roles m_current stays -1
 * and m_edit stays null.
 */
#include "admin/users/RoleRightsList.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/login/TdtmLogin.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::users {

RoleRightsList::RoleRightsList(core::db::Connection &connection, core::Prompt &prompt,
                               QString serviceLoginName)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_serviceLoginName(std::move(serviceLoginName))
{
    load();
    if (!m_roles.empty())
        moveTo(0);
}

QString RoleRightsList::roleText(int typUis, const QString &nazev)
{
    const QString fixed = core::login::TdtmLogin::NazevCalc(typUis);
    return fixed == nazev ? fixed : fixed + u" ("_s + nazev + u')';
}

void RoleRightsList::load()
{
    m_roles.clear();
    QSqlQuery query = m_connection.exec(u"SELECT TYPUIS, Nazev FROM Rights ORDER BY TYPUIS"_s);
    while (query.next())
        m_roles.push_back({query.value(0).toInt(), query.value(1).toString()});
}

bool RoleRightsList::moveToRole(int typUis)
{
    for (size_t i = 0; i < m_roles.size(); ++i) {
        if (m_roles[i].TYPUIS == typUis) {
            moveTo(int(i));
            return true;
        }
    }
    return false;
}

void RoleRightsList::moveTo(int index)
{
    if (index < 0 || index >= int(m_roles.size()))
        return;
    // Must precede the change of m_current, because save() writes to the role that m_current
    // points at.
    if (m_modified)
        save();
    m_current = index;
    editCurrent();
}

void RoleRightsList::editCurrent()
{
    const Role &role = m_roles[size_t(m_current)];
    // Building the editor afresh also drops unsaved rights, which is how cancel() discards
    // changes.
    m_edit = std::make_unique<core::login::RoleRightsEdit>(m_connection, m_prompt,
                                                           m_serviceLoginName, role.TYPUIS);
    m_ownName = role.Nazev;
    m_modified = false;
}

void RoleRightsList::setOwnName(const QString &name)
{
    if (name == m_ownName)
        return;
    m_ownName = name;
    m_modified = true;
}

bool RoleRightsList::setRight(const QString &name, bool value)
{
    if (!m_edit)
        return false;
    if (!m_edit->setRight(name, value)) {
        // A refusal also throws away an own name typed earlier but not yet saved.
        m_ownName = m_roles[size_t(m_current)].Nazev;
        m_modified = false;
        return false;
    }
    m_modified = true;
    return true;
}

void RoleRightsList::save()
{
    if (!m_modified)
        return;
    Role &role = m_roles[size_t(m_current)];
    // The rights and the name go into one transaction, so neither is stored without the other. The
    // copy in m_roles and the flag follow the commit; if an exception leaves earlier, the change
    // still counts as pending.
    core::db::Transaction transaction(m_connection);
    m_edit->post();
    m_connection.exec(u"UPDATE Rights SET Nazev = ? WHERE TYPUIS = ?"_s, {m_ownName, role.TYPUIS});
    transaction.commit();
    role.Nazev = m_ownName;
    m_modified = false;
}

void RoleRightsList::cancel()
{
    if (m_current >= 0)
        editCurrent();
}

void RoleRightsList::closeQuery(const QString &strSCommitUpdates)
{
    if (!m_modified)
        return;
    if (m_prompt.confirm(strSCommitUpdates))
        save();
    else
        cancel();
}

} // namespace admin::users
