#pragma once

#include "admin/directory/DirectoryAccount.h"
#include "core/data/MemDataset.h"

#include <functional>
#include <optional>
#include <vector>

namespace admin::directory {

class DomainUsers;

// The account list of the domain-users screen (`mdtUsers`): one row per
// account with its details and whether it is a user already, in the order
// of a chosen field.
class DomainAccountList
{
public:
    static inline const QString defaultOrder = QStringLiteral("UserName");

    DomainAccountList();

    core::data::MemDataset &mdtUsers() { return m_users; }

    // Refills the list; `isUser` tells which accounts are users already. The
    // full name, description and disabled flag are stored only withDetails
    // (slow with many accounts); the other rows get them by setDetails.
    void fill(const std::vector<DirectoryAccount> &accounts,
              const std::function<bool(const QString &name)> &isUser, bool withDetails = true);
    // Whether the current row holds its details.
    bool hasDetails() const;
    // Stores the details of the current row's account.
    void setDetails(const DirectoryAccount &account);
    // The fields the list can be ordered by.
    static const QStringList &orderFields();
    // Orders by a field of the list; an unknown name keeps the order.
    bool sortBy(const QString &field);
    const QString &orderField() const { return m_order; }
    // The first row whose order field begins with the text, letter case
    // ignored; false leaves the list where it was.
    bool find(const QString &text);

    // The current row's account, none in an empty list.
    std::optional<DirectoryAccount> current() const;
    // Marks the account's row as a user, when the list holds it.
    void markUser(const QString &name);

private:
    void storeDetails(const DirectoryAccount &account);

    core::data::MemDataset m_users;
    QString m_order = defaultOrder;
};

} // namespace admin::directory
