/*
 * Edits one user's menu rights in memory between open and close. open loads the MenuRights rows,
 * adds those that are lacking and sets both m_stored and m_ticks; setTicked changes only m_ticks;
 * close writes the entries in which the two differ. Both maps are keyed by the item name in lower
 * case, so open has to run before the other steps.
 */
#include "admin/users/MenuRightsEditor.h"

#include "core/data/SqlRowBatch.h"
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
    // Applied before any item is shown or changed, since changeable reads the enabled flags of
    // this menu.
    m_menu.applyRoleRights(core::login::RoleRights::load(connection, typUis));
}

// Top-level menus, separators and language items get no row, so they cannot be ticked one by one.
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

    // The rows go in and the captions are filled in as few statements as
    // the backends allow, not one per item.
    core::data::SqlRowBatch writes;
    m_stored.clear();
    for (const shell::MainMenu::Item &item : m_menu.items()) {
        if (!carriesRight(item))
            continue;
        const QString key = item.name.toLower();
        const auto row = rows.constFind(key);
        if (row == rows.cend()) {
            // An item without a row starts out allowed, and m_stored records that at once, so
            // close does not write it again.
            writes.insert(core::data::SqlRow(u"MenuRights"_s)
                              .set(u"UIS"_s, m_kodUis)
                              .set(u"Item"_s, item.name)
                              .set(u"Enable"_s, true)
                              .set(u"Caption"_s, item.caption()));
            m_stored.insert(key, true);
            continue;
        }
        m_stored.insert(key, row->enable);
        if (row->caption.isEmpty())
            writes.update(core::data::SqlRow(u"MenuRights"_s)
                              .set(u"Caption"_s, item.caption())
                              .key(u"UIS"_s, m_kodUis)
                              .key(u"Item"_s, item.name));
    }
    core::db::Transaction transaction(m_connection);
    writes.write(m_connection);
    transaction.commit();
    m_ticks = m_stored;
}

// Climbs from the item to its top-level menu; one disabled ancestor is enough to refuse the
// change.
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
    core::data::SqlRowBatch writes;
    for (const shell::MainMenu::Item &item : m_menu.items()) {
        const QString key = item.name.toLower();
        const auto tick = m_ticks.constFind(key);
        // Items without a tick entry and those set back to their stored value are skipped: ticked
        // off and on again means no write.
        if (tick == m_ticks.cend() || *tick == m_stored.value(key))
            continue;
        writes.update(core::data::SqlRow(u"MenuRights"_s)
                          .set(u"Enable"_s, *tick)
                          .key(u"UIS"_s, m_kodUis)
                          .key(u"Item"_s, item.name));
    }
    core::db::Transaction transaction(m_connection);
    writes.write(m_connection);
    transaction.commit();
    // Taken over only after the commit, so a repeated close finds nothing to write.
    m_stored = m_ticks;
}

} // namespace admin::users
