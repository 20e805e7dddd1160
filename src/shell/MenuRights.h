#pragma once

namespace core::db {
class Connection;
}

namespace shell {

class MainMenu;

// The logged user's rows of MenuRights on the main menu. Applied at login:
// every item below a top-level area with a row takes the row's enabled state;
// a row for a language item is deleted (those are never restricted); a row
// without a caption gets the item's caption for the rights administration.
// A user without rows gets every item enabled, so a previous user's
// restrictions disappear.
class MenuRights
{
public:
    static void apply(const core::db::Connection &connection, int kodUis, MainMenu &menu);
};

} // namespace shell
