/*
 * Reads and changes the MenuRights rows that tie users to menu items. A toggle goes through the
 * dataset the caller passes in, while the other methods work on the shared connection. Building a
 * menu copy and copying a template's rights each open a transaction and commit it as their last
 * database step. The listed users carry the code and name that a rights copy needs: the name for
 * its question, the code for its SQL.
 */
#include "admin/users/MenuRightsRegister.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/db/Collation.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/schema/SqlNames.h"
#include "shell/MenuRights.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::users {

QString MenuRightsRegister::User::text() const
{
    return name + u" ("_s + QString::number(code) + u')';
}

MenuRightsRegister::MenuRightsRegister(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

void MenuRightsRegister::toggle(core::data::Dataset &rows)
{
    // With no rows there is no current record to put into edit, so the call does nothing.
    if (rows.isEmpty())
        return;
    rows.edit();
    // A NULL Enable reads as false here, so the first switch of such a row makes it true.
    rows.field(u"Enable"_s).setValue(!rows.field(u"Enable"_s).value().toBool());
    rows.post();
}

shell::MainMenu MenuRightsRegister::menuCopy(int kodUis) const
{
    shell::MainMenu menu = shell::MainMenu::standard();
    // Applying the rights also deletes and fills rows, so this const method writes to the database
    // and needs the commit.
    core::db::Transaction transaction(m_connection);
    shell::MenuRights::apply(m_connection, kodUis, menu);
    transaction.commit();
    return menu;
}

std::vector<MenuRightsRegister::User> MenuRightsRegister::users() const
{
    std::vector<User> list;
    // KODUIS settles the order of users with equal full names, which keeps the list the same from
    // call to call.
    QSqlQuery query = m_connection.exec(
        u"SELECT KODUIS, CELEJMENO FROM Uis WHERE CELEJMENO IS NOT NULL AND CELEJMENO <> '' "
        u"ORDER BY CELEJMENO COLLATE "_s
        + core::db::collationName(core::db::Collation::CzechStringSort) + u", KODUIS"_s);
    while (query.next())
        list.push_back({query.value(0).toInt(), query.value(1).toString()});
    return list;
}

bool MenuRightsRegister::copyRights(const User *templateUser, const User *target)
{
    // A null pointer means that no user is chosen; the call ends with a message before anything is
    // asked or written.
    if (!templateUser || !target) {
        m_prompt.message(tr("Vyberte uživatele!", "IDS_37"), core::Prompt::Icon::Information);
        return false;
    }
    if (!m_prompt.confirm(tr("Chcete opravdu přiřadit práva podle uživatele: ", "IDS_38")
                          + templateUser->name + u'\n' + tr("pro vybrané uživatele (", "IDS_39")
                          + target->name + u')'))
        return false;

    // Two statements whatever the template holds, each reading the template
    // once. They leave what a copy row by row in the template's order left
    // where an item is stored twice: the item's last row gives the tick, an
    // item the target lacks takes the caption of its first.
    const QString templateItems =
        u"(SELECT t.Item, MIN(t.%1) AS firstRow, MAX(t.%1) AS lastRow FROM MenuRights t "
        u"WHERE t.UIS = ? GROUP BY t.Item) g JOIN MenuRights l ON l.%1 = g.lastRow"_s.arg(
            core::schema::sqlnames::rowId);
    // Example: the template holds an item in row 3 (ticked, caption X) and row 8 (not ticked,
    // caption Y). Then firstRow is 3 and lastRow is 8, so the target's rows of that item lose
    // their tick, and a target without the item gets one row, not ticked, with caption X.
    core::db::Transaction transaction(m_connection);
    m_connection.exec(u"UPDATE MenuRights SET Enable = l.Enable FROM "_s + templateItems
                          + u" WHERE MenuRights.UIS = ? AND MenuRights.Item = g.Item"_s,
                      {templateUser->code, target->code});
    // The values bind by position: the new row's user, the template inside templateItems, then the
    // target in the NOT IN list. That list must leave out NULL items, because NOT IN over a list
    // with a NULL is never true and nothing would be inserted.
    m_connection.exec(u"INSERT INTO MenuRights (UIS, Item, Enable, Caption) "
                      u"SELECT ?, g.Item, l.Enable, f.Caption FROM "_s
                          + templateItems + u" JOIN MenuRights f ON f."_s
                          + core::schema::sqlnames::rowId
                          + u" = g.firstRow WHERE g.Item NOT IN (SELECT m.Item FROM MenuRights m "
                            u"WHERE m.UIS = ? AND m.Item IS NOT NULL) ORDER BY g.Item"_s,
                      {target->code, templateUser->code, target->code});
    transaction.commit();
    m_prompt.message(tr("OK"), core::Prompt::Icon::Information);
    return true;
}

} // namespace admin::users
