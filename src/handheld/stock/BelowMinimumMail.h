#pragma once

#include "handheld/stock/BelowMinimum.h"

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::stock {

// After an issue: queues the mail about materials that fell under their
// minimum as one row of the mail queue, to the issuing store's recipients or,
// when the installation asks for it, to the user or its own list. The server
// queues it (sender and recipients by the same rule); the device only says
// when there is no one to send it to.
class BelowMinimumMail
{
    Q_DECLARE_TR_FUNCTIONS(BelowMinimumMail)

public:
    struct Settings
    {
        int podlimitMail = 0;  // 0: store recipients only, 1: the user's address, 2: the list
        QString podlimitMails; // the installation's list
        QString userMail;      // the user's own address
    };

    BelowMinimumMail(remote::RemoteDatabase &database, core::Prompt &prompt)
        : m_database(database)
        , m_prompt(prompt)
    {
    }

    // True when a row was queued.
    bool queue(const BelowMinimum &mail, const Settings &settings);

private:
    remote::RemoteDatabase &m_database;
    core::Prompt &m_prompt;
};

} // namespace handheld::stock
