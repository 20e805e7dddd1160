#pragma once

#include "shell/MainMenu.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace admin::users {

// The register of every user's rights to main-menu items (MenuRights): a
// right switched by a double click, the rights of one user shown on a copy of
// the main menu, and all rights of a template user copied to another user in
// one transaction.
class MenuRightsRegister
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmEvidMenuRights)

public:
    struct User
    {
        int code = 0;
        QString name;
        // "name (code)", as the lists show a user.
        QString text() const;
    };

    MenuRightsRegister(core::db::Connection &connection, core::Prompt &prompt);

    // Switches Enable of the dataset's current row and posts it.
    static void toggle(core::data::Dataset &rows);

    // The menu copy for one user: items with a row take its Enable; the rows
    // of language items are deleted and empty captions filled.
    shell::MainMenu menuCopy(int kodUis) const;

    // Users with a full name, in full-name order, for the template copy.
    std::vector<User> users() const;

    // Copies every right of the template user to the target: rows of the
    // same item take the template's Enable, missing ones are inserted, the
    // target's other rows stay. Asks first; false when refused or cancelled.
    bool copyRights(const User *templateUser, const User *target);

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace admin::users
