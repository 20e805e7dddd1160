#pragma once

#include "shell/MainMenu.h"

#include <QHash>
#include <QString>

namespace core::db {
class Connection;
}

namespace admin::users {

// One user's rights to the items of the main menu (rows of MenuRights), on a
// mirror of the window's own menu so the two never drift apart. Opening gives
// every item below the top level that is not a separator or a language item
// its row (allowed) and fills empty captions; the areas the user's role lacks
// stay disabled and their items cannot be changed. Closing stores the ticks.
class MenuRightsEditor
{
public:
    MenuRightsEditor(core::db::Connection &connection, int kodUis, int typUis);

    void open();
    void close();

    // The mirror: items with the role's areas disabled.
    const shell::MainMenu &menu() const { return m_menu; }
    bool hasRow(const QString &item) const { return m_ticks.contains(item.toLower()); }
    bool ticked(const QString &item) const { return m_ticks.value(item.toLower(), true); }
    // False when the item lies in an area the role may not open.
    bool changeable(const QString &item) const;
    // False (and nothing changes) when the item is not changeable.
    bool setTicked(const QString &item, bool ticked);

    static bool carriesRight(const shell::MainMenu::Item &item);

private:
    core::db::Connection &m_connection;
    int m_kodUis;
    shell::MainMenu m_menu;
    QHash<QString, bool> m_stored; // by lower-case item name
    QHash<QString, bool> m_ticks;
};

} // namespace admin::users
