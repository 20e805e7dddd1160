#pragma once

#include "admin/users/UserAccountDraft.h"
#include "core/data/TableDataset.h"

namespace admin::users {

class UserAdministration;

// The user form's own cursor over `Uis` (`tblUIS`): the editors write into its
// record as into any other, but a post or a delete goes through the account
// rules, so checks, hashed passwords, the parameters row and the dependent
// rows are the same whichever way the record is saved. The stored hash never
// reaches an editor: the password is typed beside the record.
class UserAccountTable : public core::data::TableDataset
{
    Q_OBJECT

public:
    UserAccountTable(core::db::Connection &connection, const core::schema::TableDef &table,
                     UserAdministration &accounts, QObject *parent = nullptr);

    // The password and its confirmation as typed for the record being edited;
    // emptied when the record is posted or cancelled.
    void setTypedPassword(const QString &password, const QString &confirmation);

    // The record as an account draft, with the typed password.
    UserAccountDraft draft() const;

    // A new user was saved without a machine filter: his machine rights are
    // to be set now. Cleared when read.
    bool takeMachineRightsWanted();

protected:
    core::data::Row writeInsert(core::data::Row row) override;
    core::data::Row writeUpdate(const core::data::Row &old, core::data::Row row) override;
    void writeDelete(const core::data::Row &row) override;

private:
    core::data::Row save(core::data::Row row, bool inserting);

    UserAdministration &m_accounts;
    QString m_password;
    QString m_confirmation;
    bool m_machineRightsWanted = false;
};

} // namespace admin::users
