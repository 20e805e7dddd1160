#pragma once

#include "core/login/RoleRights.h"

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace core::login {

// An edit of one role's rights row, posted as a whole. The administrator role
// (1) must keep the service menu: touching its `mniServis` is refused with a
// message and discards every pending change of the row.
class RoleRightsEdit
{
    Q_DECLARE_TR_FUNCTIONS(TdtmLogin)

public:
    // `serviceLoginName` is the built-in service user the message names.
    RoleRightsEdit(db::Connection &connection, Prompt &prompt, QString serviceLoginName,
                   int typUis);

    const RoleRights &rights() const { return m_pending; }

    // False when the change was refused.
    bool setRight(const QString &name, bool value);
    // Writes the pending values (creating the row when the role has none).
    void post();
    void cancel();

private:
    db::Connection &m_connection;
    Prompt &m_prompt;
    QString m_serviceLoginName;
    RoleRights m_stored;
    RoleRights m_pending;
};

} // namespace core::login
