#include "admin/users/MenuRightsRegister.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/db/Collation.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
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
    if (rows.isEmpty())
        return;
    rows.edit();
    rows.field(u"Enable"_s).setValue(!rows.field(u"Enable"_s).value().toBool());
    rows.post();
}

shell::MainMenu MenuRightsRegister::menuCopy(int kodUis) const
{
    shell::MainMenu menu = shell::MainMenu::standard();
    core::db::Transaction transaction(m_connection);
    shell::MenuRights::apply(m_connection, kodUis, menu);
    transaction.commit();
    return menu;
}

std::vector<MenuRightsRegister::User> MenuRightsRegister::users() const
{
    std::vector<User> list;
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
    if (!templateUser || !target) {
        m_prompt.message(tr("Vyberte uživatele!", "IDS_37"), core::Prompt::Icon::Information);
        return false;
    }
    if (!m_prompt.confirm(tr("Chcete opravdu přiřadit práva podle uživatele: ", "IDS_38")
                          + templateUser->name + u'\n' + tr("pro vybrané uživatele (", "IDS_39")
                          + target->name + u')'))
        return false;

    struct Row
    {
        QString item;
        bool enable;
        QString caption;
    };
    std::vector<Row> rows;
    QSqlQuery source = m_connection.exec(
        u"SELECT Item, Enable, Caption FROM MenuRights WHERE UIS = ? ORDER BY Item"_s,
        {templateUser->code});
    while (source.next())
        rows.push_back(
            {source.value(0).toString(), source.value(1).toBool(), source.value(2).toString()});

    core::db::Transaction transaction(m_connection);
    for (const Row &row : rows) {
        const bool exists =
            m_connection
                .scalar(u"SELECT COUNT(*) FROM MenuRights WHERE UIS = ? AND Item = ?"_s,
                        {target->code, row.item})
                .toInt()
            > 0;
        if (exists)
            m_connection.exec(u"UPDATE MenuRights SET Enable = ? WHERE UIS = ? AND Item = ?"_s,
                              {row.enable, target->code, row.item});
        else
            m_connection.exec(
                u"INSERT INTO MenuRights (UIS, Item, Enable, Caption) VALUES (?, ?, ?, ?)"_s,
                {target->code, row.item, row.enable, row.caption});
    }
    transaction.commit();
    m_prompt.message(tr("OK"), core::Prompt::Icon::Information);
    return true;
}

} // namespace admin::users
