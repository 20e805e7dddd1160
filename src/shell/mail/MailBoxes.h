#pragma once

#include "core/data/QueryDataset.h"

namespace shell::mail {

// The lists of the mail window as datasets, so the program's grid shows them:
// the user's inbox, his sent messages and, following the sent list's current
// message, who it went to and whether they read it.
class MailBoxes
{
public:
    MailBoxes(core::db::Connection &connection, int userCode);

    core::data::QueryDataset inbox;
    core::data::QueryDataset sent;
    core::data::QueryDataset deliveries;

    // Reads all three again, each staying on its message.
    void refresh();
    // The message the inbox stands on; 0 when none.
    int currentInbox();
};

} // namespace shell::mail
