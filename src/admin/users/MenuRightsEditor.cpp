#include "admin/users/MenuRightsEditor.h"

#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/login/RoleRights.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::users {

MenuRightsEditor::MenuRightsEditor(core::db::Connection &connection, int kodUis, int typUis)
    : m_connection(connection)
    , m_kodUis(kodUis)
    , m_menu(shell::MainMenu::standard())
{
    m_menu.applyRoleRights(core::login::RoleRights::load(connection, typUis));
}

bool MenuRightsEditor::carriesRight(const shell::MainMenu::Item &item)
{
    return !item.parent.isEmpty() && !item.isSeparator()
        && item.kind != shell::MainMenu::Kind::Language;
}

void MenuRightsEditor::open()
{
    struct Row
    {
        bool enable;
        QString caption;
    };
    QHash<QString, Row> rows;
    QSqlQuery query = m_connection.exec(
        u"SELECT Item, Enable, Caption FROM MenuRights WHERE UIS = ?"_s, {m_kodUis});
    while (query.next())
        rows.insert(query.value(0).toString().toLower(),
                    {query.value(1).toBool(), query.value(2).toString()});

    m_stored.clear();
    core::db::Transaction transaction(m_connection);
    for (const shell::MainMenu::Item &item : m_menu.items()) {
        if (!carriesRight(item))
            continue;
        const QString key = item.name.toLower();
        const auto row = rows.constFind(key);
        if (row == rows.cend()) {
            m_connection.exec(
                u"INSERT INTO MenuRights (UIS, Item, Enable, Caption) VALUES (?, ?, ?, ?)"_s,
                {m_kodUis, item.name, true, item.caption()});
            m_stored.insert(key, true);
            continue;
        }
        m_stored.insert(key, row->enable);
        if (row->caption.isEmpty())
            m_connection.exec(u"UPDATE MenuRights SET Caption = ? WHERE UIS = ? AND Item = ?"_s,
                              {item.caption(), m_kodUis, item.name});
    }
    transaction.commit();
    m_ticks = m_stored;
}

bool MenuRightsEditor::changeable(const QString &item) const
{
    for (const shell::MainMenu::Item *at = m_menu.find(item); at; at = m_menu.find(at->parent)) {
        if (!at->enabled)
            return false;
        if (at->parent.isEmpty())
            break;
    }
    return hasRow(item);
}

bool MenuRightsEditor::setTicked(const QString &item, bool ticked)
{
    if (!changeable(item))
        return false;
    m_ticks.insert(item.toLower(), ticked);
    return true;
}

void MenuRightsEditor::close()
{
    core::db::Transaction transaction(m_connection);
    for (const shell::MainMenu::Item &item : m_menu.items()) {
        const QString key = item.name.toLower();
        const auto tick = m_ticks.constFind(key);
        if (tick == m_ticks.cend() || *tick == m_stored.value(key))
            continue;
        m_connection.exec(u"UPDATE MenuRights SET Enable = ? WHERE UIS = ? AND Item = ?"_s,
                          {*tick, m_kodUis, item.name});
    }
    transaction.commit();
    m_stored = m_ticks;
}

} // namespace admin::users
