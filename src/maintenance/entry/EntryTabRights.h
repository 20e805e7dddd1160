#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace core::db {
class Connection;
}

namespace maintenance::entry {

enum class TabLook { Enabled, DisabledHighlighted, Hidden };

// The signed-in user's detail tabs of the entry (UisParam.TabsUdr): one
// character a tab, "2" hides it, "1" shows it disabled and highlighted
// (not "Profese/Prac" and "Pracovníci", which are then enabled).
class EntryTabRights
{
public:
    // The user's setting; a setting of blanks only counts as none.
    static QString read(core::db::Connection &connection, int user);
    // The tabs the setting speaks of: object name and position (from 1).
    static const std::vector<std::pair<QString, int>> &tabs();
    static TabLook look(const QString &setting, int position);
};

} // namespace maintenance::entry
