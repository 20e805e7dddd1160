#pragma once

#include "core/login/RoleRightsEdit.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace admin::users {

// The rows of `Rights`, one per role, browsed and edited one at a time: the
// own name and the fifty rights of the current role. Moving to another role
// saves a pending change first, as leaving an edited record does; the
// administrator role keeps the service menu (RoleRightsEdit refuses).
class RoleRightsList
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmPrava)

public:
    struct Role
    {
        int TYPUIS = 0;
        QString Nazev;
    };

    RoleRightsList(core::db::Connection &connection, core::Prompt &prompt,
                   QString serviceLoginName);

    // The text of a role in the user form's role list: the fixed name, " (",
    // the own name and ")"; the fixed name alone when both are equal.
    static QString roleText(int typUis, const QString &nazev);

    const std::vector<Role> &roles() const { return m_roles; }
    int current() const { return m_current; }
    // Saves a pending change, then moves; false for an unknown role.
    bool moveToRole(int typUis);
    void moveTo(int index);

    const core::login::RoleRights &rights() const { return m_edit->rights(); }
    QString ownName() const { return m_ownName; }
    void setOwnName(const QString &name);
    // False when refused (the pending change of the row is then discarded).
    bool setRight(const QString &name, bool value);

    bool isModified() const { return m_modified; }
    // Writes the row's own name and rights together.
    void save();
    void cancel();
    // Closing with a pending change asks whether to save it.
    void closeQuery(const QString &strSCommitUpdates);

private:
    void load();
    void editCurrent();

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    QString m_serviceLoginName;
    std::vector<Role> m_roles;
    int m_current = -1;
    std::unique_ptr<core::login::RoleRightsEdit> m_edit;
    QString m_ownName;
    bool m_modified = false;
};

} // namespace admin::users
