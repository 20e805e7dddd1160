#pragma once

#include "failures/notify/NotificationRecipient.h"

#include <QString>

#include <vector>

namespace core::db {
class Connection;
}
namespace core::data {
class Dataset;
}

namespace failures::notify {

// Where an e-mail to one recipient row goes, and what its delivery line
// names, by the row's kind (TypAdr): a user, a position, every member of a
// group, the report's author, the machine's safety or responsible person, or
// the row's fixed address. A kind without an address gives none.
class MailAddresses
{
public:
    struct Address
    {
        QString address;
        QString lineText;
    };

    MailAddresses(const core::db::Connection &connection, const core::data::Dataset &report);

    std::vector<Address> of(const NotificationRecipient &recipient) const;

private:
    std::vector<Address> query(const QString &sql, const QVariantList &values) const;

    const core::db::Connection &m_connection;
    const core::data::Dataset &m_report;
};

} // namespace failures::notify
